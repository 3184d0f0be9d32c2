// The one record of what the renderer is, as the kit learns it on SDL's dummy
// driver (the software renderer), and the switch that turns the software blitter
// off without changing a pixel.
#include "platform/sdl/render/renderer_caps.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/testing.h"
#include "tests/kit/sdl/sdl_fixture.h"
#include "tests/kit/sdl/sprite_file.h"

namespace {

// Compares the SDL library linked at run time, not the headers, and wants all three numbers to
// match: 2.26.4 gives false just as 2.28.5 does. Both tests below take their expectation of the
// blitter from it.
bool OnCheckedSdl() {
    SDL_version linked{};
    SDL_GetVersion(&linked);
    return linked.major == 2 && linked.minor == 26 && linked.patch == 5;
}

// Turned sprites at fractional places, drawn as the game draws bullets, and the
// frame read back.
std::vector<std::uint32_t> DrawTurnedSprites(const char* sprite) {
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    const int handle = LoadGraph(sprite);
    // Not an ASSERT: gtest's fatal checks need a function returning void, so a failed load is
    // recorded and drawing goes on.
    EXPECT_NE(handle, -1);
    ClearDrawScreen(nullptr);
    // Twenty columns by ten rows, the row from integer division: k = 57 lands in column 17, row 2,
    // at (538.75, 105.75), with scale 1.0 and angle 21.09 radians.
    for (int k = 0; k < 200; ++k) {
        DrawRotaGraphF(20.25f + float(k % 20) * 30.5f, 15.75f + float(k / 20) * 45.0f,
                       1.0 + (k % 3) * 0.5, k * 0.37, handle, TRUE);
    }
    return ReadBackFrame();
}

class RendererCaps : public SdlBackend {
protected:
    // Left empty so that each test sets the environment before it calls Start() itself.
    void SetUp() override {}
    void TearDown() override {
        DxLib_End();
        // The variable belongs to the whole process and would otherwise reach later tests.
        unsetenv("QUIVALINE_SOFT_BLITTER");
    }
};

TEST_F(RendererCaps, SoftwareRendererIsKnownOnceAndForgottenAtTheEnd) {
    Start();
    const sdlkit::RendererCaps& caps = sdlkit::Caps();
    EXPECT_STREQ(caps.name, "software");
    EXPECT_TRUE(caps.software);
    EXPECT_TRUE(caps.snapsVertices);
    EXPECT_FALSE(caps.premultipliedAlpha);
    EXPECT_GT(caps.trianglePixels, 0);
    EXPECT_EQ(caps.softBlitter, OnCheckedSdl());
    EXPECT_EQ(caps.keepsPagePixels, caps.softBlitter);
    DxLib_End();
    EXPECT_STREQ(sdlkit::Caps().name, "");
    EXPECT_FALSE(sdlkit::Caps().software);
    EXPECT_EQ(sdlkit::Caps().trianglePixels, 0);
}

TEST_F(RendererCaps, BlitterSwitchChangesWhoDrawsButNoPixel) {
    if (!OnCheckedSdl()) GTEST_SKIP() << "the blitter is off on this SDL release";
    const SpriteFile sprite;
    struct Setting {
        const char* value;  // of QUIVALINE_SOFT_BLITTER; null: unset
        bool blitter;
    };
    const Setting settings[] = {{nullptr, true}, {"1", true}, {"0", false}};
    std::vector<std::uint32_t> reference;
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.value != nullptr ? setting.value : "unset");
        if (setting.value != nullptr) {
            setenv("QUIVALINE_SOFT_BLITTER", setting.value, 1);
        } else {
            // Clears a value inherited from the shell too, so this case really runs unset.
            unsetenv("QUIVALINE_SOFT_BLITTER");
        }
        Start();
        EXPECT_EQ(sdlkit::Caps().softBlitter, setting.blitter);
        // The tally is read as a difference, so triangles counted in an earlier round don't
        // matter.
        const sdlkit::SoftBlitTally before = sdlkit::SoftBlitTotals();
        const std::vector<std::uint32_t> pixels = DrawTurnedSprites(sprite.Path());
        const long long blitted = sdlkit::SoftBlitTotals().blitted - before.blitted;
        if (setting.blitter) {
            EXPECT_GT(blitted, 200);
        } else {
            EXPECT_EQ(blitted, 0);
        }
        // The first round, with the variable unset, supplies the pixels that the "1" and "0"
        // rounds must equal.
        if (reference.empty()) {
            reference = pixels;
        } else {
            EXPECT_TRUE(pixels == reference);
        }
        DxLib_End();
    }
}

}  // namespace
