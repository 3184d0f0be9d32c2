#include "bench/bullet_fill.h"

#include "projectile/bullets.h"
#include "state/game_math.h"

void FillBullets(GameState& state, int count, BulletMotion motion) {
    constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 11, 12, 21, 22, 23, 31, 32, 33};
    constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);
    constexpr int kVolley = 20;
    // A fixed stream of its own, so the fill never moves the game's random numbers.
    unsigned lcg = 12345u;
    auto next = [&lcg](int n) {
        lcg = lcg * 1664525u + 1013904223u;
        return int((lcg >> 8) % unsigned(n));
    };
    const bool moves = motion == BulletMotion::Play;
    for (int k = 0; k < count; ++k) {
        const int kind = kKinds[(k / kVolley) % kKindCount];
        const double x = 5 + next(350);
        const double y = 5 + next(470);
        const double speed = moves ? 0.25 + 0.25 * next(4) : 0.0;
        const double angle = next(6283) / 1000.0;
        const bool turns = moves && k % 50 == 0;
        const bool speedsUp = moves && k % 4 == 1;
        const double turn = turns ? DegToRad(next(2) == 0 ? 1 : -1) : 0.0;
        const double accel = speedsUp ? 0.01 : 0.0;
        const double limit = speedsUp ? 2.0 : 0.0;
        SpawnEnemyBullet(state, x, y, speed, angle, kind, turn, accel, limit);
    }
}
