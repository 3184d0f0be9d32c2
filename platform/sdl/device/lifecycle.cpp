// The life of the window and the renderer: made by DxLib_Init, remade after the
// graphics device came back empty, ended by DxLib_End. Each is one run over the
// step lists below, which say the order in code: steps start in the order
// listed and stop in reverse, and a step that fails leaves nothing behind, so the
// steps already done are undone in reverse as well. Moving a step moves both.
#include <cstddef>

#include "platform/kit.h"
#include "platform/sdl/browser/graphics_loss.h"
#include "platform/sdl/device/device_state.h"
#include "platform/sdl/device/window.h"
#include "platform/sdl/input/gamepad.h"
#include "platform/sdl/input/keys.h"
#include "platform/sdl/render/atlas.h"
#include "platform/sdl/render/batch.h"
#include "platform/sdl/render/renderer_caps.h"
#include "platform/sdl/render/text.h"
#include "platform/sdl/system/load_yield.h"
#include "platform/sdl/system/random.h"
#include "platform/sdl/system/window_icon.h"

namespace {

using sdlkit::DeviceState;
using sdlkit::kFrameHeight;
using sdlkit::kFrameWidth;

// Below half size the menus' text is no longer readable.
constexpr int kMinimumWidth = kFrameWidth / 2;
constexpr int kMinimumHeight = kFrameHeight / 2;

// start makes one thing or fails, keeping the reason with RememberError and
// leaving nothing made; stop undoes it, and must be safe on a state where it was
// never made or is already gone. Either may be missing.
struct Step {
    const char* what;
    bool (*start)(DeviceState&);
    void (*stop)(DeviceState&);
};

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

bool StartVideo(DeviceState& state) {
    // Thousands of sprites a frame only stay cheap if SDL merges our geometry calls
    // into few GPU submissions.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Windows: the program declares itself DPI-aware (its manifest), so Windows
    // never blurs the window by stretching it; with this, SDL sizes the window in
    // the desktop's scale, and at 200 % the 640x480 window has 1280x960 pixels, into
    // which the frame goes at twice its size, sharp. Other systems ignore it.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    // Browser: with this on, SDL yields to the browser from inside itself, in
    // SDL_Delay and at every present; the web build makes only the game's own
    // frame wait resumable (cmake/web.cmake), and a yield from any other place
    // stops the game. Other systems ignore it.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    if (!OfferVisibleVideoDrivers()) {
        SDL_strlcpy(state.lastError, "SDL has no video driver that shows a window",
                    sizeof state.lastError);
        return false;
    }
    sdlkit::NameTheApplication();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const bool noDisplay = !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
        sdlkit::RememberError("", noDisplay ? " (neither DISPLAY nor WAYLAND_DISPLAY is set)" : "");
        SDL_Quit();
        return false;
    }
    return true;
}

void StopVideo(DeviceState&) { SDL_Quit(); }

bool MakeWindow(DeviceState& state) {
    // High-DPI: a window of 640x480 points then gets a drawable of its real
    // pixels, and the frame is scaled up sharply instead of by the desktop.
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (state.windowed ? 0u : Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
#ifdef __EMSCRIPTEN__
    // A browser draws only with WebGL, which the page has already made for the
    // canvas (platform/web/page.js). Made without this flag, the window would be
    // made again for the renderer, and the canvas sized to nothing and back:
    // each size of a canvas with a context reallocates its drawing buffer, over
    // 100 ms on a phone's CPU.
    flags |= SDL_WINDOW_OPENGL;
#endif
    state.window = SDL_CreateWindow(state.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kFrameWidth, kFrameHeight, flags);
    if (state.window == nullptr) {
        sdlkit::RememberError("");
        return false;
    }
    sdlkit::SetWindowIcon(state.window);
    return true;
}

void EndWindow(DeviceState& state) {
    if (state.window != nullptr) SDL_DestroyWindow(state.window);
    state.window = nullptr;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The frame surface in the window surface's own layout where that is a plain
// 32-bit one, so the copy at every flip is a straight one.
SDL_Surface* CreateSoftFrame(SDL_Window* window) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (shown != nullptr && (shown->format->format == SDL_PIXELFORMAT_RGB888 ||
                             shown->format->format == SDL_PIXELFORMAT_ARGB8888)) {
        format = shown->format->format;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, format);
    if (frame != nullptr) SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    return frame;
}

// Accelerated first; a machine without a GPU driver (a server, Xvfb without GLX)
// still gets a picture from the software renderer. That one draws into a frame
// surface of ours rather than the window's, so that the turned sprites, which it
// draws slowly, can be drawn into the same pixels by soft_blit.cpp.
SDL_Renderer* CreateRenderer(DeviceState& state) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(state.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr && !IsSoftware(renderer)) return renderer;
    // Chosen by name (SDL_RENDER_DRIVER=software): it drew into the window.
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    state.softFrame = CreateSoftFrame(state.window);
    if (state.softFrame == nullptr) return nullptr;
    renderer = SDL_CreateSoftwareRenderer(state.softFrame);
    if (renderer == nullptr) {
        SDL_FreeSurface(state.softFrame);
        state.softFrame = nullptr;
    }
    return renderer;
}

