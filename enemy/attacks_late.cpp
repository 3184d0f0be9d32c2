// The attacks of the enemy types met in the third stage (kRingAndTwinFans to
// kMinion): its wave enemies, the two heavy sprayers, the boss's escorts and its
// minions; each type's row in the enemy table names its step here. Each step
// runs inside the enemy pass after the move and before the defeat check; the enemy
// pass has already drawn the enemy's look.
//
// The escorts and the minion keep time by the boss's clock, not their own age. They read
// bossTimer after UpdateBoss has raised it for this frame, so they see one more
// than the boss script saw in the same frame: phase 2's escorts run one frame
// behind the boss's own patterns.
#include <cmath>
#include <iterator>

#include "enemy/bullet_patterns.h"
#include "enemy/enemy_attacks.h"
#include "enemy/enemy_types.h"
#include "platform/kit.h"
#include "projectile/bullet_kinds.h"
#include "projectile/bullets.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/trig.h"

namespace {

double Aim(const GameState& s, int i) { return AimFrom(s, s.enemyX[i], s.enemyY[i]); }

}  // namespace

// A full ring, then two parallel aimed fans 40 px apart, one line of
// bullets per kind 1..6, each kind a little faster so every fan stretches out.
void RingAndTwinFans(GameState& s, int i) {
    if (s.enemyAge[i] != 30) return;
    const double x = s.enemyX[i];
    const double y = s.enemyY[i];
    FireFanDeg(s, x, y, bullet::kCross, 3.5, 0.0, -174, 12, 30);
    const double aim = Aim(s, i);
    for (int kind = bullet::kRedOrb; kind <= bullet::kPaleOrb; ++kind) {
        const double speed = 3 + kind / 5.0;
        FireFanDeg(s, x + 20, y, kind, speed, aim, -25, 25, 3);
        FireFanDeg(s, x - 20, y, kind, speed, aim, -25, 25, 3);
    }
}

// An aimed stream during its first 29 frames, each bullet speeding up.
void AcceleratingStream(GameState& s, int i) {
    if (s.enemyAge[i] >= 30) return;
    SpawnEnemyBullet(s, s.enemyX[i], s.enemyY[i], 2, Aim(s, i), bullet::kNeedle, 0.0, 0.1, 8);
}

// One slow ring.
void SlowRing(GameState& s, int i) {
    if (s.enemyAge[i] != 30) return;
    FireFanDeg(s, s.enemyX[i], s.enemyY[i], bullet::kSquare, 1.5, 0.0, -175, 10, 36);
}

// A spiral whose sense follows the stage clock, so every one on
// screen flips at the same moment.
void FlippingSpiral(GameState& s, int i) {
    const double sway = Sin(SpinAngle(s.stageFrame, 3));
    const double angle = SpinAngle(s.enemyAge[i], sway > 0 ? 8 : -8);
    SpawnEnemyBullet(s, s.enemyX[i], s.enemyY[i], 4, angle, bullet::kComet);
}

// Six kinds down one random direction, separating as the faster-
// accelerating ones pull ahead; an aimed fan every 20 stage frames.
void HeavySprayer(GameState& s, int i) {
    if (s.enemyAge[i] <= 10) return;
    const double x = s.enemyX[i];
    const double y = s.enemyY[i];
    const double angle = DegToRad(GetRand(180));
    for (int kind = bullet::kRedOrb; kind <= bullet::kPaleOrb; ++kind)
        SpawnEnemyBullet(s, x, y, 4, angle, kind, 0.0, 0.01 * kind, 8);
    if (s.stageFrame % 20 == 0) FireFanDeg(s, x, y, bullet::kDart, 5, Aim(s, i), -40, 20, 5);
}

// An aimed four-way on the stage clock, 25 degrees between arms.
void ClockedFourWay(GameState& s, int i) {
    if (s.stageFrame % 20 != 5) return;
    FireFanRad(s, s.enemyX[i], s.enemyY[i], bullet::kNeedle, 4, Aim(s, i) - 0.6544984694978736,
               0.4363323129985824, 4);
}

// Exhaust thrown backwards that stops after 32 frames and returns along
// the enemy's own heading.
void BoomerangExhaust(GameState& s, int i) {
    const int r = GetRand(40);
    const double angle = DegToRad(int(r + 160.0)) + s.enemyAngle2[i];
    SpawnEnemyBullet(s, s.enemyX[i], s.enemyY[i], 4, angle, bullet::kNeedle, 0.0, -0.125, -4);
}

// Four groups of four a radian apart, each group in a random direction,
// group g a little faster than the one before.
void FourGroupSpray(GameState& s, int i) {
    for (int group = 0; group < 4; ++group) {
        const int a = GetRand(360);
        const int b = GetRand(5);
        const double speed = b / 5.0 + (0.5 * group + 2);
        FireFanRad(s, s.enemyX[i], s.enemyY[i], bullet::kSquare, speed, DegToRad(a) - 1.5, 1.0, 4);
    }
}

