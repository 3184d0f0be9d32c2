// Shared test fixture: a game session started as the program starts one, on a
// headless kit reset to a fixed seed, and small readers of the draw log.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/game_setup.h"
#include "app/session.h"
#include "platform/headless.h"
#include "screens/type_select.h"
#include "state/game_state.h"
#include "state/scene.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Type selection's hand-over: the chosen type, a reset state, the Play scene.
    void StartGame(int playerType);
    // One Play pass of the scene loop without EndFrame: UpdateStage, UpdatePlay.
    void PlayFrame();
    void PlayFrames(int n);
    // Releases every key, then holds these.
    void Hold(std::initializer_list<int> keyCodes);

    // The session's timer serves tests that run whole passes (RunPass); the others
    // drive the play frame alone and never reach EndFrame.
    Session game;
    GameState* state = nullptr;
    GameState& s() { return *state; }
};

// Texts drawn since the last ClearDrawLog that start with prefix.
int CountTexts(const std::string& prefix);
// The first text drawn that starts with prefix, or "" when there is none.
std::string FindText(const std::string& prefix);
// Image draws of this handle since the last ClearDrawLog.
int CountImages(int handle);
