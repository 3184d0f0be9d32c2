/*
 * Keeps bullets in parallel arrays indexed by slot, where kind 0 marks a free slot and any other
 * kind selects the BulletInfo giving picture, spin and hit radius. A launch fills a slot; each
 * pass then moves, draws, hit-tests and bounds-checks it. A touch or an exit only sets the kind to
 * 0, and the end of that slot's turn wipes the rest.
 */
#include "bench/literal_bullets.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "platform/kit.h"
#include "projectile/bullet_kinds.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/play_field.h"

namespace {

// Every picture the pass draws of bullet i.
void LiteralDraw(const GameState& state, int i, const BulletInfo& info) {
    const float x = float(state.bulletX[i]);
    const float y = float(state.bulletY[i]);
    const int f = state.stageFrame;
    const int handle = state.images[info.image];
    if (info.spin == BulletSpin::None) DrawRotaGraphF(x, y, 1.0, 0.0, handle, TRUE);
    if (info.spin == BulletSpin::Clock) DrawRotaGraphF(x, y, 1.0, SpinAngle(f, 3), handle, TRUE);
    if (info.spin == BulletSpin::Twin) {
        // Wrapping the frame at 360 drops whole turns only: frame 370 gives 10 * 3 + 45 = 75
        // degrees.
        DrawRotaGraphF(x, y, 1.0, DegToRad((f % 360) * 3 + 45), handle, TRUE);
        DrawRotaGraphF(x, y, 1.0, SpinAngle(f, 3), handle, TRUE);
    }
    if (info.spin == BulletSpin::Heading)
        DrawRotaGraphF(x, y, 1.0, state.bulletAngle[i], handle, TRUE);
}

// The hit test as the game makes it, for an invulnerable craft: a touching bullet is
// absorbed and nothing else happens.
void LiteralTouch(GameState& state, int i, int radius) {
    const double dx = state.bulletX[i] - state.playerX;
    const double dy = state.bulletY[i] - state.playerY;
    // Touching needs a distance strictly below the radius: offsets 3 and 4 with radius 5 miss.
    if (std::sqrt(dx * dx + dy * dy) >= radius) return;
    state.bulletKind[i] = 0;
}

}  // namespace

int LiteralSpawnEnemyBullet(GameState& state, double x, double y, double speed, double angle,
                            int kind) {
    for (int slot = 0; slot < kBulletCap; ++slot) {
        if (state.bulletKind[slot] != 0) continue;
        state.bulletX[slot] = x;
        state.bulletY[slot] = y;
        state.bulletSpeed[slot] = speed;
        state.bulletAngle[slot] = angle;
        // With acceleration 0 neither speed test in the pass holds, so the zero limit never
        // applies.
        state.bulletTurn[slot] = 0.0;
        state.bulletAccel[slot] = 0.0;
        state.bulletSpeedLimit[slot] = 0.0;
        state.bulletKind[slot] = kind;
        return slot;
    }
    return -1;
}

void LiteralUpdateEnemyBullets(GameState& state) {
    for (int i = 0; i < kBulletCap; ++i) {
        if (state.bulletKind[i] != 0) {
            // Moves by the old speed and angle; this pass's acceleration and turn show in the next
            // move.
            state.bulletX[i] += std::cos(state.bulletAngle[i]) * state.bulletSpeed[i];
            state.bulletY[i] += std::sin(state.bulletAngle[i]) * state.bulletSpeed[i];
            const double accel = state.bulletAccel[i];
            const double limit = state.bulletSpeedLimit[i];
            // The limit is tested before the step, so speed can overshoot once: 3.9 plus 0.25
            // against limit 4 ends at 4.15.
            if ((accel > 0.0 && state.bulletSpeed[i] < limit) ||
                (accel < 0.0 && state.bulletSpeed[i] > limit))
                state.bulletSpeed[i] += accel;
            state.bulletAngle[i] += state.bulletTurn[i];
            const BulletInfo& info = BulletInfoOf(state.bulletKind[i]);
            // A negative image would index before state.images, so such bullets move unseen and
            // cannot touch.
            if (info.image >= 0) {
                LiteralDraw(state, i, info);
                LiteralTouch(state, i, info.hitRadius);
            }
            if (OutsideField(state.bulletX[i], state.bulletY[i])) state.bulletKind[i] = 0;
        }
        // Tested afresh, not as an else, so a bullet freed above is wiped in this same pass.
        if (state.bulletKind[i] == 0) {
            state.bulletX[i] = 0.0;
            state.bulletY[i] = 0.0;
            state.bulletSpeed[i] = 0.0;
            state.bulletAngle[i] = 0.0;
            state.bulletTurn[i] = 0.0;
            state.bulletAccel[i] = 0.0;
            state.bulletSpeedLimit[i] = 0.0;
        }
    }
}

void LiteralClearEnemyBullets(GameState& state) {
    std::fill(std::begin(state.bulletKind), std::end(state.bulletKind), 0);
    // The arrays decay to pointers in this list, so the length must be given.
    for (double* field : {state.bulletX, state.bulletY, state.bulletSpeed, state.bulletAngle,
                          state.bulletTurn, state.bulletAccel, state.bulletSpeedLimit})
        std::fill(field, field + kBulletCap, 0.0);
}

void LiteralDrawEnemyBullets(const GameState& state) {
    for (int i = 0; i < kBulletCap; ++i) {
        if (state.bulletKind[i] == 0) continue;
        const BulletInfo& info = BulletInfoOf(state.bulletKind[i]);
        if (info.image >= 0) LiteralDraw(state, i, info);
    }
}
