#include "player/attack.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "enemy/enemy_table.h"
#include "platform/kit.h"
#include "player/shot_kinds.h"
#include "state/craft_types.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/pool_slots.h"
#include "state/trig.h"

namespace {

constexpr int kBossRadius = 60;

bool BossPresent(const GameState& state) { return state.bossTimer > 0 && state.bossHp > 0; }

double Distance(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// Every point dealt to the boss raises the bonus first, then pays the raised bonus in
// proportion to the damage, so the score of a hit already counts that hit.
void PayBossDamage(GameState& state, int damage) {
    state.multiplier += std::uint64_t(damage);
    state.score += state.multiplier * std::uint64_t(damage) / 10000u;
}

// Kinds 1 to 5 are spent by a hit. A spent shot reads kind 0, so the rest of the same
// scan still lands its damage but no longer locks type C's fan.
void ApplyOnHit(GameState& state, int index) {
    const int kind = state.shotKind[index];
    if (kind < 0 || kind >= shot::kCount) return;
    const ShotKindInfo& info = kShotKinds[kind];
    if (info.locks) state.dollActive += 1;
    if (!info.pierces) state.shotKind[index] = 0;
}

// The enemy slots that are taken, a bit each. Nothing in the shot pass changes an
// enemy's type (hits lower hit points; defeats wait for the next enemy pass), so one
// look before the pass serves every shot in it.
struct LiveEnemies {
    std::uint64_t words[(kEnemyCap + 63) / 64];
};

LiveEnemies FindLiveEnemies(const GameState& state) {
    LiveEnemies live{};
    for (int j = 0; j < kEnemyCap; ++j)
        live.words[j / 64] |= std::uint64_t(state.enemyType[j] != 0) << (j % 64);
    return live;
}

// A shot damages the boss and then every enemy it overlaps this frame, from where it
// stands, even after its first hit has spent it.
void ResolveShot(GameState& state, int index, int reach, int damage, const LiveEnemies& live) {
    const double x = state.shotX[index];
    const double y = state.shotY[index];
    if (BossPresent(state) && Distance(x, y, state.bossX, state.bossY) < reach + kBossRadius) {
        state.bossHp -= damage;
        PayBossDamage(state, damage);
        ApplyOnHit(state, index);
    }
    for (int w = 0; w < int(std::size(live.words)); ++w) {
        for (std::uint64_t bits = live.words[w]; bits != 0; bits &= bits - 1) {
            const int j = w * 64 + std::countr_zero(bits);
            const int type = state.enemyType[j];
            if (Distance(x, y, state.enemyX[j], state.enemyY[j]) >=
                reach + EnemyInfoOf(type).hitRadius)
                continue;
            state.enemyHp[j] -= damage;
            state.multiplier += std::uint64_t(damage);
            ApplyOnHit(state, index);
        }
    }
}

// The laser: a column above the craft as wide as twice the charge, dealing four times
// the charge to everything whose centre is inside it (widened by the target's radius).
void ResolveLaser(GameState& state) {
    const int damage = 4 * state.shield;
    if (BossPresent(state) && state.playerY > state.bossY &&
        std::fabs(state.playerX - state.bossX) < state.shield + kBossRadius) {
        state.bossHp -= damage;
        PayBossDamage(state, damage);
    }
    for (int j = 0; j < kEnemyCap; ++j) {
        const int type = state.enemyType[j];
        if (type == 0 || state.playerY <= state.enemyY[j]) continue;
        if (std::fabs(state.playerX - state.enemyX[j]) >=
            state.shield + EnemyInfoOf(type).hitRadius)
            continue;
        state.enemyHp[j] -= damage;
        state.multiplier += std::uint64_t(damage);
    }
}

// The beam deals its full 70 when amped; unamped it loses a point per 25 px between the
// craft and the target. The bonus always grows by the full 70.
constexpr int kBeamPower = 70;
constexpr int kBeamBossReach = 76;
constexpr int kBeamEnemyReach = 16;

int BeamHit(const GameState& state, int hp, double targetY) {
    if (state.shield >= 1) return hp - kBeamPower;
    return int(hp - (kBeamPower - (state.playerY - targetY) / 25.0));
}

void ResolveBeam(GameState& state) {
    if (BossPresent(state) && state.playerY > state.bossY &&
        std::fabs(state.playerX - state.bossX) < kBeamBossReach) {
        state.bossHp = BeamHit(state, state.bossHp, state.bossY);
        PayBossDamage(state, kBeamPower);
    }
    for (int j = 0; j < kEnemyCap; ++j) {
        const int type = state.enemyType[j];
        if (type == 0 || state.playerY <= state.enemyY[j]) continue;
        if (std::fabs(state.playerX - state.enemyX[j]) >=
            EnemyInfoOf(type).hitRadius + kBeamEnemyReach)
            continue;
        state.enemyHp[j] = BeamHit(state, state.enemyHp[j], state.enemyY[j]);
        state.multiplier += kBeamPower;
    }
}

// Only targets higher on the screen than the craft are in front of it; only the
// horizontal distance counts. The beam reads Shift and Z itself, so letting go of
// either stops its damage on that very frame.
void ResolveContact(GameState& state) {
    if (state.playerType == craft::kTypeA && state.shield > 0) ResolveLaser(state);
    if (state.playerType == craft::kTypeD && CheckHitKey(KEY_INPUT_LSHIFT) &&
        CheckHitKey(KEY_INPUT_Z))
        ResolveBeam(state);
}

// The bomb shrinks and weakens with the charge: four copies of one image spinning in
// pairs, each pair a quarter turn apart.
void DrawBomb(const GameState& state, double x, double y) {
    const long long turn = 4LL * state.stageFrame;
    const long long degrees[] = {turn, turn + 45, -turn, 45 - turn};
    const double scale = state.shield / 32.5;
    for (long long d : degrees)
        DrawRotaGraphF(float(x), float(y), scale, DegToRad(int(d % 360)), state.images[img::shot10],
                       TRUE);
}

// Moves one live shot, draws it and lets it hit. A kind outside the table still flies
// but is neither drawn nor tested.
void StepShot(GameState& state, int i, const LiveEnemies& live) {
    const int kind = state.shotKind[i];
    double sinA, cosA;
    SinCos(state.shotAngle[i], sinA, cosA);
    state.shotX[i] += cosA * state.shotSpeed[i];
    state.shotY[i] += sinA * state.shotSpeed[i];
    const double x = state.shotX[i];
    const double y = state.shotY[i];
    if (kind == shot::kBomb) {
        DrawBomb(state, x, y);
        ResolveShot(state, i, int(2.0 * state.shield), 4 * state.shield, live);
        if (state.shield == 0) state.shotKind[i] = 0;
    } else if (kind > 0 && kind < shot::kCount) {
        const ShotKindInfo& info = kShotKinds[kind];
        DrawRotaGraphF(float(x), float(y), info.scale, state.shotAngle[i], state.images[info.image],
                       TRUE);
        ResolveShot(state, i, info.reach, info.damage, live);
    }
    // Shots leave only by the top; the sides and the bottom keep them.
    if (state.shotY[i] < -30.0) state.shotKind[i] = 0;
}

}  // namespace

void ResolvePlayerAttack(GameState& state, int index, int reach, int damage) {
    if (index < 0)
        ResolveContact(state);
    else
        ResolveShot(state, index, reach, damage, FindLiveEnemies(state));
}

// After the contact step in the play frame, so laser and beam damage lands before
// any shot's.
void UpdateShots(GameState& state) {
    const LiveEnemies live = FindLiveEnemies(state);
    RunPoolPass(
        state.shotKind, kShotCap, [&](int i) { StepShot(state, i, live); },
        [&](int i) { WithShotArrays(state, ZeroFieldsOf(i)); });
}
