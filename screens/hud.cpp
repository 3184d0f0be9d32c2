#include "screens/hud.h"

void UpdateHud(GameState&) {}
