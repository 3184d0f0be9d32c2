#include "player/player.h"

#include <iterator>

#include "platform/kit.h"
#include "player/weapons.h"
#include "state/craft_types.h"
#include "state/game_math.h"
#include "state/game_state.h"

namespace {

// What tells the four craft apart in this half of the step; the weapons add the rest.
struct CraftStats {
    double speed;           // pixels per frame on one axis
    double slowFactor;      // speed multiplier while Left Shift is held
    int regenPeriod;        // one hit point back every this many stage frames
    double energyPerFrame;  // on top of the half-minute energy gain
};

// Indexed by playerType; row 0 stands for any value that is no craft, which cannot
// move.
constexpr CraftStats kCraftStats[] = {
    {0.0, 0.0, 12, 0.0},    // unknown
    {5.0, 0.4, 6, 0.0},     // type A
    {4.0, 0.625, 12, 0.0},  // type B
    {4.0, 0.5, 12, 0.05},   // type C
    {6.0, 0.4, 12, 0.0},    // type D
};

static_assert(std::size(kCraftStats) == craft::kCount + 1);
// Type C keeps its slow-mode latch in the menus' key memory, as a value no menu uses.
constexpr int kSlowLatch = 5;

// Not the exact root of one half: the craft's diagonal steps are tuned to this value.
constexpr double kDiagonal = 0.70710678118;

// Play-field rectangle the craft's centre stays in.
constexpr double kMinX = 30.0, kMaxX = 330.0, kMinY = 30.0, kMaxY = 450.0;

// One spinning layer of the craft, turning with the stage clock.
struct CraftLayer {
    int image;
    double scale;
    bool halvedWhenSlow;  // the shot-colour rings shrink to show slow mode
    int degPerFrame;
    int phaseDeg;
};

// Bottom to top; the core sprite comes last of all, from the HUD.
constexpr CraftLayer kCraftLayers[] = {
    {img::itemcols, 1.0, true, 1, 0},
    {img::itemcols, 1.0, true, 1, 45},
    {img::graphic02, 0.3, false, -3, 0},
    {img::graphic01, 0.25, false, 4, 0},
};
constexpr CraftLayer kDollLayer = {img::doll, 0.4, false, 14, 0};

const CraftStats& StatsOf(int playerType) {
    const bool known = playerType >= craft::kTypeA && playerType <= craft::kTypeD;
    return kCraftStats[known ? playerType : 0];
}

bool Held(int key) { return CheckHitKey(key) == 1; }

void CountDownAndRegenerate(GameState& state, const CraftStats& stats) {
    if (state.invincible > 0) state.invincible -= 1;
    if (state.damageFlash > 0) state.damageFlash -= 1;
    // The trail keeps showing the hit points from before a hit until the damage
    // state is over, then drops to them and follows them up.
    if (state.hp < 100 && state.damageFlash == 0) {
        if (state.stageFrame % stats.regenPeriod == 0) state.hp += 1;
        state.hpTrail = state.hp;
    }
}

void GatherEnergy(GameState& state, const CraftStats& stats) {
    if (state.stageFrame % 30 == 0) state.energy += (100 - state.hp) / 40.0 + 0.5;
    state.energy += stats.energyPerFrame;
    if (state.energy > 100.0) state.energy = 100.0;
}

void Move(GameState& state, const CraftStats& stats, bool slow) {
    double dx = 0.0, dy = 0.0;
    if (Held(KEY_INPUT_RIGHT)) dx += stats.speed;
    if (Held(KEY_INPUT_LEFT)) dx -= stats.speed;
    if (Held(KEY_INPUT_DOWN)) dy += stats.speed;
    if (Held(KEY_INPUT_UP)) dy -= stats.speed;
    if (slow) {
        dx *= stats.slowFactor;
        dy *= stats.slowFactor;
    }
    if (dx * dy != 0.0) {
        dx *= kDiagonal;
        dy *= kDiagonal;
    }
    state.playerX += dx;
    state.playerY += dy;

    if (state.playerX < kMinX) state.playerX = kMinX;
    if (state.playerX > kMaxX) state.playerX = kMaxX;
    if (state.playerY < kMinY) state.playerY = kMinY;
    if (state.playerY > kMaxY) state.playerY = kMaxY;
}

void DrawLayer(const GameState& state, const CraftLayer& layer, bool slow) {
    const double scale = layer.halvedWhenSlow && slow ? layer.scale * 0.5 : layer.scale;
    // The clock is reduced before the multiply so an endless stage cannot overflow.
    const double angle = DegToRad((state.stageFrame % 360) * layer.degPerFrame + layer.phaseDeg);
    DrawRotaGraphF(float(state.playerX), float(state.playerY), scale, angle,
                   state.images[layer.image], TRUE);
}

void DrawCraft(const GameState& state, bool slow) {
    for (const CraftLayer& layer : kCraftLayers) DrawLayer(state, layer, slow);
    // Drawn before this frame's arming, so a fresh doll shows from the next frame.
    if (state.playerType == craft::kTypeD && state.dollActive == 1)
        DrawLayer(state, kDollLayer, slow);
}

// Type C aims its stream and locks its slow fan with dollActive; both start from
// zero whenever slow mode is entered or left.
void LatchSlowMode(GameState& state, bool slow) {
    if (slow && state.lastKey == 0) {
        state.dollActive = 0;
        state.lastKey = kSlowLatch;
    }
    if (!slow && state.lastKey == kSlowLatch) {
        state.dollActive = 0;
        state.lastKey = 0;
    }
}

}  // namespace

void UpdatePlayer(GameState& state) {
    const CraftStats& stats = StatsOf(state.playerType);
    const bool slow = Held(KEY_INPUT_LSHIFT);

    CountDownAndRegenerate(state, stats);
    GatherEnergy(state, stats);
    Move(state, stats, slow);
    DrawCraft(state, slow);
    if (state.playerType == craft::kTypeC) LatchSlowMode(state, slow);
    // The doll re-arms only at full health; the HUD spends it when hp reaches 0.
    if (state.playerType == craft::kTypeD && state.hp == 100) state.dollActive = 1;

    UpdateWeapons(state);
}

CraftSteps CraftStepsOf(int playerType) {
    const CraftStats& stats = StatsOf(playerType);
    return {stats.speed, stats.speed * stats.slowFactor};
}
