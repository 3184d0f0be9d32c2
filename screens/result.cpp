#include "screens/result.h"

#include <cmath>
#include <cstdint>

#include "platform/kit.h"
#include "screens/menu_keys.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "state/trig.h"

namespace {

// resultTimer arrives here at 151 from the game-over notice; Z is ignored until it
// has passed this, so a Z hammered at the moment of death does not skip the score.
constexpr int kReturnDelay = 300;
constexpr int kFinalStage = 6;

// Play never takes stage past 4; the texts for the stages beyond it are kept so a
// record of a finished game still reads the way it always did.
void DrawStageLine(const GameState& state, unsigned color) {
    if (state.stage < kFinalStage) {
        DrawFormatString(200, 260, color, "STAGE %d", state.stage);
    } else if (state.stage == kFinalStage) {
        DrawFormatString(200, 260, color, "STAGE FINAL");
    } else {
        DrawFormatString(200, 260, color, "%s",
                         state.perfectFlag == 1 ? "PERFECT CLEAR" : "ALL CLEAR");
    }
}

// Swings 10 pixels about y = 290 once a second, in step with the pass counter.
// The counter is cut to a signed 32-bit value and multiplied with 32-bit wrapping,
// so the swing keeps the same phase on every build however long the game has run.
int PromptY() {
    const auto pass = static_cast<std::int32_t>(static_cast<std::uint32_t>(frameCounter));
    const auto degrees = static_cast<std::int32_t>(static_cast<std::uint32_t>(pass) * 6u);
    return int(Sin(DegToRad(degrees)) * 10.0 + 290.0);
}

}  // namespace

void ResultScene(GameState& state) {
    state.resultTimer += 1;

    const unsigned white = GetColor(255, 255, 255);
    DrawRotaGraph(320, 240, 1.0, 0.0, state.images[img::scoreboard], TRUE);
    DrawFormatString(200, 240, white, "FINAL SCORE %llu",
                     static_cast<unsigned long long>(state.score));
    DrawFormatString(200, 220, white, "MISS %d", state.missCount);
    DrawStageLine(state, white);
    DrawFormatString(200, PromptY(), white, "PRESS Z TO RETURN TITLE");

    // Z counts while held, not only when pressed: a Z kept down since the craft fell
    // returns as soon as the delay is over.
    if (CheckHitKey(KEY_INPUT_Z) == 1 && state.resultTimer > kReturnDelay) {
        state.resultTimer = 0;
        currentScene = Title;
    }
    // The title then sees this Z as still held and does not start a game with it.
    RememberMenuKey(state);
}
