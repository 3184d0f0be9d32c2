#include "player/player.h"

void UpdatePlayer(GameState&) {}
