// The window around the game's 640x480 frame: where the frame goes in a window
// of any size, and the keys that switch to full screen and back.
#include "platform/sdl/device/window.h"

#include <vector>

#include "tests/kit/sdl/sdl_events.h"
#include "tests/kit/sdl/sdl_fixture.h"

namespace {

struct PlacementCase {
    int width, height;  // the window's drawable, in pixels
    SDL_Rect rect;      // where the frame lands, centred
    bool wholeMultiple;
};

TEST(PlacePicture, WholeMultiplesWithBarsWhereTheyFillTheWindowBilinearOtherwise) {
    const PlacementCase cases[] = {
        {640, 480, {0, 0, 640, 480}, true},
        {1280, 960, {0, 0, 1280, 960}, true},  // a 640x480 window on a 2x high-DPI screen
        {1300, 1000, {10, 20, 1280, 960}, true},
        {1920, 1080, {320, 60, 1280, 960}, true},
        {2560, 1440, {320, 0, 1920, 1440}, true},
        {900, 560, {130, 40, 640, 480}, true},  // 1x fills 6/7 of what 1.17x would
        // 1x would leave most of these windows black: scaled to fit instead.
        {1366, 768, {171, 0, 1024, 768}, false},
        {1100, 750, {50, 0, 1000, 750}, false},
        {1000, 1000, {0, 125, 1000, 750}, false},
        // Smaller than the frame: scaled down, never cut.
        {480, 400, {0, 20, 480, 360}, false},
        {320, 240, {0, 0, 320, 240}, false},
    };
    for (const PlacementCase& c : cases) {
        const sdlkit::PicturePlacement placement = sdlkit::PlacePicture(c.width, c.height);
        const SDL_Rect& r = placement.rect;
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}),
                  (std::vector<int>{c.rect.x, c.rect.y, c.rect.w, c.rect.h}))
            << c.width << "x" << c.height;
        EXPECT_EQ(placement.wholeMultiple, c.wholeMultiple) << c.width << "x" << c.height;
    }
}

TEST(PlacePicture, AMinimisedWindowGetsNoPicture) {
    for (int side : {0, -1}) {
        const sdlkit::PicturePlacement placement = sdlkit::PlacePicture(side, side);
        EXPECT_LE(placement.rect.w, 0);
        EXPECT_LE(placement.rect.h, 0);
    }
}

class Window : public SdlBackend {
protected:
    static bool Fullscreen() {
        return (SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
               SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    static void Press(SDL_Scancode code, Uint16 mod, Uint8 repeat = 0) {
        ASSERT_TRUE(PushKey(TheWindow(), code, true, mod, repeat));
        ASSERT_EQ(ProcessMessage(), 0);
    }
};

TEST_F(Window, OpensAt640x480AndCanBeResized) {
    int w = 0, h = 0;
    SDL_GetWindowSize(TheWindow(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_NE(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_RESIZABLE, 0u);
    EXPECT_FALSE(Fullscreen());
}

TEST_F(Window, F11AndAltEnterSwitchToFullScreenAndBack) {
    struct KeyCase {
        SDL_Scancode code;
        Uint16 mod;
    };
    const KeyCase toggles[] = {
        {SDL_SCANCODE_F11, KMOD_NONE},    {SDL_SCANCODE_RETURN, KMOD_LALT},
        {SDL_SCANCODE_RETURN, KMOD_RALT}, {SDL_SCANCODE_KP_ENTER, KMOD_LALT},
        {SDL_SCANCODE_F11, KMOD_LSHIFT},
    };
    for (const KeyCase& key : toggles) {
        Press(key.code, key.mod);
        EXPECT_TRUE(Fullscreen()) << "scancode " << key.code << " mod " << key.mod;
        Press(key.code, key.mod);
        EXPECT_FALSE(Fullscreen()) << "scancode " << key.code << " mod " << key.mod;
    }
}

// The picture in the window after a change of its size between two frames: the
// whole frame, scaled for the new size, and nothing of the frame before.
TEST_F(Window, AFrameDrawnRightAfterAResizeFillsTheNewSize) {
    struct SizeCase {
        int width, height;
    };
    const SizeCase sizes[] = {{1280, 960}, {640, 480}, {960, 720}, {640, 480}};
    for (const SizeCase& size : sizes) {
        SDL_SetWindowSize(TheWindow(), size.width, size.height);
        ASSERT_EQ(ProcessMessage(), 0);
        DrawBox(0, 0, 640, 480, GetColor(255, 255, 255), TRUE);
        ScreenFlip();
        ClearDrawScreen();
        SDL_Surface* surface = SDL_GetWindowSurface(TheWindow());
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->w, size.width);
        for (int x : {0, size.width / 2, size.width - 1}) {
            for (int y : {0, size.height / 2, size.height - 1}) {
                EXPECT_EQ(WindowPixel(TheWindow(), x, y), 0xFFFFFFu)
                    << size.width << "x" << size.height << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(Window, OtherKeysAndHeldRepeatsLeaveTheWindowAlone) {
    Press(SDL_SCANCODE_RETURN, KMOD_NONE);
    Press(SDL_SCANCODE_RETURN, KMOD_LCTRL);
    Press(SDL_SCANCODE_F10, KMOD_NONE);
    Press(SDL_SCANCODE_Z, KMOD_LALT);
    EXPECT_FALSE(Fullscreen());
    // Holding F11 toggles once, not once per key repeat.
    Press(SDL_SCANCODE_F11, KMOD_NONE);
    Press(SDL_SCANCODE_F11, KMOD_NONE, 1);
    EXPECT_TRUE(Fullscreen());
}

}  // namespace
