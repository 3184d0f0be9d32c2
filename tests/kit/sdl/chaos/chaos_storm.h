// The desktop's side of the chaos run: a seeded storm of window, focus, full-screen,
// gamepad and key events thrown at the real SDL backend between passes of the
// game, and what the storm expects the backend to make of them.
//
// On a real desktop (X11 with a window manager) the window requests go to the
// window manager and the desktop sends its own events back. On SDL's dummy driver
// nothing answers a request, so the storm also queues the events a desktop would
// send (maximised, minimised, focus lost, ...).
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr int kStormPads = 2;

// What a storm event did, for the report and for the checks after the pass.
enum StormKind {
    kResize,
    kResizeBelowMinimum,
    kResizeBeyondScreen,
    kMaximise,
    kMinimise,
    kRestore,
    kFullscreenF11,
    kFullscreenAltEnter,
    kFullscreenTwice,
    kFocusLost,
    kFocusGained,
    kPadAttached,
    kPadDetached,
    kKeysToPad,
    kKeysToKeyboard,
    kOtherKeys,
    kStormKinds
};
extern const char* const kStormKindNames[kStormKinds];

struct StormPad {
    SDL_Joystick* joystick = nullptr;  // null: this slot has no pad plugged in
    unsigned held = 0;                 // soak key bits its buttons and stick hold
    bool stickForDirections = false;
    bool arrivedThisPass = false;
};

struct Storm {
    std::uint64_t rng = 0;
    bool realDesktop = false;
    SDL_Window* window = nullptr;
    // Real desktop only: a second window of ours that takes the focus away.
    SDL_Window* thief = nullptr;
    int minimumWidth = 0, minimumHeight = 0;
    bool minimumLowered = false;
    int passesToNextEvent = 0;

    StormPad pads[kStormPads];
    bool keysOnPad = false;     // the soak's keys go to the first pad, else the keyboard
    unsigned keyboardHeld = 0;  // soak key bits held on the keyboard
    bool focused = true;
    bool fullscreen = false;  // as the storm's F11 and Alt+Enter presses left it

    // Set by StormBeforePass or SettleDesktop for the checks after the next pass,
    // cleared by EndStormPass.
    bool sizeChanged = false;
    bool focusLostNow = false;  // the focus went, or the window was minimised
    long long counts[kStormKinds] = {};
};

// Seeds the storm for the game window; on a real desktop it also opens the
// window that steals the focus.
void StartStorm(Storm& storm, std::uint64_t seed, SDL_Window* window, bool realDesktop);
// Closes the storm's pads and window. The game must be shut down first or after,
// never between a pad's removal and the next pass.
void EndStorm(Storm& storm);

// Before a pass: every few passes one or two random desktop events, then the soak's
// keys for this pass held on the keyboard or a pad.
void StormBeforePass(Storm& storm, unsigned soakKeys);

// After a pass's checks, with or without a storm before it: forgets what the
// events before it did, so the next pass sees only its own.
void EndStormPass(Storm& storm);

// Back to a window of 640x480, in front and focused, no pad, no key: the state the
// memory checkpoints compare.
void SettleDesktop(Storm& storm);

// The window's close button, as the desktop reports it.
void PressCloseButton(const Storm& storm);

// Soak key bits the storm holds right now, on the keyboard and on every pad.
unsigned StormHeldKeys(const Storm& storm);
