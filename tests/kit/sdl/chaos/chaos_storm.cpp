/*
 * Plays a desktop and a player against the game from one seeded random stream. Before a pass,
 * StormBeforePass may fire an event or two, then places the keys the soak wants held on the
 * keyboard or the first pad. Storm records what the backend should now show: full screen or not,
 * which keys are held, who has the focus. The checks read that record after the pass, so a
 * function that sends input must update it too. EndStormPass clears the one-pass flags and has to
 * come after those checks. SettleDesktop undoes the storm's changes before a memory measurement.
 */
#include "tests/kit/sdl/chaos/chaos_storm.h"

#include <algorithm>
#include <iterator>

#include "tests/kit/sdl/sdl_events.h"
#include "tests/kit/sdl/virtual_pad.h"
#include "tools/sim/sim_soak.h"

// Indexed by StormKind, in the same order as the counts printed beside them. A kind added without
// its name here would still compile and leave a null pointer at the end.
const char* const kStormKindNames[kStormKinds] = {
    "resize",
    "resize below the minimum",
    "resize beyond the screen",
    "maximise",
    "minimise",
    "restore",
    "F11",
    "Alt+Enter",
    "full screen twice in a pass",
    "focus lost",
    "focus gained",
    "pad attached",
    "pad detached",
    "keys on a pad",
    "keys on the keyboard",
    "other keys",
};

namespace {

// Gives 0 to n - 1. With n zero or negative it gives 0 and takes nothing from the stream, so later
// draws do not shift.
int Below(Storm& storm, int n) {
    return n <= 0 ? 0 : int(NextSoakRandom(storm.rng) % std::uint64_t(n));
}

// Where a player's fingers go for each game key (the order of kGameKeys).
constexpr SDL_Scancode kKeyScancodes[] = {
    SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT,
    SDL_SCANCODE_Z,  SDL_SCANCODE_X,    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_ESCAPE,
};
constexpr SDL_GameControllerButton kKeyButtons[] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
};
// Only the lengths are checked. An entry out of order still compiles and presses the wrong key, as
// bit k of a key mask picks entry k of both tables.
static_assert(std::size(kKeyScancodes) == kGameKeyCount && std::size(kKeyButtons) == kGameKeyCount);
// With the stick in use, these keys come from it and the trigger, not buttons.
constexpr unsigned kOnStickAndTrigger = kUpBit | kDownBit | kLeftBit | kRightBit | kShiftBit;

// Keys the game does not read; Return without Alt must not switch the screen.
constexpr SDL_Scancode kOtherScancodes[] = {
    SDL_SCANCODE_A,  SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_TAB,
    SDL_SCANCODE_F1, SDL_SCANCODE_RCTRL, SDL_SCANCODE_F10,    SDL_SCANCODE_KP_8};

// SDL has no public call that presses a key: every video driver reports one by
// setting SDL's key array and queueing the event, and so does the storm.
void SetKey(const Storm& storm, SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
    // SDL hands out a read-only view of its own array, so writing through it changes what later
    // state reads see at once, before the queued event is handled.
    Uint8* keys = const_cast<Uint8*>(SDL_GetKeyboardState(nullptr));
    keys[code] = down ? 1 : 0;
    PushKey(storm.window, code, down, mod);
}

// Sends events only for keys that differ from what is already held. Going from bits 0011 to 0110
// releases key 0, presses key 2 and leaves key 1 alone, so a key held over many passes is pressed
// once.
void HoldOnKeyboard(Storm& storm, unsigned bits) {
    for (int k = 0; k < kGameKeyCount; ++k) {
        const bool want = (bits >> k) & 1u, held = (storm.keyboardHeld >> k) & 1u;
        if (want != held) SetKey(storm, kKeyScancodes[k], want);
    }
    // Stored after the loop, which compares against the old value.
    storm.keyboardHeld = bits;
}

