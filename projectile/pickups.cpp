#include "projectile/pickups.h"

void SpawnPickup(GameState&, double, double, int) {}
void SpawnPickupRing(GameState&, double, double, int, int) {}
void UpdatePickups(GameState&) {}
