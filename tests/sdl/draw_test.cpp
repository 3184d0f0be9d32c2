// Drawing pictures as their visible pieces: the pieces hold everything that can
// show, and frames of real play look the same drawn either way.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/image_table.h"
#include "platform/sdl/sdl_backend.h"
#include "state/image_ids.h"
#include "tests/sdl/sdl_fixture.h"
#include "tools/framerec/frame_recording.h"

namespace {

using sdlkit::PieceRect;

// A picture painted by a rule: true where the texel shows.
template <typename Shows>
kit::BmpImage Painted(int width, int height, Shows shows) {
    kit::BmpImage image;
    image.width = width;
    image.height = height;
    image.argb.resize(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.argb[std::size_t(y) * width + x] = shows(x, y) ? 0xFF40C0E0u : 0u;
    return image;
}

struct PiecesCase {
    const char* name;
    kit::BmpImage image;
    int mostPieces;
    double mostShare;  // of the picture's area the pieces may cover
};

TEST(VisiblePieces, HoldEverySampleThatCanShowAndLittleElse) {
    const PiecesCase cases[] = {
        {"nothing shows", Painted(20, 20, [](int, int) { return false; }), 0, 0.0},
        {"a dot", Painted(16, 16, [](int x, int y) { return x >= 7 && x < 9 && y == 7; }), 1,
         16.0 / 256},
        {"shows to every edge", Painted(12, 30, [](int, int) { return true; }), 1, 1.0},
        {"a corner texel of a large picture",
         Painted(300, 200, [](int x, int y) { return x == 299 && y == 0; }), 1, 4.0 / 60000},
        // The frames over the field and the panel: a border around an empty middle.
        {"a frame",
         Painted(360, 480, [](int x, int y) { return x < 6 || x >= 354 || y < 6 || y >= 474; }), 8,
         0.08},
        {"a ring",
         Painted(96, 96,
                 [](int x, int y) {
                     const int dx = x - 48, dy = y - 48, r2 = dx * dx + dy * dy;
                     return r2 >= 40 * 40 && r2 < 44 * 44;
                 }),
         128, 0.6},
        {"a diagonal", Painted(100, 100, [](int x, int y) { return x == y; }), 100, 0.5},
    };
    for (const PiecesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const kit::BmpImage& image = c.image;
        std::vector<PieceRect> pieces;
        sdlkit::VisiblePieces(image, pieces);
        EXPECT_LE(int(pieces.size()), c.mostPieces) << pieces.size();
        // Each texel's pieces; a bilinear sample can take colour from a texel
        // within one texel of a showing one.
        std::vector<int> covering(image.argb.size(), 0);
        long long area = 0;
        for (const PieceRect& r : pieces) {
            ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= image.width &&
                        r.bottom <= image.height && r.left < r.right && r.top < r.bottom);
            area += (long long)(r.right - r.left) * (r.bottom - r.top);
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) ++covering[std::size_t(y) * image.width + x];
        }
        EXPECT_LE(double(area), c.mostShare * double(image.argb.size()));
        int uncovered = 0, overlapping = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                bool nearShowing = false;
                for (int yy = std::max(0, y - 1); yy <= std::min(image.height - 1, y + 1); ++yy)
                    for (int xx = std::max(0, x - 1); xx <= std::min(image.width - 1, x + 1); ++xx)
                        nearShowing |= (image.argb[std::size_t(yy) * image.width + xx] >> 24) != 0;
                const int n = covering[std::size_t(y) * image.width + x];
                uncovered += nearShowing && n == 0;
                overlapping += n > 1;
            }
        }
        EXPECT_EQ(uncovered, 0);
        EXPECT_EQ(overlapping, 0);
        // No corner of a piece lies inside the side of another: neighbours share
        // whole sides, or the renderer may leave a seam between them.
        int tJunctions = 0;
        for (const PieceRect& a : pieces) {
            for (const PieceRect& b : pieces) {
                for (int cx : {a.left, a.right}) {
                    for (int cy : {a.top, a.bottom}) {
                        const bool onHorizontal =
                            (cy == b.top || cy == b.bottom) && cx > b.left && cx < b.right;
                        const bool onVertical =
                            (cx == b.left || cx == b.right) && cy > b.top && cy < b.bottom;
                        tJunctions += onHorizontal || onVertical;
                    }
                }
            }
        }
        EXPECT_EQ(tJunctions, 0);
    }
}

#ifdef QUIVALINE_TEST_FRAMES

// The kit's back buffer as 0xAARRGGBB, once every queued draw is made.
std::vector<std::uint32_t> Screenshot() {
    sdlkit::FlushBatch();
    std::vector<std::uint32_t> pixels(640 * 480);
    EXPECT_EQ(SDL_RenderReadPixels(sdlkit::Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   pixels.data(), 640 * 4),
              0)
        << SDL_GetError();
    return pixels;
}

std::vector<std::uint32_t> DrawnFrame(const RecordedFrame& frame, const int* handles, bool plain) {
    sdlkit::SetPlainQuads(plain);
    ClearDrawScreen(nullptr);
    ReplayFrame(frame, handles);
    std::vector<std::uint32_t> pixels = Screenshot();
    sdlkit::SetPlainQuads(false);
    return pixels;
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most;
}

class TrimmedDrawing : public SdlBackend {};

// Under the software renderer, each benchmarked frame drawn as full squares and as
// visible pieces: at most 0.1 % of the pixels may differ, none by more than 8 levels.
TEST_F(TrimmedDrawing, FramesOfPlayLookTheSameAsWithFullSquares) {
    ASSERT_EQ(chdir(QUIVALINE_TEST_ART_PARENT), 0) << QUIVALINE_TEST_ART_PARENT;
    // As WinMain sets it: sprites at fractional places and angles sample bilinear.
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    int handles[img::kCount];
    for (int i = 0; i < img::kCount; ++i) {
        handles[i] = LoadGraph(GameImagePath(i));
        ASSERT_NE(handles[i], -1) << GameImagePath(i);
    }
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
}

#endif  // QUIVALINE_TEST_FRAMES

}  // namespace
