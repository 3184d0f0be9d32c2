// Keys: which the game reads as held in this pass, from the keyboard, the pads and
// the window. None of it allocates.
#include "platform/sdl/input/keys.h"

#include "platform/kit.h"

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
