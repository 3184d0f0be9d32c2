// The window, the renderer and the message pump: set-up, shutdown, present and
// clear. Runs on the game's one thread; SDL wants its video calls there anyway.
//
// The game always draws a 640x480 frame into a texture of that size; only the
// present step knows how big the window really is. So resizing, full screen and
// high-DPI screens never reach the game's coordinates. A window of exactly that
// size is drawn into directly: copying the texture over it would give the same
// picture for two more full-screen passes a frame. SDL's software renderer
// instead draws into a frame surface of ours, which each flip copies into the
// window's surface, so that soft_blit.cpp can draw into the same pixels.
#include <algorithm>
#include <cmath>

#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using sdlkit::kFrameHeight;
using sdlkit::kFrameWidth;

// Below half size the menus' text is no longer readable.
constexpr int kMinimumWidth = kFrameWidth / 2;
constexpr int kMinimumHeight = kFrameHeight / 2;
// A whole multiple is taken only while it fills at least this share of what a
// fractional scale would. Otherwise a 1366x768 screen would show the game at
// 640x480 in a sea of black, where bilinear scaling gives 1024x768.
constexpr double kWholeMultipleShare = 0.75;
#ifndef __EMSCRIPTEN__
// A window nobody sees is not presented; its flips are held this far apart
// instead, a 60 Hz retrace rounded up to the clock's whole milliseconds. The
// delay stays although the frame wait sleeps: that wait spins the last 2 ms of
// every frame, but behind this delay it finds its 16 ms gone and spins nothing.
constexpr Uint64 kUnseenFlipMs = 17;
#endif

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The game's frame; null when the renderer cannot draw into textures, and
    // then SDL's logical size scales every draw instead, by any factor.
    SDL_Texture* frame = nullptr;
    // This frame is drawn straight into the window, not into `frame`.
    bool direct = false;
    // Under the software renderer instead of both: the frame as a surface of
    // our own, which the renderer draws into and ScreenFlip copies to the
    // window's surface.
    SDL_Surface* softFrame = nullptr;
    bool closed = false;
    bool windowed = true;
    bool logToFile = false;
    bool alwaysRun = false;
    int drawScreen = DX_SCREEN_BACK;
    Uint64 lastFlip = 0;  // SDL_GetTicks64 when the last ScreenFlip returned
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
SDL_Renderer* CreateRenderer(WindowState& state) {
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

// Black bars and the frame scaled into the window's surface, as ShowFrame does
// for the frame texture, then the window updated.
void PresentSoftFrame(const WindowState& state) {
    SDL_RenderFlush(state.renderer);
    SDL_Surface* shown = SDL_GetWindowSurface(state.window);
    if (shown == nullptr) return;
    SDL_Surface* frame = state.softFrame;
    if (shown->w == kFrameWidth && shown->h == kFrameHeight) {
        SDL_BlitSurface(frame, nullptr, shown, nullptr);
    } else {
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
        sdlkit::PicturePlacement placement = sdlkit::PlacePicture(shown->w, shown->h);
        if (placement.rect.w > 0 && placement.rect.h > 0) {
            if (placement.wholeMultiple || shown->format->format != frame->format->format) {
                SDL_BlitScaled(frame, nullptr, shown, &placement.rect);
            } else {
                SDL_SoftStretchLinear(frame, nullptr, shown, &placement.rect);
            }
        }
    }
    SDL_UpdateWindowSurface(state.window);
}

SDL_Texture* CreateFrame(SDL_Renderer* renderer) {
    if (!SDL_RenderTargetSupported(renderer)) return nullptr;
    SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, kFrameWidth, kFrameHeight);
    // Copied over the window as it is: the frame's alpha is whatever blending
    // left behind and means nothing.
    if (frame != nullptr) sdlkit::ChangeBlendMode(frame, SDL_BLENDMODE_NONE);
    return frame;
}

