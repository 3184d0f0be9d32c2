#include "app/winmain.h"

#include <cstdio>

#include "app/frame_timer.h"
#include "app/play_frame.h"
#include "app/scene_loop.h"
#include "app/session.h"
#include "platform/kit.h"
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
    RunScenes(state);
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
