#include "player/weapons.h"

void UpdateWeapons(GameState&) {}
void SpawnShot(GameState&, int, double, double, double, double) {}
