// A graphics device that loses its textures under a running game: the events SDL
// sends for it go through the real event pump, and the picture drawn after them
// is the one drawn before; likewise after the whole renderer is made anew, as for
// a browser's WebGL context given back empty.
#include <cstdint>
#include <vector>

#include "platform/sdl/device/window.h"
#include "platform/sdl/testing.h"
#include "tests/kit/sdl/sdl_fixture.h"
#include "tests/kit/sdl/sprite_file.h"

namespace {

class DeviceReset : public SdlBackend {
protected:
    // A frame as the game draws one: cleared, sprites turned and upright, a box,
    // text; then read back.
    std::vector<std::uint32_t> DrawFrame() {
        ClearDrawScreen(nullptr);
        for (int k = 0; k < 60; ++k) {
            DrawRotaGraphF(30.5f + float(k % 12) * 50, 40.25f + float(k / 12) * 80, 1.0 + k % 2,
                           k * 0.41, handle_, TRUE);
        }
        DrawBox(400, 300, 600, 340, GetColor(40, 200, 90), TRUE);
        DrawFormatString(420, 310, GetColor(255, 255, 255), "HP %d", 42);
        return ReadBackFrame();
    }

    static void Send(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        ASSERT_EQ(ProcessMessage(), 0);
    }

    void SetUp() override {
        SdlBackend::SetUp();
        SetDrawMode(DX_DRAWMODE_BILINEAR);
        handle_ = LoadGraph(sprite_.Path());
        ASSERT_NE(handle_, -1);
    }

    SpriteFile sprite_;
    int handle_ = -1;
};

TEST_F(DeviceReset, EveryTextureIsMadeAgainAndThePictureComesBack) {
    const std::vector<std::uint32_t> before = DrawFrame();
    const int builds = sdlkit::AtlasBuilds();
    // Half a frame queued when the device goes: those vertices point into the
    // lost pages and must never reach SDL.
    for (int k = 0; k < 20; ++k) DrawRotaGraphF(100.5f, 100.5f, 1.0, k * 0.3, handle_, TRUE);
    Send(SDL_RENDER_DEVICE_RESET);
    EXPECT_TRUE(DrawFrame() == before);
    EXPECT_EQ(sdlkit::AtlasBuilds(), builds + 1) << "the pages were not made again";
    // Direct3D 9's lighter loss: only render targets emptied.
    Send(SDL_RENDER_TARGETS_RESET);
    EXPECT_TRUE(DrawFrame() == before);
    EXPECT_EQ(sdlkit::AtlasBuilds(), builds + 1);
}

TEST_F(DeviceReset, ANewRendererDrawsThePictureOfTheOld) {
    const std::vector<std::uint32_t> before = DrawFrame();
    const int builds = sdlkit::AtlasBuilds();
    for (int k = 0; k < 20; ++k) DrawRotaGraphF(100.5f, 100.5f, 1.0, k * 0.3, handle_, TRUE);
    sdlkit::RemakeRenderer();
    ASSERT_NE(sdlkit::MainRenderer(), nullptr) << DxLib_LastError();
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_TRUE(DrawFrame() == before);
    EXPECT_EQ(sdlkit::AtlasBuilds(), builds + 1) << "the pages were not made again";
}

}  // namespace
