#include "player/weapons.h"

#include <cmath>
#include <span>

#include "platform/kit.h"
#include "player/energy_moves.h"
#include "player/shot_kinds.h"
#include "state/craft_types.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/pool_slots.h"
#include "state/trig.h"

namespace {

// One shot of a fixed volley: where it leaves the craft and its heading in whole
// degrees (-90 is straight up, larger values lean right).
struct VolleyShot {
    double dx, dy;
    int degrees;
};

// A volley fires on the frames where stageFrame is a multiple of its period; its shots
// are spawned in order, so a nearly full pool keeps the first ones.
struct Volley {
    int kind;
    int period;
    std::span<const VolleyShot> shots;
};

// Type A: a fan opening outwards.
constexpr VolleyShot kFanShots[] = {
    {5, 0, -90},   {-5, 0, -90},    {10, 5, -86}, {-10, 5, -94},  {10, 10, -82}, {-10, 10, -98},
    {15, 15, -78}, {-15, 15, -102}, {5, 10, -70}, {-5, 10, -110}, {5, 5, -72},   {-5, 5, -108},
};
// Type A in slow mode: aimed inwards so the shots converge ahead of the craft.
constexpr VolleyShot kConvergingShots[] = {
    {5, 0, -90},    {-5, 0, -90},  {20, 10, -98},  {-20, 10, -82}, {25, 10, -96},
    {-25, 10, -84}, {20, 20, -94}, {-20, 20, -86}, {25, 20, -92},  {-25, 20, -88},
};
constexpr VolleyShot kTridentShots[] = {{0, 0, -90}, {20, 0, -70}, {-20, 0, -110}};
constexpr VolleyShot kPiercingShots[] = {
    {15, 0, -90}, {-15, 0, -90}, {30, 20, -85}, {-30, 20, -95}};
constexpr VolleyShot kAmpedShots[] = {
    {10, 0, -90},    {-10, 0, -90}, {30, 15, -90},   {-30, 15, -90}, {40, 20, -80},
    {-40, 20, -100}, {50, 30, -70}, {-50, 30, -110}, {60, 40, -60},  {-60, 40, -120},
};

constexpr Volley kFan{shot::kFan, 4, kFanShots};
constexpr Volley kConverging{shot::kFan, 4, kConvergingShots};
constexpr Volley kTrident{shot::kTrident, 2, kTridentShots};
constexpr Volley kPiercing{shot::kPiercing, 4, kPiercingShots};
constexpr Volley kAmped{shot::kAmped, 3, kAmpedShots};

void FireVolley(GameState& state, const Volley& volley) {
    if (state.stageFrame % volley.period != 0) return;
    const double speed = kShotKinds[volley.kind].speed;
    for (const VolleyShot& shot : volley.shots)
        SpawnShot(state, volley.kind, state.playerX + shot.dx, state.playerY + shot.dy, speed,
                  DegToRad(shot.degrees));
}

// Type B in slow mode: five shots spread over one sine period that slides sideways as
// the stage frame advances.
void FireWeave(GameState& state) {
    constexpr int kShotsInWeave = 5;
    if (state.stageFrame % 3 != 0) return;
    const double speed = kShotKinds[shot::kWeave].speed;
    for (int k = 0; k < kShotsInWeave; ++k) {
        // The frame is reduced first so an endless stage never overflows the product.
        const double across = 50.0 * Sin(DegToRad(2 * (state.stageFrame % 360) + 72 * k));
        SpawnShot(state, shot::kWeave, state.playerX + across, state.playerY, speed, DegToRad(-90));
    }
}

// Type C's stream: one shot of the row across the firing direction, placed at a
// distance along the bearing aim + bearing, heading aim + heading.
struct StreamShot {
    double distance;
    int bearing;
    int heading;
};
constexpr StreamShot kStreamShots[] = {
    {10, 0, -90}, {30, 0, -90}, {10, -180, -90}, {30, -180, -90}, {0, 0, -105}, {0, 0, -75},
};

// The aim lives in dollActive and turns a net 2 degrees a frame towards the held side,
// up to 30, and springs back 2 a frame when released. It moves only while Z is held.
void SteerStream(GameState& state) {
    int& aim = state.dollActive;
    if (CheckHitKey(KEY_INPUT_RIGHT)) aim += 4;
    if (CheckHitKey(KEY_INPUT_LEFT)) aim -= 4;
    if (aim > 0) {
        aim -= 2;
        if (aim < 0) aim += 2;
    } else if (aim < 0) {
        aim += 2;
    }
    if (aim > 30) aim -= 2;
    if (aim < -30) aim += 2;
}

void FireStream(GameState& state) {
    SteerStream(state);
    if (state.stageFrame % 3 != 0) return;
    const int aim = state.dollActive;
    const double speed = kShotKinds[shot::kStream].speed;
    for (const StreamShot& row : kStreamShots) {
        double sinA, cosA;
        SinCos(DegToRad(aim + row.bearing), sinA, cosA);
        SpawnShot(state, shot::kStream, state.playerX + row.distance * cosA,
                  state.playerY + row.distance * sinA, speed, DegToRad(aim + row.heading));
    }
}

// Type C in slow mode: a fan of 18 that spans 35 - lock degrees either side of straight
// up. Each hit of these shots raises the lock (in the shot pass), so the fan narrows
// onto what it is hitting; the lock decays by one a frame while Z is held.
void FireLockingFan(GameState& state) {
    int& lock = state.dollActive;
    if (lock > 0) lock -= 1;
    if (lock > 30) lock = 30;
    if (state.stageFrame % 5 != 0) return;
    const double speed = kShotKinds[shot::kLockingFan].speed;
    for (int j = 0; j <= 340; j += 20) {
        const double sway = Sin(DegToRad(state.stageFrame / 5 + j));
        const int heading = int(sway * (35 - lock) - 90.0);
        SpawnShot(state, shot::kLockingFan, state.playerX, state.playerY, speed, DegToRad(heading));
    }
}

// Type D in slow mode fires nothing: the close-range beam is drawn here, flickering,
// and its damage is dealt by the contact step whenever Shift and Z are held.
void DrawBeam(GameState& state) {
    const int image = state.shield < 1 ? img::shot07 : img::shot09;
    const int jitterX = GetRand(6);
    const int jitterY = GetRand(15);
    DrawRotaGraphF(float(state.playerX - 3.0 + jitterX), float(state.playerY - 240.0 - jitterY),
                   1.0, -kPi / 2.0, state.images[image], TRUE);
}

void FireTypeA(GameState& state) { FireVolley(state, kFan); }
void FireTypeASlow(GameState& state) { FireVolley(state, kConverging); }
void FireTypeB(GameState& state) { FireVolley(state, kTrident); }
void FireTypeD(GameState& state) { FireVolley(state, state.shield < 1 ? kPiercing : kAmped); }

using FireStep = void (*)(GameState&);

struct TypeGuns {
    FireStep normal;
    FireStep slow;
};

// Indexed by playerType; any other type has no guns.
constexpr TypeGuns kGuns[] = {
    {nullptr, nullptr},           {FireTypeA, FireTypeASlow}, {FireTypeB, FireWeave},
    {FireStream, FireLockingFan}, {FireTypeD, DrawBeam},
};
constexpr int kTypeCount = int(sizeof kGuns / sizeof kGuns[0]);
static_assert(kTypeCount == craft::kCount + 1);

void FireShots(GameState& state) {
    const int type = state.playerType;
    if (type <= 0 || type >= kTypeCount) return;
    const TypeGuns& guns = kGuns[type];
    if (CheckHitKey(KEY_INPUT_LSHIFT))
        guns.slow(state);
    else
        guns.normal(state);
}

}  // namespace

void UpdateWeapons(GameState& state) {
    if (CheckHitKey(KEY_INPUT_X)) TriggerSpecial(state);
    if (CheckHitKey(KEY_INPUT_Z)) FireShots(state);
    UpkeepSpecial(state);
}

void SpawnShot(GameState& state, int kind, double x, double y, double speed, double angle) {
    const int slot = FindFreeSlot(state.shotKind, kShotCap);
    if (slot < 0) return;
    state.shotKind[slot] = kind;
    state.shotX[slot] = x;
    state.shotY[slot] = y;
    state.shotSpeed[slot] = speed;
    state.shotAngle[slot] = angle;
}