// Black bars, then the frame scaled into the window. Leaves the window as the
// render target, ready for the present.
void ShowFrame(const WindowState& state) {
    sdlkit::ChangeTarget(nullptr);
    int width = 0, height = 0;
    const bool sized = SDL_GetRendererOutputSize(state.renderer, &width, &height) == 0;
    const sdlkit::PicturePlacement placement = sdlkit::PlacePicture(width, height);
    const bool shown = sized && placement.rect.w > 0 && placement.rect.h > 0;
    // Before the clear is queued, so that setting the filter sends SDL nothing.
    if (shown) {
        sdlkit::ChangeScaleMode(
            state.frame, placement.wholeMultiple ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    if (shown) SDL_RenderCopy(state.renderer, state.frame, nullptr, &placement.rect);
}

// Minimised or hidden: a present would show nothing, and may return at once
// with no retrace to wait for, or block until the window is shown again.
bool Unseen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// A player who turns to another window, or minimises or hides this one (in the
// browser: another tab in front, the phone's screen off), mid-stage is not there
// to dodge: the game pauses as if Escape were pressed.
bool LeavesThePlayer(const SDL_WindowEvent& window) {
    return window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
           window.event == SDL_WINDOWEVENT_MINIMIZED || window.event == SDL_WINDOWEVENT_HIDDEN;
}

// Picks where the next frame is drawn, at set-up and in every ProcessMessage,
// before the game draws: the window itself if it is the frame's size, else the
// frame.
void ChooseTarget(WindowState& state) {
    if (state.frame == nullptr) return;
    // With a texture as the target, the software renderer reports the texture's
    // size as its output's.
    sdlkit::ChangeTarget(nullptr);
    int width = 0, height = 0;
    state.direct = SDL_GetRendererOutputSize(state.renderer, &width, &height) == 0 &&
                   width == kFrameWidth && height == kFrameHeight;
    sdlkit::ChangeTarget(state.direct ? nullptr : state.frame);
}

// Where the game draws, made with the renderer: the frame texture, or without one
// (no render targets) SDL scaling every draw into the window. The software
// renderer draws into its own surface and needs neither.
void MakeFrame(WindowState& state) {
    state.frame = state.softFrame != nullptr ? nullptr : CreateFrame(state.renderer);
    if (state.frame == nullptr && state.softFrame == nullptr) {
        state.direct = false;
        SDL_RenderSetLogicalSize(state.renderer, kFrameWidth, kFrameHeight);
    }
    ChooseTarget(state);
}

// The graphics device went away and came back (Direct3D 11 after a driver reset or
// update, for one): every texture SDL held is gone, and drawing with one from
// before would crash inside SDL. Called from the event pump, before the game draws
// the next frame: queued vertices point into the dead pages and are dropped, the
// atlas is packed and uploaded again at the next draw from the pictures it keeps
// (glyphs and the white block included), and the frame is made anew.
void RemakeTextures(WindowState& state) {
    sdlkit::DiscardBatch();
    sdlkit::ForgetPages();
    if (state.frame == nullptr) return;
    sdlkit::DestroyTexture(state.frame);
    MakeFrame(state);
}

// Making a renderer may make the window anew for it (SDL hides the window and
// shows it again to give it an OpenGL surface): window events of our own set-up,
// not the player's, which would otherwise pause a game that was never left.
void ForgetSetUpWindowEvents() {
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

// The renderer and what hangs on it, made on the window: the record of what it
// can do and the frame it draws into, cleared. By DxLib_Init and RemakeRenderer;
// false, with SDL's reason kept, when no renderer can be made.
bool StartRenderer(WindowState& state) {
    state.renderer = CreateRenderer(state);
    if (state.renderer == nullptr) return false;
    ForgetSetUpWindowEvents();
    sdlkit::LearnRenderer(state.renderer, state.softFrame != nullptr);
    MakeFrame(state);
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    return true;
}

// The other way: the frame while its renderer lives, then the renderer and the
// software renderer's surface. The atlas's pages must be gone already.
void StopRenderer(WindowState& state) {
    sdlkit::DestroyTexture(state.frame);
    state.frame = nullptr;
    state.direct = false;
    sdlkit::ForgetRenderer();
    if (state.renderer != nullptr) SDL_DestroyRenderer(state.renderer);
    state.renderer = nullptr;
    if (state.softFrame != nullptr) SDL_FreeSurface(state.softFrame);
    state.softFrame = nullptr;
}

// Keys the window itself answers, never seen by the game: F11 and Alt+Enter
// switch between the window and the desktop's full screen.
bool TogglesFullscreen(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return false;
    const SDL_Scancode code = key.keysym.scancode;
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    return code == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

void ToggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, full ? 0u : Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
}

}  // namespace

namespace sdlkit {

SDL_Renderer* Renderer() { return Window().renderer; }

SDL_Window* MainWindow() { return Window().window; }

SDL_Surface* SoftFrame() { return Window().softFrame; }

PicturePlacement PlacePicture(int width, int height) {
    PicturePlacement placement;
    if (width <= 0 || height <= 0) return placement;
    const double fit = std::min(double(width) / kFrameWidth, double(height) / kFrameHeight);
    const double whole = std::floor(fit);
    placement.wholeMultiple = whole >= 1 && whole >= kWholeMultipleShare * fit;
    const double scale = placement.wholeMultiple ? whole : fit;
    const int w = std::min(width, int(std::lround(kFrameWidth * scale)));
    const int h = std::min(height, int(std::lround(kFrameHeight * scale)));
    placement.rect = SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
    return placement;
}

void RemakeRenderer() {
    WindowState& state = Window();
    if (state.renderer == nullptr) return;
    // Every texture goes while the renderer that made it still lives; the atlas
    // uploads its pages to the new renderer at the next draw.
    DiscardBatch();
    ForgetPages();
    StopRenderer(state);
    if (!StartRenderer(state)) {
        RememberError("no renderer after the graphics came back: ");
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", state.lastError);
        state.closed = true;
    }
}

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
    // Windows: the program declares itself DPI-aware (its manifest), so Windows
    // never blurs the window by stretching it; with this, SDL sizes the window in
    // the desktop's scale, and at 200 % the 640x480 window has 1280x960 pixels, into
    // which the frame goes at twice its size, sharp. Other systems ignore it.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    if (!OfferVisibleVideoDrivers()) {
        SDL_strlcpy(state.lastError, "SDL has no video driver that shows a window",
                    sizeof state.lastError);
        return -1;
    }
    sdlkit::NameTheApplication();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const bool noDisplay = !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
        RememberError("", noDisplay ? " (neither DISPLAY nor WAYLAND_DISPLAY is set)" : "");
        SDL_Quit();
        return -1;
    }
    // High-DPI: a window of 640x480 points then gets a drawable of its real
    // pixels, and the frame is scaled up sharply instead of by the desktop.
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (state.windowed ? 0u : Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    state.window = SDL_CreateWindow(state.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    kFrameWidth, kFrameHeight, flags);
    if (state.window == nullptr) {
        RememberError("");
        SDL_Quit();
        return -1;
    }
    sdlkit::SetWindowIcon(state.window);
    if (!StartRenderer(state)) {
        RememberError("no renderer: ");
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        SDL_Quit();
        return -1;
    }
    // After the renderer, which may have made the window anew for itself.
    SDL_SetWindowMinimumSize(state.window, kMinimumWidth, kMinimumHeight);

    sdlkit::SeedRandomFromClock();
    sdlkit::LoadGlyphs();
    sdlkit::OpenGamepads();
#ifdef __EMSCRIPTEN__
    sdlkit::WatchBrowserGraphics();
#endif
    return 0;
}

const char* DxLib_LastError() { return Window().lastError; }

int DxLib_End() {
    WindowState& state = Window();
    sdlkit::DiscardBatch();
    sdlkit::ForgetGlyphs();
    sdlkit::ClearPictures();
    sdlkit::CloseGamepads();
    sdlkit::StartKeyPass();
    StopRenderer(state);
    if (state.window != nullptr) SDL_DestroyWindow(state.window);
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

// Once per frame, before the game reads the keys: the keyboard and gamepad
// state that CheckHitKey reads is only updated by pumping events.
int ProcessMessage() {
    WindowState& state = Window();
    if (state.window == nullptr) return -1;
    sdlkit::StartKeyPass();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                state.closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) state.closed = true;
                if (LeavesThePlayer(event.window)) sdlkit::HoldForThisPass(KEY_INPUT_ESCAPE);
                break;
            case SDL_RENDER_DEVICE_RESET:
                RemakeTextures(state);
                break;
            case SDL_RENDER_TARGETS_RESET:
                // Direct3D 9 came back with the frame texture empty. The queued
                // vertices belonged to the frame the reset cut short; the game clears
                // and draws every frame whole, so the next one repaints the texture.
                sdlkit::DiscardBatch();
                break;
            case SDL_KEYDOWN:
                if (TogglesFullscreen(event.key)) ToggleFullscreen(state.window);
                sdlkit::NoteKeyDown(event.key);
                break;
            default:
                sdlkit::HandleGamepadEvent(event);
                break;
        }
    }
