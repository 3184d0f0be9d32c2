#include "stage/stage.h"

void UpdateStage(GameState&) {}
