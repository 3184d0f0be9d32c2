// The real SDL backend on SDL's dummy video driver: a window and a software
// renderer that exist only in memory, so these tests need no display.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/render/batch.h"
#include "platform/sdl/testing.h"

// The 640x480 back buffer as 0xAARRGGBB, once every queued draw is made.
inline std::vector<std::uint32_t> ReadBackFrame() {
    sdlkit::FlushBatch();
    std::vector<std::uint32_t> pixels(640 * 480);
    EXPECT_EQ(SDL_RenderReadPixels(sdlkit::MainRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   pixels.data(), 640 * 4),
              0)
        << SDL_GetError();
    return pixels;
}

// A pixel of the window's surface (the software renderer's picture after a flip)
// as 0xRRGGBB.
inline std::uint32_t WindowPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 0;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel,
               static_cast<Uint8*>(surface->pixels) + y * surface->pitch +
                   x * surface->format->BytesPerPixel,
               surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
}

class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    // Also for a test that ends the game and starts it again.
    static void Start() {
        UseDummyDriver();
        SetMainWindowText("Quivaline");
        ChangeWindowMode(TRUE);
        ASSERT_EQ(DxLib_Init(), 0) << DxLib_LastError();
    }
    void TearDown() override { DxLib_End(); }
    // Before every start of the kit, by Start or by a session (app/session.h).
    static void UseDummyDriver() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The dummy window never has keyboard focus, and SDL drops pad input for
        // an application that has none. SDL_Quit forgets hints, so every start.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    static SDL_Window* TheWindow() { return sdlkit::MainWindow(); }
};
