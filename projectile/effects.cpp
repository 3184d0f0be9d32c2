#include "projectile/effects.h"

void SpawnBurst(GameState&, double, double) {}
void UpdateEffects(GameState&) {}
