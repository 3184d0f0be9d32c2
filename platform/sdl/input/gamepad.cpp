// Gamepads. SDL's game-controller layer knows where A, B, Start and the d-pad sit
// on hundreds of pads, so one table maps them all onto the game's keys, and the
// game never learns a pad exists: it asks CheckHitKey as always. The web page's
// touch controls are read here too, as one more pad (touch_pad.cpp). Pads can come
// and go at any time; nothing here allocates after a pad is opened.
#include "platform/sdl/input/gamepad.h"

#include <cmath>

#include "platform/kit.h"
#include "platform/sdl/input/craft_place.h"
#include "platform/sdl/input/keys.h"
#include "platform/sdl/input/touch_drag.h"
#include "platform/sdl/input/touch_pad.h"
// Made from platform/shared_numbers.txt when CMake configures; it also holds the
// touch controls' button numbers to SDL's, which the table below reads them as.
#include "shared_numbers.h"

namespace {

// More pads than players is still harmless: any of them steers the one craft.
constexpr int kMaxPads = 8;
// The stick counts only beyond this share of its travel; the page's touch stick
// shows Slow held from the same share on.
constexpr double kStickDeadZone = shared_numbers::kStickDeadZone;
// Beyond the dead zone the stick reads as one of eight directions, 45 degrees
// each: a direction counts once its share of the stick's deflection reaches
// sin(22.5 degrees), so a push a little off the horizontal still moves straight.
constexpr double kDirectionShare = 0.38268343236508978;
// Triggers rest at 0 and reach 32767; a quarter pull is a deliberate one.
constexpr Sint16 kTriggerPull = 32767 / 4;

struct ButtonBinding {
    SDL_GameControllerButton button;
    int keyCode;
};

constexpr ButtonBinding kButtonBindings[] = {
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

constexpr SDL_GameControllerAxis kShiftTriggers[] = {SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                                                     SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

struct Pads {
    bool started = false;
    SDL_GameController* open[kMaxPads] = {};
};

Pads& ThePads() {
    static Pads pads;
    return pads;
}

SDL_JoystickID InstanceOf(SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

bool IsOpen(const Pads& pads, SDL_JoystickID instance) {
    for (SDL_GameController* slot : pads.open)
        if (slot != nullptr && InstanceOf(slot) == instance) return true;
    return false;
}

// Gives the pad the first free slot unless it holds one already: OpenNewPads
// offers every pad in the list, and SDL announces pads present at start-up with
// the same event as a new one. Beyond kMaxPads a pad is left closed.
void OpenPad(Pads& pads, int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (IsOpen(pads, SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
    for (SDL_GameController*& slot : pads.open) {
        if (slot != nullptr) continue;
        slot = SDL_GameControllerOpen(deviceIndex);
        return;
    }
}

// SDL names an arriving pad by its place in the device list at the moment it
// arrived, and when another pad leaves before that announcement is handled, SDL
// may drop the announcement altogether: the new pad would never be read. So every
// arrival and every departure opens whatever pads in the list are not open yet.
void OpenNewPads(Pads& pads) {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        OpenPad(pads, device);
    }
}

void ClosePad(Pads& pads, SDL_JoystickID instance) {
    for (SDL_GameController*& slot : pads.open) {
        if (slot != nullptr && InstanceOf(slot) == instance) {
            SDL_GameControllerClose(slot);
            slot = nullptr;
        }
    }
}

double StickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const double value = SDL_GameControllerGetAxis(pad, axis) / 32767.0;
    return value < -1.0 ? -1.0 : value;
}

// x and y from -1 to 1, down positive.
void ReadStick(double x, double y) {
    const double length = std::hypot(x, y);
    if (length < kStickDeadZone) return;
    const double least = kDirectionShare * length;
    if (x >= least) sdlkit::HoldForThisPass(KEY_INPUT_RIGHT);
    if (x <= -least) sdlkit::HoldForThisPass(KEY_INPUT_LEFT);
    if (y >= least) sdlkit::HoldForThisPass(KEY_INPUT_DOWN);
    if (y <= -least) sdlkit::HoldForThisPass(KEY_INPUT_UP);
}

// The page's touch controls, through the same table and stick as the pads; a
// drag steers the craft in play (touch_drag.cpp) and reads as the stick in menus.
void ReadTouchPad() {
    const sdlkit::TouchPad& touch = sdlkit::TouchPadState();
    for (const ButtonBinding& binding : kButtonBindings) {
        if ((touch.buttons >> binding.button & 1u) != 0) sdlkit::HoldForThisPass(binding.keyCode);
    }
    ReadStick(touch.x, touch.y);
    const sdlkit::Swipe swipe = sdlkit::SteerByTouch();
    ReadStick(swipe.x, swipe.y);
}

}  // namespace

namespace sdlkit {

void OpenGamepads() {
    Pads& pads = ThePads();
    if (pads.started) return;
    pads.started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void CloseGamepads() {
    Pads& pads = ThePads();
    for (SDL_GameController*& slot : pads.open) {
        if (slot != nullptr) SDL_GameControllerClose(slot);
        slot = nullptr;
    }
    if (pads.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads.started = false;
    ReleaseTouchPad();
    ReleaseTouchDrag();
    ForgetCraftPlace();
}

void HandleGamepadEvent(const SDL_Event& event) {
    Pads& pads = ThePads();
    if (!pads.started) return;
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) ClosePad(pads, event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
        OpenNewPads(pads);
    }
}

void ReadGamepads() {
    Pads& pads = ThePads();
    for (SDL_GameController* pad : pads.open) {
        if (pad == nullptr) continue;
        for (const ButtonBinding& binding : kButtonBindings) {
            if (SDL_GameControllerGetButton(pad, binding.button) != 0) {
                sdlkit::HoldForThisPass(binding.keyCode);
            }
        }
        for (SDL_GameControllerAxis trigger : kShiftTriggers) {
            if (SDL_GameControllerGetAxis(pad, trigger) >= kTriggerPull) {
                sdlkit::HoldForThisPass(KEY_INPUT_LSHIFT);
            }
        }
        ReadStick(StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                  StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    }
    ReadTouchPad();
}

}  // namespace sdlkit
