#include "stage/boss.h"

void UpdateBoss(GameState&) {}
void GlideBossTo(GameState&, double, double, int) {}
