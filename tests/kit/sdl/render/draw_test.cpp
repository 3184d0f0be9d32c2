// Frames of real play drawn as the visible pieces of their pictures look the same
// as drawn as full squares.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/image_table.h"
#include "platform/sdl/render/renderer_caps.h"
#include "platform/sdl/testing.h"
#include "state/image_ids.h"
#include "tests/kit/sdl/sdl_fixture.h"
#include "tools/framerec/frame_recording.h"

namespace {

#ifdef QUIVALINE_TEST_FRAMES

std::vector<std::uint32_t> DrawnFrame(const RecordedFrame& frame, const int* handles, bool plain) {
    sdlkit::SetPlainQuads(plain);
    ClearDrawScreen(nullptr);
    ReplayFrame(frame, handles);
    std::vector<std::uint32_t> pixels = ReadBackFrame();
    sdlkit::SetPlainQuads(false);
    return pixels;
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most;
}

#endif  // QUIVALINE_TEST_FRAMES

class TrimmedDrawing : public SdlBackend {};

// Under the software renderer, each benchmarked frame drawn as full squares and as
// visible pieces: at most 0.1 % of the pixels may differ, none by more than 8 levels.
TEST_F(TrimmedDrawing, FramesOfPlayLookTheSameAsWithFullSquares) {
#ifndef QUIVALINE_TEST_FRAMES
    // tests/CMakeLists.txt defines it only where the build records the frames, which
    // takes the tools: quivaline-framerec to record them, the art generator to draw
    // the pictures they show.
    GTEST_SKIP() << "no recorded frames of play in this build: the frame recorder and the art "
                    "generator come with QUIVALINE_BUILD_TOOLS=ON";
#else
    ASSERT_EQ(chdir(QUIVALINE_TEST_ART_PARENT), 0) << QUIVALINE_TEST_ART_PARENT;
    // As WinMain sets it: sprites at fractional places and angles sample bilinear.
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    int handles[img::kCount];
    for (int i = 0; i < img::kCount; ++i) {
        handles[i] = LoadGraph(GameImagePath(i));
        ASSERT_NE(handles[i], -1) << GameImagePath(i);
    }
    const sdlkit::SoftBlitTally before = sdlkit::SoftBlitTotals();
    for (const char* scenario : kRecordedScenarios) {
        SCOPED_TRACE(scenario);
        std::vector<RecordedFrame> frames;
        std::string error;
        ASSERT_TRUE(ReadRecording(std::string(QUIVALINE_TEST_FRAMES) + "/" + scenario + ".frames",
                                  frames, error))
            << error;
        ResolveHandles(frames, handles);
        const std::vector<std::uint32_t> plain = DrawnFrame(frames[0], handles, true);
        const std::vector<std::uint32_t> trimmed = DrawnFrame(frames[0], handles, false);
        int lit = 0, differing = 0, most = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            lit += (plain[i] & 0xFFFFFFu) != 0;
            const int d = ChannelDifference(plain[i], trimmed[i]);
            differing += d != 0;
            most = std::max(most, d);
        }
        // A frame of play covers most of the screen; a blank one would prove nothing.
        EXPECT_GT(lit, int(plain.size()) / 2);
        EXPECT_LE(differing, int(plain.size()) / 1000);
        EXPECT_LE(most, 8);
    }
    // The same pixels would come from a blitter that handed everything back to SDL:
    // in frames of play most triangles must have been the kit's own (the plain
    // squares above always go to SDL and are not counted).
    const long long blitted = sdlkit::SoftBlitTotals().blitted - before.blitted;
    const long long handed = sdlkit::SoftBlitTotals().handed - before.handed;
    if (sdlkit::Caps().softBlitter) {
        EXPECT_GT(blitted, 3 * handed) << blitted << " blitted, " << handed << " handed to SDL";
    } else {
        EXPECT_EQ(blitted, 0);
    }
#endif  // QUIVALINE_TEST_FRAMES
}

}  // namespace
