// The event pump, once per frame before the game reads the keys: the keyboard and
// gamepad state that CheckHitKey reads is only updated by pumping events, and the
// window's and the graphics device's news arrive here too.
#include "platform/kit.h"
#include "platform/sdl/browser/graphics_loss.h"
#include "platform/sdl/device/device_state.h"
#include "platform/sdl/device/window.h"
#include "platform/sdl/input/craft_place.h"
#include "platform/sdl/input/gamepad.h"
#include "platform/sdl/input/keys.h"
#include "platform/sdl/render/atlas.h"
#include "platform/sdl/render/batch.h"

namespace {

using sdlkit::DeviceState;

// A player who turns to another window, or minimises or hides this one (in the
// browser: another tab in front, the phone's screen off), mid-stage is not there
// to dodge: the game pauses as if Escape were pressed.
bool LeavesThePlayer(const SDL_WindowEvent& window) {
    return window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
           window.event == SDL_WINDOWEVENT_MINIMIZED || window.event == SDL_WINDOWEVENT_HIDDEN;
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

int ProcessMessage() {
    DeviceState& state = sdlkit::Device();
    if (state.window == nullptr) return -1;
    // Pictures loaded since the last pass (all the game's, before its first) are
    // packed here rather than at the first draw, so that in a browser the pages
    // can go up in strips with the thread handed back between them; the events
    // that came meanwhile are read below, in this pass.
    sdlkit::UpdateAtlasWhileLoading();
    // Read before the keys of the last pass are forgotten: a pass that plays on
    // is one after a play frame that held no Escape. Elsewhere the craft's place
    // would steer a menu's cursor with a drag, and auto-fire would choose in it.
    if (!state.playFrame || CheckHitKey(KEY_INPUT_ESCAPE) == 1) sdlkit::ForgetCraftPlace();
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
                // The graphics device went away and came back (Direct3D 11 after a
                // driver reset or update, for one): every texture SDL held is gone,
                // and drawing with one from before would crash inside SDL.
                sdlkit::RemakeTextures(state);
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
    // The browser's WebGL context: lost, the game pauses as when the page loses
    // focus and draws into nothing (a lost context ignores every call); restored,
    // it comes back empty, so the renderer is made again before the next draw.
    const sdlkit::BrowserGraphicsNews news = sdlkit::TakeBrowserGraphicsNews();
    if (news.lost) sdlkit::HoldForThisPass(KEY_INPUT_ESCAPE);
    if (news.restored) sdlkit::RemakeRenderer();
    if (state.renderer == nullptr) return -1;
    sdlkit::ReadGamepads();
    // Chosen afresh every frame: after a resize or a switch to full screen the
    // frame would otherwise be drawn unscaled into a corner of the window, or
    // scaled from a frame the clear never reached.
    if (state.frame != nullptr) {
        const bool wasDirect = state.direct;
        sdlkit::ChooseTarget(state);
        if (state.direct != wasDirect) {
            SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
            SDL_RenderClear(state.renderer);
        }
    }
    return state.closed ? -1 : 0;
}
