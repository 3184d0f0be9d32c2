// Keys, the clock, random numbers and colours: the small reads the game makes
// every frame, and the sleep of the frame wait. None of them allocates, and only
// the sleep blocks.
#include <cstdint>

#include "platform/common/random.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct KeyBinding {
    int keyCode;
    SDL_Scancode scancode;
};

// Scancodes, not key symbols: the keys sit in the same place on every layout, so
// Z and X stay next to each other on an AZERTY keyboard too.
constexpr KeyBinding kKeyBindings[] = {
    {KEY_INPUT_ESCAPE, SDL_SCANCODE_ESCAPE}, {KEY_INPUT_LSHIFT, SDL_SCANCODE_LSHIFT},
    {KEY_INPUT_Z, SDL_SCANCODE_Z},           {KEY_INPUT_X, SDL_SCANCODE_X},
    {KEY_INPUT_UP, SDL_SCANCODE_UP},         {KEY_INPUT_LEFT, SDL_SCANCODE_LEFT},
    {KEY_INPUT_RIGHT, SDL_SCANCODE_RIGHT},   {KEY_INPUT_DOWN, SDL_SCANCODE_DOWN},
};

// Keys that read as held for the rest of this pass whatever the keyboard says
// now, by KEY_INPUT code: taps, the focus-loss Escape and the gamepads' buttons
// and sticks. Cleared at the start of every ProcessMessage.
bool heldThisPass[kit::kKeyCodes] = {};

}  // namespace

namespace sdlkit {

void StartKeyPass() {
    for (bool& held : heldThisPass) held = false;
}

void HoldForThisPass(int keyCode) {
    if (keyCode >= 0 && keyCode < kit::kKeyCodes) heldThisPass[keyCode] = true;
}

void NoteKeyDown(const SDL_KeyboardEvent& key) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.scancode == key.keysym.scancode) HoldForThisPass(binding.keyCode);
    }
}

}  // namespace sdlkit

// Reads the state as of the last ProcessMessage; SDL updates it only while
// pumping events, so all reads within one frame agree. A gamepad button held
// for the key counts the same as the key, so menus and play need nothing new.
int CheckHitKey(int keyCode) {
    if (keyCode >= 0 && keyCode < kit::kKeyCodes && heldThisPass[keyCode]) return 1;
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.keyCode != keyCode) continue;
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        return keys != nullptr && keys[binding.scancode] != 0 ? 1 : 0;
    }
    return 0;
}

namespace {

// 0: SDL's clock. Otherwise the stepped clock of UseSteppedClock.
int clockStep = 0;
std::uint32_t steppedNow = 0;

}  // namespace

namespace sdlkit {

void UseSteppedClock(int stepMs) {
    clockStep = stepMs > 0 ? stepMs : 0;
    steppedNow = 0;
}

}  // namespace sdlkit

// The game only subtracts two readings modulo 2^31, so dropping the top bits of
// SDL's 64-bit count is harmless.
int GetNowCount() {
    if (clockStep == 0) return int(SDL_GetTicks64() & 0x7FFFFFFFu);
    steppedNow += std::uint32_t(clockStep);
    return int(steppedNow & 0x7FFFFFFFu);
}

// On the stepped clock the sleep only moves the clock on, as the headless kit does.
int SleepMilliseconds(int ms) {
    if (ms <= 0) return 0;
    if (clockStep != 0) {
        steppedNow += std::uint32_t(ms);
    } else {
        SDL_Delay(Uint32(ms));
    }
    return 0;
}

int GetRand(int n) { return kit::NextRandom(n); }

unsigned GetColor(int r, int g, int b) {
    return (unsigned(r & 255) << 16) | (unsigned(g & 255) << 8) | unsigned(b & 255);
}
