// Who the window says it is. Docks, task bars and window switchers match a
// running window to its launcher by the window's class (X11) or application id
// (Wayland), and show the launcher's icon for it; where they find no launcher
// they take the window's own icon. The game gives both: the launcher's id, and
// the desktop icon that the art generator drew at build time and compiled in,
// so a game started from the build folder or moved anywhere wears it too.
#include "platform/sdl/system/window_icon.h"

#ifdef QUIVALINE_WINDOW_ICON
namespace {
#include "quivaline_window_icon.inc"
}  // namespace
#endif

namespace sdlkit {

void NameTheApplication() {
    // Read by SDL's X11 and Wayland drivers when they start; a value the player
    // set in the environment is left as it is.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", QUIVALINE_APP_ID, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", QUIVALINE_APP_ID, 0);
}

void SetWindowIcon(SDL_Window* window) {
#ifdef QUIVALINE_WINDOW_ICON
    // SDL only reads the pixels, and copies them into the window's icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(kWindowIconRgba), kWindowIconSize, kWindowIconSize, 32,
        kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
#else
    (void)window;
#endif
}

}  // namespace sdlkit
