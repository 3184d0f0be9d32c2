#include "app/session.h"

#include "app/frame_timer.h"
#include "app/game_setup.h"
#include "app/scene_loop.h"
#include "platform/kit.h"
#include "state/game_state.h"
#include "state/scene.h"

bool OpenGameWindow() {
    SetOutApplicationLogValidFlag(FALSE);
    SetMainWindowText("Quivaline");
    ChangeWindowMode(TRUE);
    if (DxLib_Init() == -1) return false;
    SetAlwaysRunFlag(TRUE);
    SetDrawScreen(DX_SCREEN_BACK);
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    return true;
}

bool StartSession(Session& session) {
    if (!OpenGameWindow()) return false;
    // A process that plays more than one game (a test suite, a benchmark) starts
    // each where the program starts: the screens read both from the first pass.
    currentScene = Title;
    frameCounter = 0;
    session.timer = CreateFrameTimer();
    session.state = CreateGameState();
    return true;
}

bool RunPass(Session& session) { return RunScenePass(*session.state, *session.timer); }

void RunPasses(Session& session) {
    while (RunPass(session)) {
    }
}

void EndSession(Session& session) {
    delete session.state;
    delete session.timer;
    session = Session{};
    DxLib_End();
}
