// The enemy spawn contract shared by the stage scripts, so that a wave is one
// readable line: Spawn(state, 2, 90, 0, Straight(2, 90)).
#pragma once

struct GameState;

// Two-phase straight motion: (speed1, angle1) until the enemy's age reaches
// turnFrame, then (speed2, angle2). A single motion has turnFrame 0 and leaves the
// first phase zero. Angles in radians.
struct EnemyMotion {
    double speed1 = 0.0;
    double angle1 = 0.0;
    int turnFrame = 0;
    double speed2 = 0.0;
    double angle2 = 0.0;
};

// Whole-degree helpers for the scripts' tables.
EnemyMotion Straight(double speed, int degrees);
EnemyMotion Turning(double speed1, int degrees1, int turnFrame, double speed2, int degrees2);
// A motion whose direction is already in radians (aimed spawns).
EnemyMotion StraightRad(double speed, double radians);

// Takes the lowest free enemy slot, writes position, motion and type, then runs
// InitEnemySlot. Returns the slot, or -1 when all 128 are taken (dropped silently).
int SpawnEnemy(GameState& state, int type, double x, double y, const EnemyMotion& motion);
