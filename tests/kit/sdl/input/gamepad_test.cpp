// Pads drive the game through CheckHitKey exactly as the keys do. SDL's virtual
// joystick stands in for the hardware: it is announced, read and unplugged
// through the same game-controller layer as a real pad.
#include <initializer_list>
#include <vector>

#include "tests/kit/sdl/held_keys.h"
#include "tests/kit/sdl/sdl_fixture.h"
#include "tests/kit/sdl/virtual_pad.h"

namespace {

class Gamepad : public SdlBackend {
protected:
    // Plugs a pad in and lets the game see it arrive.
    SDL_Joystick* PlugIn() {
        const int device = AttachVirtualPad("Virtual test pad");
        EXPECT_GE(device, 0) << SDL_GetError();
        SDL_Joystick* pad = SDL_JoystickOpen(device);
        EXPECT_NE(pad, nullptr) << SDL_GetError();
        // Triggers rest at the bottom of their range, not in the middle.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        Frame();
        return pad;
    }
    void Unplug(SDL_Joystick* pad, bool frame = true) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        if (frame) Frame();
    }
    // One game frame's message pump, where pad input is taken in.
    static void Frame() { ASSERT_EQ(ProcessMessage(), 0); }
};

struct ButtonCase {
    SDL_GameControllerButton button;
    int key;
};

TEST_F(Gamepad, EachButtonHoldsItsKeyWhileHeldAndNothingElse) {
    const ButtonCase cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_INPUT_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_INPUT_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_INPUT_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_INPUT_RIGHT},
        {SDL_CONTROLLER_BUTTON_A, KEY_INPUT_Z},
        {SDL_CONTROLLER_BUTTON_B, KEY_INPUT_X},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KEY_INPUT_LSHIFT},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KEY_INPUT_LSHIFT},
        {SDL_CONTROLLER_BUTTON_START, KEY_INPUT_ESCAPE},
    };
    SDL_Joystick* pad = PlugIn();
    EXPECT_TRUE(HeldKeys().empty());
    for (const ButtonCase& c : cases) {
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_PRESSED);
        // Not before the next frame's pump: reads within a frame agree.
        EXPECT_TRUE(HeldKeys().empty()) << "button " << c.button;
        Frame();
        EXPECT_EQ(HeldKeys(), std::vector<int>{c.key}) << "button " << c.button;
        Frame();
        EXPECT_EQ(HeldKeys(), std::vector<int>{c.key}) << "button " << c.button << ", held on";
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_RELEASED);
        Frame();
        EXPECT_TRUE(HeldKeys().empty()) << "button " << c.button << " released";
    }
}

TEST_F(Gamepad, ButtonsWithoutAGameKeyHoldNothing) {
    SDL_Joystick* pad = PlugIn();
    for (SDL_GameControllerButton button :
         {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_BACK,
          SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_LEFTSTICK}) {
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
    }
    Frame();
    EXPECT_TRUE(HeldKeys().empty());
}

struct StickCase {
    Sint16 x, y;  // SDL's axes: right and down are positive
    std::vector<int> keys;
};

TEST_F(Gamepad, LeftStickPointsOneOfEightDirectionsOutsideItsDeadZone) {
    const StickCase cases[] = {
        {0, 0, {}},
        {6000, -5000, {}},  // resting a little off centre
        {32767, 0, {KEY_INPUT_RIGHT}},
        {-32768, 0, {KEY_INPUT_LEFT}},
        {0, 32767, {KEY_INPUT_DOWN}},
        {0, -32768, {KEY_INPUT_UP}},
        {12000, 0, {KEY_INPUT_RIGHT}},     // a gentle push still moves
        {30000, 7000, {KEY_INPUT_RIGHT}},  // 13 degrees off: still straight
        {23000, 23000, {KEY_INPUT_DOWN, KEY_INPUT_RIGHT}},
        {-20000, -15000, {KEY_INPUT_UP, KEY_INPUT_LEFT}},  // 37 degrees: a diagonal
    };
    SDL_Joystick* pad = PlugIn();
    for (const StickCase& c : cases) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.x);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.y);
        Frame();
        EXPECT_EQ(HeldKeys(), c.keys) << "stick at " << c.x << ", " << c.y;
    }
}

