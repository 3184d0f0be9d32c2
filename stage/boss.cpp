#include "stage/boss.h"

void UpdateBoss(GameState&) {}
void GlideBossTo(GameState&, double, double, int) {}
void PlaceBoss(GameState&, double, double, int, double, double) {}
void StopBoss(GameState&) {}
void ChangeBossPhase(GameState&) {}
double BossAim(const GameState&) { return 0.0; }
