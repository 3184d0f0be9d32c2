// The window's settings the game makes before and after DxLib_Init, and the
// device record itself. Runs on the game's one thread; SDL wants its video calls
// there anyway.
#include "platform/kit.h"
#include "platform/sdl/device/device_state.h"
#include "platform/sdl/testing.h"

namespace sdlkit {

DeviceState& Device() {
    static DeviceState state;
    return state;
}

void RememberError(const char* what, const char* hint) {
    SDL_snprintf(Device().lastError, sizeof Device().lastError, "%s%s%s", what, SDL_GetError(),
                 hint);
}

SDL_Window* MainWindow() { return Device().window; }

SDL_Renderer* MainRenderer() { return Device().renderer; }

}  // namespace sdlkit

// We never write a log file, so there is nothing to switch off; the flag is kept
// only so the call succeeds.
int SetOutApplicationLogValidFlag(int flag) {
    sdlkit::Device().logToFile = flag != FALSE;
    return 0;
}

int SetMainWindowText(const char* text) {
    sdlkit::DeviceState& state = sdlkit::Device();
    SDL_strlcpy(state.title, text != nullptr ? text : "", sizeof state.title);
    if (state.window != nullptr) SDL_SetWindowTitle(state.window, state.title);
    return 0;
}

int ChangeWindowMode(int windowed) {
    sdlkit::Device().windowed = windowed != FALSE;
    return 0;
}

const char* DxLib_LastError() { return sdlkit::Device().lastError; }

// SDL never pauses a program whose window lost focus, so running on in the
// background needs nothing more than remembering the wish.
int SetAlwaysRunFlag(int flag) {
    sdlkit::Device().alwaysRun = flag != FALSE;
    return 0;
}

// Drawing always goes to the renderer's back buffer; only that screen exists.
int SetDrawScreen(int screen) {
    sdlkit::Device().drawScreen = screen;
    return 0;
}
