#include "stage/stage_scripts.h"

bool RunStage2Script(GameState&) { return false; }