// Writes the pad's whole state on every call, unlike the keyboard. With the stick in use, Up, Left
// and Shift become y -32768, x -32768 and a full left trigger, while their buttons are released.
// If opposite directions are held, everything falls back to buttons, Shift included.
void HoldOnPad(StormPad& pad, unsigned bits) {
    if (pad.joystick == nullptr) return;
    // The stick stands for a direction only when it can: not left and right at once.
    const bool stick = pad.stickForDirections &&
                       (bits & (kLeftBit | kRightBit)) != (kLeftBit | kRightBit) &&
                       (bits & (kUpBit | kDownBit)) != (kUpBit | kDownBit);
    for (int k = 0; k < kGameKeyCount; ++k) {
        bool down = (bits >> k) & 1u;
        if (stick && ((1u << k) & kOnStickAndTrigger)) down = false;
        SDL_JoystickSetVirtualButton(pad.joystick, kKeyButtons[k],
                                     down ? SDL_PRESSED : SDL_RELEASED);
    }
    // The stick rests at 0, the middle of its range. Positive y points down, so Down gives 32767.
    const Sint16 x = !stick ? 0 : (bits & kRightBit) ? 32767 : (bits & kLeftBit) ? -32768 : 0;
    const Sint16 y = !stick ? 0 : (bits & kDownBit) ? 32767 : (bits & kUpBit) ? -32768 : 0;
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
    // With the stick in use, Shift comes from a trigger pulled all the way.
    const bool trigger = stick && (bits & kShiftBit) != 0;
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                               trigger ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                               SDL_JOYSTICK_AXIS_MIN);
    pad.held = bits;
}

// Fills the first free slot, so a pad plugged in after the first one left becomes the first again.
// Returns false when every slot is taken or SDL refuses, and RunEvent then does not count the
// event.
bool AttachPad(Storm& storm) {
    for (StormPad& pad : storm.pads) {
        if (pad.joystick != nullptr) continue;
        const int device = AttachVirtualPad("Chaos pad");
        if (device < 0) return false;
        pad.joystick = SDL_JoystickOpen(device);
        if (pad.joystick == nullptr) return false;
        pad.stickForDirections = Below(storm, 2) == 0;
        pad.arrivedThisPass = true;
        // Triggers rest at the bottom of their range, as on a real pad.
        HoldOnPad(pad, 0);
        return true;
    }
    return false;
}

// The slot must hold an open pad. The instance id is read before closing because it needs the
// handle, and the device is then looked up by that id, as device indices shift when pads come and
// go.
void DetachPad(StormPad& pad) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad.joystick);
    SDL_JoystickClose(pad.joystick);
    pad.joystick = nullptr;
    // Keys held on the pad leave with it; otherwise StormHeldKeys would go on expecting them.
    pad.held = 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

// Puts back the minimum that StartStorm read from the window. Does nothing unless a resize lowered
// it.
void RestoreMinimum(Storm& storm) {
    if (!storm.minimumLowered) return;
    SDL_SetWindowMinimumSize(storm.window, storm.minimumWidth, storm.minimumHeight);
    storm.minimumLowered = false;
}

SDL_Rect DisplayBounds(const Storm& storm) {
    // Of 100 rolls, 0 to 11 go below the minimum (0 to 3 straight to 1x1), 12 to 24 beyond the
    // screen, and the rest between the minimum and the screen's size.
    SDL_Rect bounds{0, 0, 640, 480};
    const int display = SDL_GetWindowDisplayIndex(storm.window);
    if (display >= 0) SDL_GetDisplayBounds(display, &bounds);
    return bounds;
}

