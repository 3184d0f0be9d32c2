// The attacks of enemy types kAimedShot to kCross, spawned by stages 1 to 3, run by
// the enemy pass after each enemy's move and before its defeat check. Every type but
// kBurst is a row of data: when it fires and up to three fans; kBurst's paired random
// burst has its own step.
#include <climits>
#include <cmath>

#include "enemy/bullet_patterns.h"
#include "enemy/enemy_attacks.h"
#include "enemy/enemy_types.h"
#include "platform/kit.h"
#include "projectile/bullet_kinds.h"
#include "projectile/bullets.h"
#include "state/game_math.h"
#include "state/game_state.h"

namespace {

// Which clock decides the firing: the enemy's own age, or the stage clock (kCross,
// whose crosses stay in step however the enemies were spawned).
enum class Clock { Age, StageFrame };

// What a fan's offsets are measured from.
enum Base {
    Fixed,   // 0: the screen's directions
    Aim,     // the craft, from the enemy's position after this frame's move
    Spin,    // (arg x stageFrame) mod 360 degrees: wheels that turn with the stage
    Random,  // (GetRand(arg) mod 360) degrees, one draw per fan
};

// The unit of a fan's offsets.
enum Unit { Deg, Rad };

struct Fan {
    int count;
    int kind;
    double speed;
    Base base;
    int baseArg;
    Unit unit;
    double first;  // offset of the first bullet from the base
    double step;   // added for each next bullet
};

constexpr int kMaxFans = 3;
constexpr int kForever = INT_MAX;

struct EarlyType {
    Clock clock;
    int period;   // fires when the clock is a multiple of this...
    int fromAge;  // ...and the age lies in fromAge..toAge
    int toAge;
    Fan fans[kMaxFans];
    void (*special)(GameState&, int slot);  // a pattern no fan describes; runs after the fans
};

void FireBurst(GameState& state, int slot);

constexpr double kRingOf72First = -3.097959422289935;  // -177.5 degrees
constexpr double kRingOf72Step = 0.08726646259971647;  // 5 degrees

// Indexed by enemy type, up to kCross; row 0 is the free slot. A fan with count 0
// ends the row.
// clang-format off
constexpr EarlyType kEarlyTypes[] = {
    {},
    // kAimedShot: aimed single shot
    {Clock::Age, 25, 1, kForever, {{1, bullet::kRedOrb, 3.0, Aim, 0, Deg, 0, 0}}, nullptr},
    // kThreeWay: aimed three-way, seven volleys (ages 15 .. 105)
    {Clock::Age, 15, 1, 119, {{3, bullet::kRedOrb, 3.0, Aim, 0, Deg, -20, 20}}, nullptr},
    // kWheel: nine-bullet wheel; its offsets are whole radians, so the gaps are uneven
    {Clock::Age, 10, 1, kForever, {{9, bullet::kDiamond, 3.0, Spin, 7, Rad, -292, 73}}, nullptr},
    // kRing: one full ring at age 15
    {Clock::Age, 1, 15, 15, {{36, bullet::kSquare, 3.5, Fixed, 0, Deg, -175, 10}}, nullptr},
    // kSpray: random three-way spray every frame (GetRand(360) makes 0 come up twice as often)
    {Clock::Age, 1, 1, kForever, {{3, bullet::kShard, 2.5, Random, 360, Deg, -1, 1}}, nullptr},
    // kDenseRing: one dense ring at age 15
    {Clock::Age, 1, 15, 15, {{72, bullet::kCog, 4.0, Fixed, 0, Rad, kRingOf72First, kRingOf72Step}}, nullptr},
    // kRingAndFans: ring plus two aimed fans at age 15
    {Clock::Age, 1, 15, 15, {{30, bullet::kCross, 4.0, Fixed, 0, Deg, -174, 12},
                             {3, bullet::kDart, 5.0, Aim, 0, Deg, -8, 8},
                             {3, bullet::kDart, 6.0, Aim, 0, Deg, -4, 4}}, nullptr},
    // kTwinStream: two-way stream turning 47 degrees a frame
    {Clock::Age, 1, 1, kForever, {{2, bullet::kDiamond, 3.0, Spin, 47, Deg, -30, 60}}, nullptr},
    // kTripleStream: three-way stream turning 7 degrees a frame
    {Clock::Age, 1, 1, kForever, {{3, bullet::kYellowOrb, 4.0, Spin, 7, Deg, -120, 120}}, nullptr},
    // kBurst: random double burst at age 15
    {Clock::Age, 1, 15, 15, {}, FireBurst},
    // kCross: four-way cross on the stage clock, whatever the age: right, left, down, up
    {Clock::StageFrame, 13, 1, kForever, {{2, bullet::kSquare, 3.0, Fixed, 0, Deg, 0, 180},
                                          {2, bullet::kSquare, 3.0, Fixed, 0, Deg, 90, 180}}, nullptr},
};
// clang-format on
constexpr int kEarlyTypeCount = int(sizeof kEarlyTypes / sizeof kEarlyTypes[0]);
static_assert(kEarlyTypeCount == enemy::kCross + 1, "a row for every type up to kCross");

bool FiresNow(const EarlyType& type, int age, int stageFrame) {
    const int clock = type.clock == Clock::Age ? age : stageFrame;
    return clock % type.period == 0 && age >= type.fromAge && age <= type.toAge;
}

void FireFan(GameState& state, int slot, const Fan& fan) {
    const double x = state.enemyX[slot];
    const double y = state.enemyY[slot];
    // The base splits into radians (the aim) and whole degrees (spins and random
    // turns), so whole-degree bases and offsets are summed before the conversion.
    double baseRad = 0.0;
    int baseDeg = 0;
    switch (fan.base) {
        case Fixed:
            break;
        case Aim:
            baseRad = AimFrom(state, x, y);
            break;
        case Spin:
            baseDeg = (state.stageFrame % 360 * fan.baseArg) % 360;
            break;
        case Random:
            baseDeg = GetRand(fan.baseArg) % 360;
            break;
    }
    if (fan.unit == Deg)
        FireFanDeg(state, x, y, fan.kind, fan.speed, baseRad, baseDeg + int(fan.first),
                   int(fan.step), fan.count);
    else
        FireFanRad(state, x, y, fan.kind, fan.speed, baseRad + DegToRad(baseDeg) + fan.first,
                   fan.step, fan.count);
}

// Eight pairs of magenta orbs from points scattered 20 pixels either side of the
// enemy, with random speeds 2.0 to 4.0; the first of each pair flies at the stage
// frame's angle, the second at its mirror. Each bullet draws its speed, then its x.
void FireBurst(GameState& state, int slot) {
    const int directions[2] = {state.stageFrame % 360, -state.stageFrame % 360};
    for (int pair = 0; pair < 8; ++pair) {
        for (int deg : directions) {
            const double speed = GetRand(10) / 5.0 + 2.0;
            const double x = state.enemyX[slot] - 20.0 + GetRand(40);
            SpawnEnemyBullet(state, x, state.enemyY[slot], speed, DegToRad(deg),
                             bullet::kMagentaOrb);
        }
    }
}

}  // namespace

void FireTypeFans(GameState& state, int slot) {
    const int typeId = state.enemyType[slot];
    if (typeId <= 0 || typeId >= kEarlyTypeCount) return;
    const EarlyType& type = kEarlyTypes[typeId];
    if (!FiresNow(type, state.enemyAge[slot], state.stageFrame)) return;
    for (const Fan& fan : type.fans)
        if (fan.count > 0) FireFan(state, slot, fan);
    if (type.special != nullptr) type.special(state, slot);
}