#ifdef __EMSCRIPTEN__
    // The browser's WebGL context: lost, the game pauses as when the page loses
    // focus and draws into nothing (a lost context ignores every call); restored,
    // it comes back empty, so the renderer is made again before the next draw.
    const sdlkit::BrowserGraphicsNews news = sdlkit::TakeBrowserGraphicsNews();
    if (news.lost) sdlkit::HoldForThisPass(KEY_INPUT_ESCAPE);
    if (news.restored) sdlkit::RemakeRenderer();
    if (state.renderer == nullptr) return -1;
#endif
    sdlkit::ReadGamepads();
    // Chosen afresh every frame: after a resize or a switch to full screen the
    // frame would otherwise be drawn unscaled into a corner of the window, or
    // scaled from a frame the clear never reached.
    if (state.frame != nullptr) {
        const bool wasDirect = state.direct;
        ChooseTarget(state);
        if (state.direct != wasDirect) {
            SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
            SDL_RenderClear(state.renderer);
        }
    }
    return state.closed ? -1 : 0;
}

namespace {

bool skipDrawing = false;

}  // namespace

void sdlkit::SkipDrawing(bool skip) { skipDrawing = skip; }
bool sdlkit::DrawingSkipped() { return skipDrawing; }

int ScreenFlip() {
    WindowState& state = Window();
    if (state.renderer == nullptr) return -1;
    if (Unseen(state.window)) {
        sdlkit::DiscardBatch();
#ifdef __EMSCRIPTEN__
        // A hidden tab gets no animation frames, so the game waits without
        // running at all until it is shown; a timer would wake it every second.
        sdlkit::WaitForBrowserFrame();
#else
        const Uint64 due = state.lastFlip + kUnseenFlipMs;
        const Uint64 now = SDL_GetTicks64();
        if (now < due) SDL_Delay(Uint32(due - now));
#endif
    } else {
        sdlkit::FlushBatch();
        if (state.softFrame != nullptr) {
            if (!skipDrawing) PresentSoftFrame(state);
        } else {
            if (state.frame != nullptr && !state.direct && !skipDrawing) ShowFrame(state);
            SDL_RenderPresent(state.renderer);
        }
#ifdef __EMSCRIPTEN__
        sdlkit::WaitForBrowserFrame();
#endif
        // ShowFrame left the window as the target; the game clears and draws the
        // next frame where ProcessMessage last chose.
        if (state.frame != nullptr) sdlkit::ChangeTarget(state.direct ? nullptr : state.frame);
    }
    state.lastFlip = SDL_GetTicks64();
    return 0;
}

// The game clears right after every flip, so this is the only thing that makes a
// frame start black (SDL leaves the window's back buffer undefined after a
// present, and the frame texture still holds the last frame).
int ClearDrawScreen(const void*) {
    WindowState& state = Window();
    if (state.renderer == nullptr) return -1;
    sdlkit::DiscardBatch();
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    return 0;
}