TEST_F(Gamepad, RightStickMovesNothing) {
    SDL_Joystick* pad = PlugIn();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    Frame();
    EXPECT_TRUE(HeldKeys().empty());
}

TEST_F(Gamepad, EitherTriggerPulledPastAQuarterHoldsShift) {
    struct TriggerCase {
        SDL_GameControllerAxis trigger;
        Sint16 raw;  // the virtual pad's full range: -32768 at rest
        bool shift;
    };
    const TriggerCase cases[] = {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, true},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, true},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, true},       // half way
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -26000, false},  // a tenth: a resting finger
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768, false},
    };
    SDL_Joystick* pad = PlugIn();
    for (const TriggerCase& c : cases) {
        SDL_JoystickSetVirtualAxis(pad, c.trigger, c.raw);
        Frame();
        EXPECT_EQ(CheckHitKey(KEY_INPUT_LSHIFT), c.shift ? 1 : 0)
            << "trigger " << c.trigger << " at " << c.raw;
        EXPECT_EQ(HeldKeys().size(), c.shift ? 1u : 0u);
        SDL_JoystickSetVirtualAxis(pad, c.trigger, SDL_JOYSTICK_AXIS_MIN);
    }
}

TEST_F(Gamepad, UnpluggingAPadReleasesWhatItHeldAndAPadPluggedInLaterWorks) {
    SDL_Joystick* first = PlugIn();
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Frame();
    ASSERT_EQ(CheckHitKey(KEY_INPUT_Z), 1);
    Unplug(first);
    EXPECT_TRUE(HeldKeys().empty());

    SDL_Joystick* second = PlugIn();
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    Frame();
    EXPECT_EQ(HeldKeys(), std::vector<int>{KEY_INPUT_X});
}

// Between two frames a pad may come and another go, in either order; SDL names a
// new pad by its place in the list of devices at the moment it arrived, and the
// pad that goes first may have moved it.
TEST_F(Gamepad, PadsComingAndGoingWithinOneFrameAreAllSeen) {
    for (bool unplugFirst : {false, true}) {
        SDL_Joystick* leaving = PlugIn();
        SDL_Joystick* staying = PlugIn();
        if (unplugFirst) Unplug(leaving, false);
        const int device = AttachVirtualPad("Virtual test pad");
        ASSERT_GE(device, 0) << SDL_GetError();
        SDL_Joystick* arriving = SDL_JoystickOpen(device);
        ASSERT_NE(arriving, nullptr) << SDL_GetError();
        SDL_JoystickSetVirtualAxis(arriving, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                   SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(arriving, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   SDL_JOYSTICK_AXIS_MIN);
        if (!unplugFirst) Unplug(leaving, false);
        SDL_JoystickSetVirtualButton(arriving, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
        SDL_JoystickSetVirtualButton(staying, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        Frame();
        EXPECT_EQ(HeldKeys(), (std::vector<int>{KEY_INPUT_Z, KEY_INPUT_X}))
            << (unplugFirst ? "unplugged, then plugged in" : "plugged in, then unplugged");
        Unplug(staying);
        Unplug(arriving);
        EXPECT_TRUE(HeldKeys().empty());
    }
}

TEST_F(Gamepad, TwoPadsAddUp) {
    SDL_Joystick* one = PlugIn();
    SDL_Joystick* two = PlugIn();
    SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(two, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    Frame();
    EXPECT_EQ(HeldKeys(), (std::vector<int>{KEY_INPUT_LEFT, KEY_INPUT_Z}));
    Unplug(one);
    EXPECT_EQ(HeldKeys(), std::vector<int>{KEY_INPUT_LEFT});
}

TEST_F(Gamepad, APadPluggedInBeforeTheGameStartsIsUsed) {
    DxLib_End();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const int device = AttachVirtualPad("Virtual test pad");
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);

    Start();
    Frame();
    EXPECT_EQ(HeldKeys(), std::vector<int>{KEY_INPUT_ESCAPE});
}

TEST_F(Gamepad, NoPadHoldsNothingAfterTheGameEnds) {
    SDL_Joystick* pad = PlugIn();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    Frame();
    ASSERT_EQ(CheckHitKey(KEY_INPUT_Z), 1);
    DxLib_End();
    EXPECT_EQ(CheckHitKey(KEY_INPUT_Z), 0);
    Start();
}

}  // namespace