// A desktop that ignores the window's minimum (X11 without a window manager,
// tiling desktops) may hand it any size down to a single pixel.
StormKind Resize(Storm& storm) {
    const SDL_Rect screen = DisplayBounds(storm);
    const int roll = Below(storm, 100);
    int w = 0, h = 0;
    StormKind kind = kResize;
    if (roll < 12) {
        kind = kResizeBelowMinimum;
        w = roll < 4 ? 1 : 1 + Below(storm, storm.minimumWidth);
        h = roll < 4 ? 1 : 1 + Below(storm, storm.minimumHeight);
        // Lowered before the size is set, since SDL raises a requested size to the window's
        // minimum.
        SDL_SetWindowMinimumSize(storm.window, 1, 1);
        storm.minimumLowered = true;
    } else if (roll < 25) {
        kind = kResizeBeyondScreen;
        // On a screen 1920 wide this gives 1921 to 2880.
        w = screen.w + 1 + Below(storm, screen.w / 2);
        h = screen.h + 1 + Below(storm, screen.h / 2);
        RestoreMinimum(storm);
    } else {
        RestoreMinimum(storm);
        // Both ends are included. On a screen smaller than the minimum, the max leaves one choice,
        // the minimum itself.
        w = storm.minimumWidth + Below(storm, std::max(1, screen.w - storm.minimumWidth + 1));
        h = storm.minimumHeight + Below(storm, std::max(1, screen.h - storm.minimumHeight + 1));
    }
    SDL_SetWindowSize(storm.window, w, h);
    return kind;
}

void LoseFocus(Storm& storm) {
    // The player's hands leave the game's keys with the focus; a desktop that
    // takes the focus sends no key releases to the window that lost it.
    HoldOnKeyboard(storm, 0);
    // While this is false StormBeforePass presses nothing on the keyboard. focusLostNow lasts for
    // this pass alone and lets CheckPass accept an Escape the storm did not press.
    storm.focused = false;
    storm.focusLostNow = true;
    if (storm.realDesktop) {
        SDL_RaiseWindow(storm.thief);
        SDL_SetWindowInputFocus(storm.thief);
    } else {
        // What SDL does itself when a driver reports the focus gone.
        SDL_ResetKeyboard();
        PushWindowEvent(storm.window, SDL_WINDOWEVENT_FOCUS_LOST);
    }
}

