#include "app/winmain.h"

#include <cstdint>
#include <cstdio>

#include "app/frame_timer.h"
#include "app/play_frame.h"
#include "app/scene_loop.h"
#include "app/session.h"
#include "platform/kit.h"
#include "player/player.h"
#include "screens/menus.h"
#include "screens/result.h"
#include "screens/type_select.h"
#include "stage/stage.h"
#include "state/game_state.h"
#include "state/scene.h"

namespace {

// One pass is one frame. The scene is re-read after every handler, in the fixed
// order Play, TypeSelect, Title, Pause, Result: game over shows the result screen
// over the last play frame, and X on the type selection shows the title in the
// same pass. Reordering these tests changes which transitions take effect at once.
void RunScenes(GameState& state) {
    if (currentScene == Play) {
        UpdateStage(state);
        UpdatePlay(state);
    }
    if (currentScene == TypeSelect) TypeSelectScene(state);
    if (currentScene == Title) TitleScene(state);
    if (currentScene == Pause) PauseScene(state);
    if (currentScene == Result) ResultScene(state);
}

}  // namespace

bool RunScenePass(GameState& state, FrameTimer& timer) {
    if (ProcessMessage() != 0 || currentScene == Exit) return false;
    ++frameCounter;
    const std::int32_t hpBefore = state.hp;
    RunScenes(state);
    // After the handlers, so a game over that hands the pass to the result screen
    // shows that screen whole; before EndFrame, which presents the frame.
    SetPlayFrameShown(currentScene == Play ? TRUE : FALSE);
    if (currentScene == Play) {
        const CraftSteps steps = CraftStepsOf(state.playerType);
        SetCraftPlace(state.playerX, state.playerY, steps.full, steps.slow);
    }
    // Hit points only fall to a hit: a new game and a pickup raise them, and the
    // HUD's clamp lifts a negative count back to 0.
    if (state.hp < hpBefore) SignalCraftHit();
    EndFrame(timer);
    return true;
}

int WinMain(void*, void*, char*, int) {
    Session session;
    if (!StartSession(session)) {
        // Ending silently would leave a player who started us from a menu with nothing
        // to go on; say why, and fail.
        std::fprintf(stderr, "quivaline: could not open the game window: %s\n", DxLib_LastError());
        return 1;
    }
    RunPasses(session);
    EndSession(session);
    return 0;
}
