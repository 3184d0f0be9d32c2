// The web page's touch controls reach the game as the keys a pad's buttons and
// stick hold: what the page reports counts from the next pass on, and a report
// of nothing held releases it all.
#include <vector>

#include "platform/sdl/browser/exports.h"
#include "tests/kit/sdl/held_keys.h"
#include "tests/kit/sdl/sdl_fixture.h"

namespace {

constexpr int Bit(SDL_GameControllerButton button) { return 1 << button; }

using TouchPad = SdlBackend;

struct TouchCase {
    const char* what;
    int buttons;
    double x, y;
    std::vector<int> keys;  // in kGameKeys' order
};

TEST_F(TouchPad, HoldsTheKeysOfItsButtonsAndStickFromTheNextPassUntilReleased) {
    const TouchCase cases[] = {
        {"Fire", Bit(SDL_CONTROLLER_BUTTON_A), 0, 0, {KEY_INPUT_Z}},
        {"Special", Bit(SDL_CONTROLLER_BUTTON_B), 0, 0, {KEY_INPUT_X}},
        {"Slow", Bit(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), 0, 0, {KEY_INPUT_LSHIFT}},
        {"Pause", Bit(SDL_CONTROLLER_BUTTON_START), 0, 0, {KEY_INPUT_ESCAPE}},
        {"inside the dead zone", 0, 0.2, -0.1, {}},
        {"stick left", 0, -0.5, 0.05, {KEY_INPUT_LEFT}},
        {"stick up and right", 0, 0.7, -0.7, {KEY_INPUT_UP, KEY_INPUT_RIGHT}},
        {"past the rim", 0, 0, 7.5, {KEY_INPUT_DOWN}},
        {"stick, Fire and Slow at once",
         Bit(SDL_CONTROLLER_BUTTON_A) | Bit(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
         -1,
         1,
         {KEY_INPUT_DOWN, KEY_INPUT_LEFT, KEY_INPUT_Z, KEY_INPUT_LSHIFT}},
        {"a button without a game key", Bit(SDL_CONTROLLER_BUTTON_Y), 0, 0, {}},
    };
    for (const TouchCase& c : cases) {
        quivaline_touch_pad(c.buttons, c.x, c.y);
        // Reads within a frame agree: nothing changes before the next pump.
        EXPECT_TRUE(HeldKeys().empty()) << c.what;
        ASSERT_EQ(ProcessMessage(), 0);
        EXPECT_EQ(HeldKeys(), c.keys) << c.what;
        ASSERT_EQ(ProcessMessage(), 0);
        EXPECT_EQ(HeldKeys(), c.keys) << c.what << ", held on";
        quivaline_touch_pad(0, 0, 0);
        ASSERT_EQ(ProcessMessage(), 0);
        EXPECT_TRUE(HeldKeys().empty()) << c.what << " released";
    }
}

TEST_F(TouchPad, AGameStartedAgainHoldsNothingThePageHeldBefore) {
    quivaline_touch_pad(Bit(SDL_CONTROLLER_BUTTON_A), 1, 0);
    DxLib_End();
    Start();
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_TRUE(HeldKeys().empty());
}

}  // namespace