void GainFocus(Storm& storm) {
    storm.focused = true;
    if (storm.realDesktop) {
        SDL_RaiseWindow(storm.window);
        SDL_SetWindowInputFocus(storm.window);
    } else {
        PushWindowEvent(storm.window, SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

// Press and release both come before the game's pass, so the key array already reads released by
// then and only the queued events carry the toggle. storm.fullscreen is the expectation CheckPass
// compares with the window.
void ToggleByF11(Storm& storm) {
    SetKey(storm, SDL_SCANCODE_F11, true);
    SetKey(storm, SDL_SCANCODE_F11, false);
    storm.fullscreen = !storm.fullscreen;
}

void ToggleByAltEnter(Storm& storm) {
    // Alt goes down before Return and up after it, and both Return events carry the modifier.
    SetKey(storm, SDL_SCANCODE_LALT, true, KMOD_LALT);
    SetKey(storm, SDL_SCANCODE_RETURN, true, KMOD_LALT);
    SetKey(storm, SDL_SCANCODE_RETURN, false, KMOD_LALT);
    SetKey(storm, SDL_SCANCODE_LALT, false);
    storm.fullscreen = !storm.fullscreen;
}

struct Weighted {
    StormKind kind;
    int weight;
};

// The weights add up to 84, so a resize comes 16 times in 84. The two special resizes are missing
// because Resize chooses them itself.
constexpr Weighted kEventWeights[] = {
    {kResize, 16},        {kMaximise, 5},           {kMinimise, 4},        {kRestore, 6},
    {kFullscreenF11, 5},  {kFullscreenAltEnter, 5}, {kFullscreenTwice, 3}, {kFocusLost, 5},
    {kFocusGained, 6},    {kPadAttached, 5},        {kPadDetached, 4},     {kKeysToPad, 6},
    {kKeysToKeyboard, 6}, {kOtherKeys, 8},
};

// Walks the table, taking off each weight passed. A roll of 18 fails against 16, leaves 2, and 2
// is under 5, so it picks kMaximise.
StormKind PickEvent(Storm& storm) {
    int total = 0;
    for (const Weighted& w : kEventWeights) total += w.weight;
    int roll = Below(storm, total);
    for (const Weighted& w : kEventWeights) {
        if (roll < w.weight) return w.kind;
        roll -= w.weight;
    }
    return kResize;
}

// Leaving by return means nothing happened and the event is not counted; break counts it.
// CoveredEverything relies on that difference. sizeChanged makes the coming pass draw, so the
// picture is checked after the change.
void RunEvent(Storm& storm, StormKind kind) {
    switch (kind) {
        case kResize:
        case kResizeBelowMinimum:
        case kResizeBeyondScreen:
            // Resize reports which of the three kinds it made, so the count goes to that one.
            kind = Resize(storm);
            storm.sizeChanged = true;
            break;
        case kMaximise: {
            RestoreMinimum(storm);
            SDL_MaximizeWindow(storm.window);
            // Without a real desktop nobody answers the request, so the storm sets the screen's
            // size and reports the event itself.
            if (!storm.realDesktop) {
                const SDL_Rect screen = DisplayBounds(storm);
                SDL_SetWindowSize(storm.window, screen.w, screen.h);
                PushWindowEvent(storm.window, SDL_WINDOWEVENT_MAXIMIZED);
            }
            storm.sizeChanged = true;
            break;
        }
        case kMinimise:
            SDL_MinimizeWindow(storm.window);
            if (!storm.realDesktop) PushWindowEvent(storm.window, SDL_WINDOWEVENT_MINIMIZED);
            if (storm.focused) LoseFocus(storm);
            // The game may take a minimised window for a lost focus either way.
            storm.focusLostNow = true;
            break;
        case kRestore:
            SDL_RestoreWindow(storm.window);
            if (!storm.realDesktop) PushWindowEvent(storm.window, SDL_WINDOWEVENT_RESTORED);
            storm.sizeChanged = true;
            break;
        case kFullscreenF11:
            ToggleByF11(storm);
            storm.sizeChanged = true;
            break;
        case kFullscreenAltEnter:
            ToggleByAltEnter(storm);
            storm.sizeChanged = true;
            break;
        case kFullscreenTwice:
            // Two toggles cancel out, so the expected state ends where it began, whichever keys
            // are drawn.
            Below(storm, 2) == 0 ? ToggleByF11(storm) : ToggleByAltEnter(storm);
            Below(storm, 2) == 0 ? ToggleByF11(storm) : ToggleByAltEnter(storm);
            storm.sizeChanged = true;
            break;
        case kFocusLost:
            if (!storm.focused) return;
            LoseFocus(storm);
            break;
        case kFocusGained:
            if (storm.focused) return;
            // The window may have lost its focus by being minimised, so it is restored first.
            // kRestore alone does not give the focus back.
            SDL_RestoreWindow(storm.window);
            if (!storm.realDesktop) PushWindowEvent(storm.window, SDL_WINDOWEVENT_RESTORED);
            GainFocus(storm);
            storm.sizeChanged = true;
            break;
        case kPadAttached:
            if (!AttachPad(storm)) return;
            break;
        case kPadDetached: {
            StormPad& pad = storm.pads[Below(storm, kStormPads)];
            if (pad.joystick == nullptr) return;
            DetachPad(pad);
            break;
        }
        case kKeysToPad:
            // Only records the choice; StormBeforePass moves the keys in this same pass, and keeps
            // them on the keyboard while there is no first pad.
            storm.keysOnPad = true;
            break;
        case kKeysToKeyboard:
            storm.keysOnPad = false;
            break;
        case kOtherKeys: {
            const SDL_Scancode code =
                kOtherScancodes[Below(storm, int(std::size(kOtherScancodes)))];
            SetKey(storm, code, true);
            SetKey(storm, code, false);
            break;
        }
        case kStormKinds:
            return;
    }
    ++storm.counts[kind];
}

}  // namespace

void StartStorm(Storm& storm, std::uint64_t seed, SDL_Window* window, bool realDesktop) {
    // Mixed with a constant so that the storm's stream differs from the soak's, though both follow
    // from one seed.
    storm.rng = seed ^ 0xC4A05C4A05C4A05Cull;
    storm.window = window;
    storm.realDesktop = realDesktop;
    SDL_GetWindowMinimumSize(window, &storm.minimumWidth, &storm.minimumHeight);
    if (realDesktop) {
        storm.thief = SDL_CreateWindow("Chaos focus thief", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
    }
}

// Needs the game's window still open, because releasing keys queues events for it; main therefore
// calls this before EndSession.
void EndStorm(Storm& storm) {
    for (StormPad& pad : storm.pads)
        if (pad.joystick != nullptr) DetachPad(pad);
    HoldOnKeyboard(storm, 0);
    if (storm.thief != nullptr) SDL_DestroyWindow(storm.thief);
    storm.thief = nullptr;
}

void StormBeforePass(Storm& storm, unsigned soakKeys) {
    // Events come 1 to 8 passes apart, and one time in eight a second joins the first. They run
    // before the keys are placed, so the keys follow the focus and pads as the events left them.
    if (--storm.passesToNextEvent <= 0) {
        storm.passesToNextEvent = 1 + Below(storm, 8);
        RunEvent(storm, PickEvent(storm));
        if (Below(storm, 8) == 0) RunEvent(storm, PickEvent(storm));
    }
    StormPad& first = storm.pads[0];
    // SDL takes a new pad's first reading of each axis for where it rests, so a
    // trigger already pulled as the pad arrives counts only once it moves; the
    // player's hands take a pass to find a pad just plugged in.
    const bool onPad = storm.keysOnPad && first.joystick != nullptr && !first.arrivedThisPass;
    // Keys typed while another window has the focus go to that window.
    HoldOnKeyboard(storm, !onPad && storm.focused ? soakKeys : 0u);
    // The device not in use gets 0, which releases its keys when the hands move. A pad keeps its
    // keys without the focus, unlike the keyboard.
    if (first.joystick != nullptr) HoldOnPad(first, onPad ? soakKeys : 0u);
}

void EndStormPass(Storm& storm) {
    storm.sizeChanged = false;
    storm.focusLostNow = false;
    for (StormPad& pad : storm.pads) pad.arrivedThisPass = false;
}

// The order matters: the minimum returns before the size is set. The F11 events wait for a game
// pass, so the window may settle only some passes later, and CheckMemory waits for it. Pads are
// all detached so that measurements compare without them.
void SettleDesktop(Storm& storm) {
    if (storm.fullscreen) ToggleByF11(storm);
    RestoreMinimum(storm);
    SDL_RestoreWindow(storm.window);
    if (!storm.realDesktop) PushWindowEvent(storm.window, SDL_WINDOWEVENT_RESTORED);
    SDL_SetWindowSize(storm.window, 640, 480);
    if (!storm.focused) GainFocus(storm);
    for (StormPad& pad : storm.pads)
        if (pad.joystick != nullptr) DetachPad(pad);
    HoldOnKeyboard(storm, 0);
    storm.sizeChanged = true;
}

void PressCloseButton(const Storm& storm) { PushWindowEvent(storm.window, SDL_WINDOWEVENT_CLOSE); }

// A key held on several devices counts once, and reads held until the last of them lets go.
unsigned StormHeldKeys(const Storm& storm) {
    unsigned held = storm.keyboardHeld;
    for (const StormPad& pad : storm.pads) held |= pad.held;
    return held;
}
