/*
 * Runs a headless game session around each test, steps it frame by frame and searches the draw log
 * for what was drawn. SetUp opens the session and shares its record through state, which StartGame
 * resets for play and PlayFrame advances, stage before play; TearDown puts the pointer back before
 * the session ends.
 */
#include "tests/support/game_fixture.h"

#include "app/play_frame.h"
#include "stage/stage.h"
#include "tests/support/run_game.h"

void GameTest::SetUp() {
    headless::Reset(12345);
    ASSERT_TRUE(StartSession(game));
    state = game.state;
}

void GameTest::TearDown() {
    // A test may make the record anew (reloading the pictures); the session frees
    // the one the test holds last.
    game.state = state;
    EndSession(game);
    state = nullptr;
}

void GameTest::StartGame(int playerType) {
    state->playerType = playerType;
    state->menuCursor = 1;
    currentScene = Play;
    ResetForNewGame(*state);
}

void GameTest::PlayFrame() {
    UpdateStage(*state);
    UpdatePlay(*state);
}

void GameTest::PlayFrames(int n) {
    for (int k = 0; k < n; ++k) PlayFrame();
}

void GameTest::Hold(std::initializer_list<int> keyCodes) { HoldOnly(keyCodes); }

int CountTexts(const std::string& prefix) {
    int n = 0;
    for (const auto& call : headless::DrawLog())
        if (call.kind == headless::DrawKind::Text && call.text.rfind(prefix, 0) == 0) ++n;
    return n;
}

// Returns the first match in log order; an empty result means no text matched, though an empty
// prefix matches any text.
std::string FindText(const std::string& prefix) {
    for (const auto& call : headless::DrawLog())
        if (call.kind == headless::DrawKind::Text && call.text.rfind(prefix, 0) == 0)
            return call.text;
    return "";
}

int CountImages(int handle) {
    int n = 0;
    for (const auto& call : headless::DrawLog())
        if (call.kind == headless::DrawKind::Image && call.handle == handle) ++n;
    return n;
}
