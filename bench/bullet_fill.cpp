/*
 * Fills the field with a repeatable mix of enemy bullets, drawing places, speeds and angles from a
 * private generator.
 */
#include "bench/bullet_fill.h"

#include <iterator>

#include "projectile/bullet_kinds.h"
#include "projectile/bullets.h"
#include "state/game_math.h"

void FillBullets(GameState& state, int count) {
    constexpr int kKindCount = int(std::size(bullet::kKindRows));
    constexpr int kVolley = 20;
    // A fixed stream of its own, so the fill never moves the game's random numbers.
    unsigned lcg = 12345u;
    // The lowest bits of such a generator repeat after a few steps, so eight are dropped.
    auto next = [&lcg](int n) {
        lcg = lcg * 1664525u + 1013904223u;
        return int((lcg >> 8) % unsigned(n));
    };
    for (int k = 0; k < count; ++k) {
        const int kind = bullet::kKindRows[(k / kVolley) % kKindCount].kind;
        const double x = 5 + next(350);
        const double y = 5 + next(470);
        const double speed = 0.25 + 0.25 * next(4);
        const double angle = next(6283) / 1000.0;
        // Multiples of 50 are even and k % 4 == 1 is odd, so no bullet both turns and speeds up.
        const bool turns = k % 50 == 0;
        const bool speedsUp = k % 4 == 1;
        const double turn = turns ? DegToRad(next(2) == 0 ? 1 : -1) : 0.0;
        const double accel = speedsUp ? 0.01 : 0.0;
        const double limit = speedsUp ? 2.0 : 0.0;
        SpawnEnemyBullet(state, x, y, speed, angle, kind, turn, accel, limit);
    }
}
