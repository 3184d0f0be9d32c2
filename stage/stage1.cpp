#include "stage/stage_scripts.h"

bool RunStage1Script(GameState&) { return false; }