// Making a renderer may make the window anew for it (SDL hides the window and
// shows it again to give it an OpenGL surface): window events of our own set-up,
// not the player's, which would otherwise pause a game that was never left.
bool MakeRenderer(DeviceState& state) {
    state.renderer = CreateRenderer(state);
    if (state.renderer == nullptr) return false;
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return true;
}

void EndRenderer(DeviceState& state) {
    if (state.renderer != nullptr) SDL_DestroyRenderer(state.renderer);
    state.renderer = nullptr;
    if (state.softFrame != nullptr) SDL_FreeSurface(state.softFrame);
    state.softFrame = nullptr;
}

// render/ draws with the renderer from here on and learns what it can do; it
// lets go of it before the renderer is destroyed.
bool HandOverRenderer(DeviceState& state) {
    sdlkit::TakeRenderer(state.renderer, state.softFrame);
    return true;
}

void TakeBackRenderer(DeviceState&) { sdlkit::DropRenderer(); }

SDL_Texture* CreateFrame(SDL_Renderer* renderer) {
    if (!SDL_RenderTargetSupported(renderer)) return nullptr;
    SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, kFrameWidth, kFrameHeight);
    // Copied over the window as it is: the frame's alpha is whatever blending
    // left behind and means nothing.
    if (frame != nullptr) sdlkit::ChangeBlendMode(frame, SDL_BLENDMODE_NONE);
    return frame;
}

// Where the game draws, made with the renderer: the frame texture, or without one
// (no render targets) SDL scaling every draw into the window. The software
// renderer draws into its own surface and needs neither.
bool MakeFrame(DeviceState& state) {
    state.frame = state.softFrame != nullptr ? nullptr : CreateFrame(state.renderer);
    if (state.frame == nullptr && state.softFrame == nullptr) {
        state.direct = false;
        SDL_RenderSetLogicalSize(state.renderer, kFrameWidth, kFrameHeight);
    }
    sdlkit::ChooseTarget(state);
    return true;
}

void EndFrame(DeviceState& state) {
    sdlkit::DestroyTexture(state.frame);
    state.frame = nullptr;
    state.direct = false;
}

// The first frame starts black wherever it is drawn.
bool ClearTarget(DeviceState& state) {
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    return true;
}

// The atlas packs its pages with the held renderer at the first draw; they, and
// the queued vertices that point into them, go while that renderer still lives.
// The pictures stay, and the next draw uploads them again.
void ForgetPages(DeviceState&) {
    sdlkit::DiscardBatch();
    sdlkit::ForgetPages();
}

// The renderer and what hangs on it. After a device reset the renderer lives on
// and the steps from the frame's on are run again.
constexpr Step kRendererSteps[] = {
    {"renderer", MakeRenderer, EndRenderer},
    {"hand-over to render/", HandOverRenderer, TakeBackRenderer},
    {"frame", MakeFrame, EndFrame},
    {"first clear", ClearTarget, nullptr},
    {"atlas pages", nullptr, ForgetPages},
};
constexpr std::size_t kFromFrame = 2;
static_assert(kRendererSteps[kFromFrame].start == MakeFrame);

