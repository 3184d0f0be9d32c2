#include "stage/stage_scripts.h"

bool RunStage3Script(GameState&) { return false; }
