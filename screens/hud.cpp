#include "screens/hud.h"

#include "platform/kit.h"
#include "state/craft_types.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/scene.h"

namespace {

// The result screen takes over once the notice has run this long; its first frame
// is drawn over the notice's last in the same pass of the scene loop.
constexpr int kGameOverFrames = 150;

// The panel's bars: 200 pixels at full value, 2 per point, 20 high.
constexpr int kBarLeft = 380;
constexpr int kBarRight = 580;
constexpr int kHpBarTop = 120;
constexpr int kEnergyBarTop = 180;
constexpr int kBarHeight = 20;

void DrawBarFill(int top, int right, unsigned color) {
    DrawBox(kBarLeft, top, right, top + kBarHeight, color, TRUE);
}

void DrawBarOutline(int top, unsigned color) {
    DrawBox(kBarLeft, top, kBarRight, top + kBarHeight, color, FALSE);
}

// Returns true when hp has run out this frame, after the clamp.
bool ClampVitals(GameState& state) {
    if (state.energy > 100.0) state.energy = 100.0;
    if (state.hp > 100) {
        state.hp = 100;
        return false;
    }
    if (state.hp < 0) state.hp = 0;
    return state.hp == 0;
}

void RunLoss(GameState& state) {
    if (state.playerType == craft::kTypeD && state.dollActive == 1) {
        state.hp = 1;
        state.dollActive = 0;
        return;
    }
    // Counts only in Play frames, so a pause holds the notice.
    state.resultTimer += 1;
    DrawBox(120, 220, 240, 260, GetColor(128, 128, 128), TRUE);
    DrawFormatString(140, 230, GetColor(128, 0, 0), "GAME OVER");
    if (state.resultTimer > kGameOverFrames) currentScene = Result;
}

void DrawBossGauge(const GameState& state) {
    DrawFormatString(380, 40, GetColor(255, 128, 0), "BOSSHP %d", state.bossHp);
    DrawBox(30, 30, 330, 50, GetColor(127, 63, 0), FALSE);
    // A final blow can leave bossHp negative; the fill then ends left of its start.
    const double right = double(state.bossHp) * 300.0 / double(state.bossHpMax) + 30.0;
    DrawBoxAA(30.0f, 30.0f, float(right), 50.0f, GetColor(255, 127, 0), TRUE, 1.0f);
}

void DrawPanel(const GameState& state) {
    const unsigned white = GetColor(255, 255, 255);
    DrawFormatString(380, 60, white, "SCORE %llu", static_cast<unsigned long long>(state.score));
    DrawFormatString(380, 80, white, "    + %llu",
                     static_cast<unsigned long long>(state.multiplier));

    DrawBarFill(kHpBarTop, kBarLeft + 2 * state.hpTrail, GetColor(127, 0, 0));
    DrawBarFill(kHpBarTop, kBarLeft + 2 * state.hp, GetColor(0, 255, 0));
    DrawBarOutline(kHpBarTop, GetColor(0, 127, 0));
    DrawBarFill(kEnergyBarTop, int(2 * state.energy + 380.0), GetColor(0, 127, 255));
    DrawBarOutline(kEnergyBarTop, GetColor(0, 63, 127));

    DrawFormatString(380, 100, GetColor(0, 255, 0), "HP %d", state.hp);
    DrawFormatString(380, 160, GetColor(0, 127, 255), "E %.1f", state.energy);
}

}  // namespace

void UpdateHud(GameState& state) {
    if (ClampVitals(state)) RunLoss(state);

    // Everything of the play field is drawn by now; the frames' black parts let it show.
    const int fieldFrame = state.damageFlash > 0 ? img::mainflamedmg : img::mainflame;
    DrawRotaGraph(180, 240, 1.0, 0.0, state.images[fieldFrame], TRUE);
    DrawRotaGraph(500, 240, 1.0, 0.0, state.images[img::subflame], TRUE);
    if (state.bossTimer > 0) DrawBossGauge(state);
    DrawPanel(state);

    // The core sits above everything, turning against the layers the player step drew.
    if (state.hp > 0) {
        DrawRotaGraphF(float(state.playerX), float(state.playerY), 1.0,
                       SpinAngle(state.stageFrame, -4), state.images[img::playergraphic], TRUE);
    }
}