namespace {

// True when bossTimer lies in from..to of its period and on the step's phase. The
// escorts' whole programme is five of these windows on a 3000-frame cycle.
bool InTimerWindow(const GameState& s, int from, int to, int step, int phase, int period) {
    const int t = s.bossTimer % period;
    return from <= t && t <= to && s.bossTimer % step == phase;
}

constexpr int kEscortCycle = 3000;
// The escorts hold their post beside the boss from this bossTimer on; before it
// they are still drifting out from its centre.
constexpr int kEscortPinAfter = 100;
// Below this the boss is in its last phase and sends its escorts away.
constexpr int kEscortRecall = 50000;

// The two escorts are mirror images: the same windows on either side of the boss.
struct EscortInfo {
    int side;         // x offset from the boss once pinned
    int volleyPhase;  // W1: the two escorts alternate every 5 frames
    int sprayTurn;    // W2: degrees added, so kEscortLeft's spray points the other way
    int outerSpin;    // W3: degrees per frame of bossTimer, 40 px ring
    int innerSpin;    // W3: 20 px ring
};
constexpr EscortInfo kEscorts[] = {
    {80, 0, 0, -15, 19},     // kEscortRight, right of the boss
    {-80, 5, 180, 15, -19},  // kEscortLeft
};

}  // namespace

void Escort(GameState& s, int i) {
    const EscortInfo& e = kEscorts[s.enemyType[i] - enemy::kEscortRight];
    const int t = s.bossTimer;
    if (t > kEscortPinAfter) {
        s.enemyY[i] = s.bossY;
        s.enemyX[i] = s.bossX + e.side;
    }
    const double x = s.enemyX[i];
    const double y = s.enemyY[i];

    if (InTimerWindow(s, 100, 500, 10, e.volleyPhase, kEscortCycle))
        FireFanDeg(s, x, y, bullet::kDart, 6, Aim(s, i), -25, 25, 3);
    if (InTimerWindow(s, 500, 1200, 8, 0, kEscortCycle)) {
        // Twelve bullets over 11 degrees, slow to fast, all six kinds twice.
        for (int k = 0; k < 12; ++k)
            SpawnEnemyBullet(s, x, y, k / 3.0 + 2, DegToRad(t - k + e.sprayTurn),
                             bullet::kRedOrb + k % 6);
    }
    if (InTimerWindow(s, 1280, 1800, 10, 0, kEscortCycle)) {
        // Two rings of twelve that each drift off whole, in their own direction.
        const double outer = SpinAngle(t, e.outerSpin);
        const double inner = SpinAngle(t, e.innerSpin);
        for (int o = 0; o < 360; o += 30) {
            double sn, c;
            SinCos(DegToRad(o), sn, c);
            SpawnEnemyBullet(s, x + 40 * c, y + 40 * sn, 3, outer, bullet::kSquare);
            SpawnEnemyBullet(s, x + 20 * c, y + 20 * sn, 3, inner, bullet::kSquare);
        }
    }
    if (InTimerWindow(s, 1900, 2160, 3, 0, kEscortCycle))
        FireFanDeg(s, x, y, bullet::kNeedle, 12, 0.0, 0, 30, 7);
    if (InTimerWindow(s, 2160, 2970, 3, 0, kEscortCycle)) {
        // The same lower half-circle, swaying 30 degrees either way.
        const double base = DegToRad(int(30 * Sin(DegToRad(t)) + 90)) - DegToRad(90);
        FireFanDeg(s, x, y, bullet::kNeedle, 12, base, 0, 30, 7);
    }

    if (s.bossHp < kEscortRecall) s.enemyHp[i] = 0;
}

// Fires on the boss's clock, its patterns turned by its own heading; it
// dies with the boss.
void Minion(GameState& s, int i) {
    const int t = s.bossTimer;
    const double x = s.enemyX[i];
    const double y = s.enemyY[i];
    const double heading = s.enemyAngle2[i];
    if (t % 8 == 0) {
        const double g = SpinAngle(t, 3) + heading - 0.3752457891787808;
        FireFanRad(s, x, y, bullet::kSquare, 3, g, 0.7504915783575616, 2);
    }
    if (t % 20 == 0) {
        const double h = SpinAngle(t, 2) + heading - DegToRad(108);
        FireFanDeg(s, x, y, bullet::kShard, 2.5, h, 0, 108, 3);
    }
    if (t % 15 == 0) SpawnEnemyBullet(s, x, y, 3.5, heading - DegToRad(180), bullet::kNeedle);

    if (s.bossHp < 0) s.enemyHp[i] = 0;
}