// Steps are called through pointers, so none of them may hand the browser its
// thread back (load_yield.h); DxLib_Init hands it back between them instead.
template <std::size_t N>
bool StartSteps(const Step (&steps)[N], std::size_t from, DeviceState& state,
                bool handBack = false) {
    for (std::size_t i = from; i < N; ++i) {
        if (handBack) sdlkit::YieldWhileLoading();
        if (steps[i].start == nullptr || steps[i].start(state)) continue;
        for (std::size_t done = i; done-- > from;) {
            if (steps[done].stop != nullptr) steps[done].stop(state);
        }
        return false;
    }
    return true;
}

template <std::size_t N>
void StopSteps(const Step (&steps)[N], std::size_t from, DeviceState& state) {
    for (std::size_t i = N; i-- > from;) {
        if (steps[i].stop != nullptr) steps[i].stop(state);
    }
}

bool StartRenderer(DeviceState& state) {
    if (StartSteps(kRendererSteps, 0, state)) return true;
    sdlkit::RememberError("no renderer: ");
    return false;
}

void StopRenderer(DeviceState& state) { StopSteps(kRendererSteps, 0, state); }

// After the renderer, which may have made the window anew for itself.
bool LimitWindowSize(DeviceState& state) {
    SDL_SetWindowMinimumSize(state.window, kMinimumWidth, kMinimumHeight);
    return true;
}

bool SeedRandom(DeviceState&) {
    sdlkit::SeedRandomFromClock();
    return true;
}

// Every picture of the game and its pages go while the renderer lives.
void ClearPictures(DeviceState&) {
    sdlkit::DiscardBatch();
    sdlkit::ClearPictures();
}

void ForgetGlyphs(DeviceState&) { sdlkit::ForgetGlyphs(); }

bool OpenInput(DeviceState&) {
    sdlkit::OpenGamepads();
    return true;
}

// A game started again holds no key of this one.
void CloseInput(DeviceState&) {
    sdlkit::CloseGamepads();
    sdlkit::StartKeyPass();
}

bool WatchGraphics(DeviceState&) {
    sdlkit::WatchBrowserGraphics();
    return true;
}

// DxLib_Init runs these in order, DxLib_End stops them in reverse.
constexpr Step kKitSteps[] = {
    {"video", StartVideo, StopVideo},
    {"window", MakeWindow, EndWindow},
    {"renderer", StartRenderer, StopRenderer},
    {"minimum size", LimitWindowSize, nullptr},
    {"random seed", SeedRandom, nullptr},
    {"pictures", nullptr, ClearPictures},
    // Loaded by DxLib_Init after the last step: LoadGlyphs hands the browser its
    // thread back between glyphs, which a step must not.
    {"glyphs", nullptr, ForgetGlyphs},
    {"input", OpenInput, CloseInput},
    {"browser graphics", WatchGraphics, nullptr},
};

}  // namespace

namespace sdlkit {

void RemakeTextures(DeviceState& state) {
    StopSteps(kRendererSteps, kFromFrame, state);
    StartSteps(kRendererSteps, kFromFrame, state);
}

void RemakeRenderer() {
    DeviceState& state = Device();
    if (state.renderer == nullptr) return;
    StopRenderer(state);
    if (!StartSteps(kRendererSteps, 0, state)) {
        RememberError("no renderer after the graphics came back: ");
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", state.lastError);
        state.closed = true;
    }
}

}  // namespace sdlkit

int DxLib_Init() {
    DeviceState& state = sdlkit::Device();
    if (state.renderer != nullptr) return 0;
    state.lastError[0] = '\0';
    state.closed = false;
    if (!StartSteps(kKitSteps, 0, state, true)) return -1;
    sdlkit::LoadGlyphs();
    return 0;
}

int DxLib_End() {
    DeviceState& state = sdlkit::Device();
    StopSteps(kKitSteps, 0, state);
    return 0;
}
