// The window, the renderer and the message pump: set-up, shutdown, present and
// clear. Runs on the game's one thread; SDL wants its video calls there anyway.
#include <chrono>
#include <cstdint>

#include "platform/common/random.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool closed = false;
    bool windowed = true;
    bool logToFile = false;
    bool alwaysRun = false;
    int drawScreen = DX_SCREEN_BACK;
    char title[128] = "Quivaline";
    char lastError[256] = "";
};

WindowState& Window() {
    static WindowState state;
    return state;
}

// The reason the entry point prints when the window cannot be had; SDL's own text
// ("x11 not available") is the useful part.
void RememberError(const char* what, const char* hint = "") {
    SDL_snprintf(Window().lastError, sizeof Window().lastError, "%s%s%s", what, SDL_GetError(),
                 hint);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Left to itself, SDL ends its search for a display at the offscreen and dummy
// drivers, and the game would run on invisible, with no window to close it by.
// Unless the player names a driver in SDL_VIDEODRIVER, only drivers that show
// something are offered; Wayland only when a compositor is announced, because
// probing for one makes libwayland print its own complaint beside ours.
bool OfferVisibleVideoDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return true;
    char drivers[256] = "";
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (SDL_strcmp(name, "offscreen") == 0 || SDL_strcmp(name, "dummy") == 0 ||
            SDL_strcmp(name, "evdev") == 0) {
            continue;
        }
        if (SDL_strcmp(name, "wayland") == 0 && !IsSet("WAYLAND_DISPLAY")) continue;
        if (drivers[0] != '\0') SDL_strlcat(drivers, ",", sizeof drivers);
        SDL_strlcat(drivers, name, sizeof drivers);
    }
    if (drivers[0] == '\0') return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    return true;
}

// Accelerated first; a machine without a GPU driver (a server, Xvfb without GLX)
// still gets a picture from the software renderer.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
}

std::uint64_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           SDL_GetPerformanceCounter();
}

}  // namespace

namespace sdlkit {

SDL_Renderer* Renderer() { return Window().renderer; }

}  // namespace sdlkit

// We never write a log file, so there is nothing to switch off; the flag is kept
// only so the call succeeds.
int SetOutApplicationLogValidFlag(int flag) {
    Window().logToFile = flag != FALSE;
    return 0;
}

int SetMainWindowText(const char* text) {
    WindowState& state = Window();
    SDL_strlcpy(state.title, text != nullptr ? text : "", sizeof state.title);
    if (state.window != nullptr) SDL_SetWindowTitle(state.window, state.title);
    return 0;
}

int ChangeWindowMode(int windowed) {
    Window().windowed = windowed != FALSE;
    return 0;
}

int DxLib_Init() {
    WindowState& state = Window();
    if (state.renderer != nullptr) return 0;
    state.lastError[0] = '\0';
    state.closed = false;

    // Thousands of sprites a frame only stay cheap if SDL merges our geometry calls
    // into few GPU submissions.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (!OfferVisibleVideoDrivers()) {
        SDL_strlcpy(state.lastError, "SDL has no video driver that shows a window",
                    sizeof state.lastError);
        return -1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const bool noDisplay = !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
        RememberError("", noDisplay ? " (neither DISPLAY nor WAYLAND_DISPLAY is set)" : "");
        SDL_Quit();
        return -1;
    }
    const Uint32 flags =
        SDL_WINDOW_SHOWN | (state.windowed ? 0u : Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    state.window = SDL_CreateWindow(state.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kScreenWidth, kScreenHeight, flags);
    if (state.window == nullptr) {
        RememberError("");
        SDL_Quit();
        return -1;
    }
    state.renderer = CreateRenderer(state.window);
    if (state.renderer == nullptr) {
        RememberError("no renderer: ");
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        SDL_Quit();
        return -1;
    }
    // The game draws in 640x480 pixels whatever size the window ends up (full
    // screen, or a window the player resized): SDL scales and letterboxes.
    SDL_RenderSetLogicalSize(state.renderer, kScreenWidth, kScreenHeight);
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);

    kit::SeedRandom(ClockSeed());
    sdlkit::LoadGlyphs();
    return 0;
}

const char* DxLib_LastError() { return Window().lastError; }

int DxLib_End() {
    WindowState& state = Window();
    sdlkit::DiscardBatch();
    sdlkit::ForgetGlyphs();
    sdlkit::ClearPictures();
    if (state.renderer != nullptr) SDL_DestroyRenderer(state.renderer);
    if (state.window != nullptr) SDL_DestroyWindow(state.window);
    state.renderer = nullptr;
    state.window = nullptr;
    SDL_Quit();
    return 0;
}

// SDL never pauses a program whose window lost focus, so running on in the
// background needs nothing more than remembering the wish.
int SetAlwaysRunFlag(int flag) {
    Window().alwaysRun = flag != FALSE;
    return 0;
}

// Drawing always goes to the renderer's back buffer; only that screen exists.
int SetDrawScreen(int screen) {
    Window().drawScreen = screen;
    return 0;
}

// Once per frame, before the game reads the keys: the keyboard state that
// CheckHitKey reads is only updated by pumping events.
int ProcessMessage() {
    WindowState& state = Window();
    if (state.window == nullptr) return -1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) state.closed = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
            state.closed = true;
        }
    }
    return state.closed ? -1 : 0;
}

int ScreenFlip() {
    WindowState& state = Window();
    if (state.renderer == nullptr) return -1;
    sdlkit::FlushBatch();
    SDL_RenderPresent(state.renderer);
    return 0;
}

// SDL leaves the back buffer undefined after a present, and the game clears it
// right after every flip, so this is the only thing that makes a frame start black.
int ClearDrawScreen(const void*) {
    WindowState& state = Window();
    if (state.renderer == nullptr) return -1;
    sdlkit::DiscardBatch();
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    return 0;
}
