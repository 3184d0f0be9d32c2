// The real game loop on the SDL backend when the player turns away: losing the
// keyboard focus or being minimised during play opens the pause menu, as Escape
// held for one pass would, and nothing else; a window nobody sees is paced by
// sleeping instead of being presented; and a key tapped between two passes is
// still seen.
#include <vector>

#include "app/session.h"
#include "screens/type_select.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "tests/kit/sdl/sdl_events.h"
#include "tests/kit/sdl/sdl_fixture.h"

namespace {

// The game started as the program starts it, the kit's window included, in place
// of the backend fixture's bare kit.
class LeavingTheWindow : public SdlBackend {
protected:
    void SetUp() override {
        UseDummyDriver();
        ASSERT_TRUE(StartSession(game)) << DxLib_LastError();
        ResetForNewGame(*game.state);  // no pictures here: they draw nothing
    }
    void TearDown() override {
        EndSession(game);
        currentScene = Title;
    }
    // One pass of the game's own loop, with the given window event waiting.
    SceneId PassWith(Uint8 what) {
        EXPECT_TRUE(PushWindowEvent(TheWindow(), what));
        EXPECT_TRUE(RunPass(game));
        return currentScene;
    }
    Session game;
};

TEST_F(LeavingTheWindow, PausesPlayOnlyAndForOnePass) {
    struct Case {
        SceneId scene;
        Uint8 event;
        SceneId after;
    };
    const Case cases[] = {
        {Play, SDL_WINDOWEVENT_FOCUS_LOST, Pause},
        {Play, SDL_WINDOWEVENT_MINIMIZED, Pause},
        {Play, SDL_WINDOWEVENT_FOCUS_GAINED, Play},
        {Play, SDL_WINDOWEVENT_RESTORED, Play},
        {Play, SDL_WINDOWEVENT_EXPOSED, Play},
        {Play, SDL_WINDOWEVENT_RESIZED, Play},
        {Title, SDL_WINDOWEVENT_FOCUS_LOST, Title},
        {TypeSelect, SDL_WINDOWEVENT_MINIMIZED, TypeSelect},
        {Pause, SDL_WINDOWEVENT_FOCUS_LOST, Pause},
        {Result, SDL_WINDOWEVENT_FOCUS_LOST, Result},
    };
    for (const Case& c : cases) {
        currentScene = c.scene;
        EXPECT_EQ(PassWith(c.event), c.after) << "scene " << c.scene << ", event " << int(c.event);
        // The next pass no longer holds Escape, and coming back resumes nothing.
        EXPECT_EQ(PassWith(SDL_WINDOWEVENT_FOCUS_GAINED), c.after) << "scene " << c.scene;
        EXPECT_EQ(CheckHitKey(KEY_INPUT_ESCAPE), 0) << "scene " << c.scene;
    }
}

TEST_F(LeavingTheWindow, StaysPausedWhenTheFocusComesBack) {
    currentScene = Play;
    EXPECT_EQ(PassWith(SDL_WINDOWEVENT_FOCUS_LOST), Pause);
    for (Uint8 back : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN,
                       SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_EXPOSED}) {
        EXPECT_EQ(PassWith(back), Pause) << "event " << int(back);
    }
}

// Pushed key events leave SDL's keyboard state alone, like a key pressed and
// released again before the game pumped its events.
TEST_F(LeavingTheWindow, AKeyTappedBetweenTwoPassesIsHeldForOnePass) {
    const int kBound[] = {KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT, KEY_INPUT_Z,     KEY_INPUT_X,
                          KEY_INPUT_UP,     KEY_INPUT_LEFT,   KEY_INPUT_RIGHT, KEY_INPUT_DOWN};
    auto heldKeys = [&] {
        std::vector<int> held;
        for (int key : kBound) {
            if (CheckHitKey(key) == 1) held.push_back(key);
        }
        return held;
    };
    ASSERT_TRUE(PushKey(TheWindow(), SDL_SCANCODE_Z, true));
    ASSERT_TRUE(PushKey(TheWindow(), SDL_SCANCODE_Z, false));
    ASSERT_TRUE(PushKey(TheWindow(), SDL_SCANCODE_DOWN, true));
    ASSERT_TRUE(PushKey(TheWindow(), SDL_SCANCODE_DOWN, false));
    ASSERT_TRUE(PushKey(TheWindow(), SDL_SCANCODE_A, true));  // no key of the game's
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(heldKeys(), (std::vector<int>{KEY_INPUT_Z, KEY_INPUT_DOWN}));
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(heldKeys(), std::vector<int>{});
}

// Hidden, the window is not presented; its flips are held a 60 Hz refresh apart
// instead, which leaves the game's frame wait behind them nothing to spin through.
TEST_F(LeavingTheWindow, AHiddenWindowsFlipsArePacedBySleeping) {
    SDL_HideWindow(TheWindow());
    ASSERT_EQ(ProcessMessage(), 0);
    ASSERT_EQ(ScreenFlip(), 0);
    const Uint64 start = SDL_GetTicks64();
    for (int k = 0; k < 10; ++k) ASSERT_EQ(ScreenFlip(), 0);
    EXPECT_GE(SDL_GetTicks64() - start, 10u * 17u);
}

}  // namespace
