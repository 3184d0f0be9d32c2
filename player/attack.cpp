#include "player/attack.h"

void ResolvePlayerAttack(GameState&, int, int, int) {}
void UpdateShots(GameState&) {}
