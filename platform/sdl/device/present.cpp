// The frame's way to the screen: where the game draws, ScreenFlip and the clear
// that starts every frame.
//
// The game always draws a 640x480 frame into a texture of that size; only the
// present step knows how big the window really is. So resizing, full screen and
// high-DPI screens never reach the game's coordinates. A window of exactly that
// size is drawn into directly: copying the texture over it would give the same
// picture for two more full-screen passes a frame. SDL's software renderer
// instead draws into a frame surface of ours, which each flip copies into the
// window's surface, so that soft_blit.cpp can draw into the same pixels. Held
// upright beside the web page's touch controls, a play frame goes to the screen
// as several copies instead of one: the field, and the panel's readouts above it
// (upright_layout.h).
#include <algorithm>
#include <cmath>

#include "platform/kit.h"
#include "platform/sdl/browser/frame_pacing.h"
#include "platform/sdl/browser/page_layout.h"
#include "platform/sdl/device/device_state.h"
#include "platform/sdl/device/upright_layout.h"
#include "platform/sdl/device/window.h"
#include "platform/sdl/render/batch.h"
#include "shared_numbers.h"

namespace {

using sdlkit::DeviceState;
using sdlkit::kFrameHeight;
using sdlkit::kFrameWidth;

// A whole multiple is taken only while it fills at least this share of what a
// fractional scale would; the web page's canvas follows the same rule, with the
// larger share beside its touch controls.
constexpr double kWholeMultipleShare = shared_numbers::kWholeMultipleShare;
constexpr double kTouchWholeMultipleShare = shared_numbers::kTouchWholeMultipleShare;
// A window nobody sees is not presented; outside a browser its flips are held
// this far apart instead, a 60 Hz retrace rounded up to the clock's whole
// milliseconds. The delay stays although the frame wait sleeps: that wait spins
// the last 2 ms of every frame, but behind this delay it finds its 16 ms gone and
// spins nothing.
constexpr Uint64 kUnseenFlipMs = 17;

// The parts of the frame a present copies, and where each goes in a drawable of
// width x height pixels: the whole frame as PlacePicture places it, or in the
// Upright layout a play frame's field and strip pieces. count is 0 when nothing
// shows (a minimised window).
struct Arrangement {
    SDL_Rect from[1 + sdlkit::kStripPieceCount];
    SDL_Rect to[1 + sdlkit::kStripPieceCount];
    int count = 0;
    bool wholeMultiple = false;
};

SDL_Rect ToSdl(const sdlkit::FrameRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

Arrangement Arrange(const DeviceState& state, int width, int height) {
    Arrangement arrangement;
    const sdlkit::PageLayout layout = sdlkit::CurrentPageLayout();
    const double share =
        layout == sdlkit::PageLayout::Desktop ? kWholeMultipleShare : kTouchWholeMultipleShare;
    if (layout == sdlkit::PageLayout::Upright && state.playFrame) {
        const sdlkit::UprightPlacement upright = sdlkit::PlaceUpright(width, height, share);
        for (int k = 0; k < upright.count; ++k) {
            arrangement.from[k] = ToSdl(upright.copies[k].from);
            arrangement.to[k] = ToSdl(upright.copies[k].to);
        }
        arrangement.count = upright.count;
        arrangement.wholeMultiple = upright.wholeMultiple;
        return arrangement;
    }
    const sdlkit::PicturePlacement placement = sdlkit::PlacePicture(width, height, share);
    if (placement.rect.w <= 0 || placement.rect.h <= 0) return arrangement;
    arrangement.from[0] = SDL_Rect{0, 0, kFrameWidth, kFrameHeight};
    arrangement.to[0] = placement.rect;
    arrangement.count = 1;
    arrangement.wholeMultiple = placement.wholeMultiple;
    return arrangement;
}

// Black bars and the frame scaled into the window's surface, as ShowFrame does
// for the frame texture, then the window updated.
void PresentSoftFrame(const DeviceState& state) {
    SDL_RenderFlush(state.renderer);
    SDL_Surface* shown = SDL_GetWindowSurface(state.window);
    if (shown == nullptr) return;
    SDL_Surface* frame = state.softFrame;
    const Arrangement arrangement = Arrange(state, shown->w, shown->h);
    const SDL_Rect whole{0, 0, kFrameWidth, kFrameHeight};
    if (arrangement.count == 1 && SDL_RectEquals(&arrangement.to[0], &whole)) {
        SDL_BlitSurface(frame, nullptr, shown, nullptr);
    } else {
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
        const bool nearest =
            arrangement.wholeMultiple || shown->format->format != frame->format->format;
        for (int k = 0; k < arrangement.count; ++k) {
            // Both blits write the clipped rectangle back into the one they are given.
            SDL_Rect to = arrangement.to[k];
            if (nearest) {
                SDL_BlitScaled(frame, &arrangement.from[k], shown, &to);
            } else {
                SDL_SoftStretchLinear(frame, &arrangement.from[k], shown, &to);
            }
        }
    }
    SDL_UpdateWindowSurface(state.window);
}

// Black bars, then the frame scaled into the window. Leaves the window as the
// render target, ready for the present.
void ShowFrame(const DeviceState& state) {
    sdlkit::ChangeTarget(nullptr);
    int width = 0, height = 0;
    Arrangement arrangement;
    if (SDL_GetRendererOutputSize(state.renderer, &width, &height) == 0) {
        arrangement = Arrange(state, width, height);
    }
    // Before the clear is queued, so that setting the filter sends SDL nothing.
    if (arrangement.count > 0) {
        sdlkit::ChangeScaleMode(
            state.frame, arrangement.wholeMultiple ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    for (int k = 0; k < arrangement.count; ++k) {
        SDL_RenderCopy(state.renderer, state.frame, &arrangement.from[k], &arrangement.to[k]);
    }
}

// Minimised or hidden: a present would show nothing, and may return at once
// with no retrace to wait for, or block until the window is shown again.
bool Unseen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace

namespace sdlkit {

PicturePlacement PlaceScaled(int width, int height, int pictureWidth, int pictureHeight,
                             double share) {
    PicturePlacement placement;
    if (width <= 0 || height <= 0) return placement;
    const double fit = std::min(double(width) / pictureWidth, double(height) / pictureHeight);
    const double whole = std::floor(fit);
    placement.wholeMultiple = whole >= 1 && whole >= share * fit;
    placement.scale = placement.wholeMultiple ? whole : fit;
    const int w = std::min(width, int(std::lround(pictureWidth * placement.scale)));
    const int h = std::min(height, int(std::lround(pictureHeight * placement.scale)));
    placement.rect = SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
    return placement;
}

PicturePlacement PlacePicture(int width, int height, double share) {
    return PlaceScaled(width, height, kFrameWidth, kFrameHeight, share);
}

void ChooseTarget(DeviceState& state) {
    if (state.frame == nullptr) return;
    // With a texture as the target, the software renderer reports the texture's
    // size as its output's. Upright, a play frame is never shown as drawn.
    ChangeTarget(nullptr);
    int width = 0, height = 0;
    state.direct = SDL_GetRendererOutputSize(state.renderer, &width, &height) == 0 &&
                   width == kFrameWidth && height == kFrameHeight &&
                   CurrentPageLayout() != PageLayout::Upright;
    ChangeTarget(state.direct ? nullptr : state.frame);
}

}  // namespace sdlkit

int ScreenFlip() {
    DeviceState& state = sdlkit::Device();
    if (state.renderer == nullptr) return -1;
    const bool skipDrawing = sdlkit::DrawingSkipped();
    if (Unseen(state.window)) {
        sdlkit::DiscardBatch();
        // A browser paces a hidden tab itself, by giving it no animation frames;
        // a timer would wake it every second.
        if (!sdlkit::WaitForBrowserFrame()) {
            const Uint64 due = state.lastFlip + kUnseenFlipMs;
            const Uint64 now = SDL_GetTicks64();
            if (now < due) SDL_Delay(Uint32(due - now));
        }
    } else {
        sdlkit::FlushBatch();
        if (state.softFrame != nullptr) {
            if (!skipDrawing) PresentSoftFrame(state);
        } else {
            if (state.frame != nullptr && !state.direct && !skipDrawing) ShowFrame(state);
            SDL_RenderPresent(state.renderer);
        }
        sdlkit::WaitForBrowserFrame();
        // ShowFrame left the window as the target; the game clears and draws the
        // next frame where ProcessMessage last chose. In a browser this switch is
        // free only because the web build's SDL checks the frame texture's
        // framebuffer once (scripts/patches/): Debian's checks it on every switch,
        // and that check waits for the GPU process.
        if (state.frame != nullptr) sdlkit::ChangeTarget(state.direct ? nullptr : state.frame);
    }
    state.lastFlip = SDL_GetTicks64();
    return 0;
}

int SetPlayFrameShown(int shown) {
    DeviceState& state = sdlkit::Device();
    if (state.playFrame != (shown != 0)) sdlkit::TellPlayFrameShown(shown != 0);
    state.playFrame = shown != 0;
    return 0;
}

// The game clears right after every flip, so this is the only thing that makes a
// frame start black (SDL leaves the window's back buffer undefined after a
// present, and the frame texture still holds the last frame).
int ClearDrawScreen(const void*) {
    DeviceState& state = sdlkit::Device();
    if (state.renderer == nullptr) return -1;
    sdlkit::DiscardBatch();
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    return 0;
}
