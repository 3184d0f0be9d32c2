#include "player/energy_moves.h"

#include <cmath>

#include "platform/kit.h"
#include "player/shot_kinds.h"
#include "player/weapons.h"
#include "state/craft_types.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/trig.h"

namespace {

// The laser and the bomb wait for the last one to end; the barrier and the amped state
// can be topped up by a larger one. The barrier compares before truncating and the
// amped state after, so a store too small for a barrier point is still spent.

void TriggerLaser(GameState& state) {
    if (state.shield != 0) return;
    state.shield = int(state.energy);
    state.energy = 0.0;
}

void TriggerBarrier(GameState& state) {
    const double charge = state.energy * state.energy / 200.0;
    if (charge <= state.shield) return;
    state.shield = int(charge);
    state.energy = 0.0;
}

// The bomb goes to the top of the field with Up, just above the craft with Down (closer
// for a fuller store), else halfway up. The store is spent even when the shot pool was
// full and no bomb appeared.
void TriggerBomb(GameState& state) {
    if (state.shield != 0) return;
    double y = state.playerY * 0.5;
    if (CheckHitKey(KEY_INPUT_UP))
        y = 60.0;
    else if (CheckHitKey(KEY_INPUT_DOWN))
        y = state.playerY - state.energy - 20.0;
    SpawnShot(state, shot::kBomb, state.playerX, y, 0.0, 0.0);
    state.shield = int(state.energy);
    state.energy = 0.0;
}

void TriggerAmp(GameState& state) {
    const int charge = int(state.energy * state.energy * 0.125);
    if (charge <= state.shield) return;
    state.shield = charge;
    state.energy = 0.0;
}

// The barrier and the amped state pulse between 0.9 and 1.1 every 30 frames.
double PulseScale(const GameState& state) {
    return (Sin(SpinAngle(state.stageFrame, 12)) + 10.0) / 10.0;
}

// The 50-pixel gauge frame under the craft.
void DrawGaugeFrame(const GameState& state, unsigned color) {
    DrawBox(int(state.playerX - 25.0), int(state.playerY + 40.0), int(state.playerX + 25.0),
            int(state.playerY + 44.0), color, FALSE);
}

// A green column from the top of the screen to 30 px above the craft, twice the charge
// wide, narrowing as the charge runs down.
void DrawLaser(GameState& state) {
    DrawBox(int(state.playerX - state.shield), 0, int(state.playerX + state.shield),
            int(state.playerY - 30.0), GetColor(127, 255, 63), TRUE);
}

// A full store gives a charge of 50, which fills the gauge.
void DrawBarrier(GameState& state) {
    DrawRotaGraphF(float(state.playerX), float(state.playerY), PulseScale(state), 0.0,
                   state.images[img::shield], TRUE);
    DrawGaugeFrame(state, GetColor(0, 63, 127));
    DrawBox(int(state.playerX - 25.0), int(state.playerY + 40.0),
            int(state.playerX - 25.0 + state.shield), int(state.playerY + 44.0),
            GetColor(0, 127, 255), TRUE);
}

// A full charge of 1250 frames fills the 50-pixel gauge.
void DrawAmped(GameState& state) {
    DrawRotaGraphF(float(state.playerX), float(state.playerY), PulseScale(state), 0.0,
                   state.images[img::ampedgraphic], TRUE);
    DrawGaugeFrame(state, GetColor(127, 63, 0));
    DrawBoxAA(float(state.playerX - 25.0), float(state.playerY + 40.0),
              float(state.playerX - 25.0 + state.shield / 25), float(state.playerY + 44.0),
              GetColor(255, 127, 0), TRUE, 1.0f);
}

using SpecialStep = void (*)(GameState&);

struct SpecialInfo {
    SpecialStep trigger;
    bool drains;  // counts down one per frame; the barrier only falls to bullet hits
    SpecialStep look;
};

// Indexed by playerType; any other type has no special, and a charge it somehow holds
// just runs down.
constexpr SpecialInfo kSpecials[] = {
    {nullptr, true, nullptr},
    {TriggerLaser, true, DrawLaser},
    {TriggerBarrier, false, DrawBarrier},
    {TriggerBomb, true, nullptr},  // the bomb shot draws itself in the shot pass
    {TriggerAmp, true, DrawAmped},
};
constexpr int kTypeCount = int(sizeof kSpecials / sizeof kSpecials[0]);
static_assert(kTypeCount == craft::kCount + 1);

const SpecialInfo& SpecialOf(const GameState& state) {
    const int type = state.playerType;
    return kSpecials[type > 0 && type < kTypeCount ? type : 0];
}

}  // namespace

void TriggerSpecial(GameState& state) {
    const SpecialInfo& special = SpecialOf(state);
    if (special.trigger) special.trigger(state);
}

// The charge drops on the frame the special starts too: a laser from a full store is
// drawn 99 px half-wide first and 0 px wide last.
void UpkeepSpecial(GameState& state) {
    if (state.shield < 1) return;
    const SpecialInfo& special = SpecialOf(state);
    if (special.drains) state.shield -= 1;
    if (special.look) special.look(state);
}
