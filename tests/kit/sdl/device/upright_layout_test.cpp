// Held upright beside the web page's touch controls, a play frame is shown as the
// field at the canvas's width with a strip of the panel's readouts above it; every
// other screen as the whole frame across the width. Where the pieces land, and the
// picture a flip really leaves in the window.
#include "platform/sdl/device/upright_layout.h"

#include <vector>

#include "platform/sdl/browser/exports.h"
#include "tests/kit/sdl/sdl_fixture.h"

namespace {

using sdlkit::FrameRect;

std::vector<int> Edges(const FrameRect& r) { return {r.x, r.y, r.w, r.h}; }

constexpr double kTouchShare = shared_numbers::kTouchWholeMultipleShare;

struct UprightCase {
    int width, height;  // the canvas's drawable, in pixels
    FrameRect field;    // where the field lands
    FrameRect score;    // where the first piece of the strip, the score, lands
    bool wholeMultiple;
};

TEST(PlaceUpright, TheFieldFillsTheWidthUnderTheStrip) {
    const UprightCase cases[] = {
        {360, 560, {0, 80, 360, 480}, {0, 0, 232, 20}, true},
        // 390x844 at 3x, as fit() sizes the canvas.
        {1080, 1680, {0, 240, 1080, 1440}, {0, 0, 696, 60}, true},
        // 430x932 at 3x: 3x would fill 84 % of the width, under the touch share.
        {1290, 2007, {0, 287, 1290, 1720}, {0, 0, 831, 72}, false},
        // Wider than the picture: centred, with bars at the sides.
        {1200, 1680, {60, 240, 1080, 1440}, {60, 0, 696, 60}, true},
        // Taller: centred, with bars above and below.
        {720, 1200, {0, 200, 720, 960}, {0, 40, 464, 40}, true},
    };
    for (const UprightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const sdlkit::UprightPlacement placement =
            sdlkit::PlaceUpright(c.width, c.height, kTouchShare);
        ASSERT_EQ(placement.count, 1 + sdlkit::kStripPieceCount);
        EXPECT_EQ(Edges(placement.copies[0].from), Edges({0, 0, 360, 480}));
        EXPECT_EQ(Edges(placement.copies[0].to), Edges(c.field));
        EXPECT_EQ(Edges(placement.copies[1].from), Edges(sdlkit::kStripPieces[0].from));
        EXPECT_EQ(Edges(placement.copies[1].to), Edges(c.score));
        EXPECT_EQ(placement.wholeMultiple, c.wholeMultiple);
    }
    EXPECT_EQ(sdlkit::PlaceUpright(0, 0, kTouchShare).count, 0);
}

// The strip is tiled by its pieces, and at any scale the copies tile the picture:
// no piece over another, no gap of black between them (areas that add up to the
// picture's, with none overlapping, leave none).
TEST(PlaceUpright, ThePiecesTileThePictureAtAnyScale) {
    for (int width : {360, 391, 720, 1000, 1290}) {
        SCOPED_TRACE(width);
        const int height = width * sdlkit::kUprightHeight / sdlkit::kUprightWidth;
        const sdlkit::UprightPlacement placement = sdlkit::PlaceUpright(width, height, kTouchShare);
        const FrameRect& field = placement.copies[0].to;
        long long area = 0;
        int top = field.y;
        for (int k = 0; k < placement.count; ++k) {
            const FrameRect& a = placement.copies[k].to;
            area += 1LL * a.w * a.h;
            if (a.y < top) top = a.y;
            for (int j = 0; j < k; ++j) {
                const FrameRect& b = placement.copies[j].to;
                const bool apart =
                    a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
                EXPECT_TRUE(apart) << "copies " << j << " and " << k << " overlap";
            }
            EXPECT_GE(a.x, field.x);
            EXPECT_LE(a.x + a.w, field.x + field.w);
        }
        EXPECT_EQ(area, 1LL * field.w * (field.y + field.h - top));
    }
}

class UprightFlip : public SdlBackend {
protected:
    void TearDown() override {
        quivaline_page_layout(shared_numbers::kLayoutDesktop);
        SdlBackend::TearDown();
    }
    static std::uint32_t At(int x, int y) { return WindowPixel(TheWindow(), x, y); }
    // A frame of colours: the field red, the score's piece green, the rest of the
    // panel blue (a part no piece takes).
    static void Flip(bool playFrame) {
        ASSERT_EQ(ProcessMessage(), 0);
        DrawBox(0, 0, 360, 480, GetColor(255, 0, 0), TRUE);
        DrawBox(360, 0, 640, 480, GetColor(0, 0, 255), TRUE);
        DrawBox(380, 60, 640, 80, GetColor(0, 255, 0), TRUE);
        SetPlayFrameShown(playFrame ? TRUE : FALSE);
        ScreenFlip();
        ClearDrawScreen();
    }
};

TEST_F(UprightFlip, APlayFrameShowsTheStripAboveTheFieldOtherScreensTheWholeFrame) {
    quivaline_page_layout(shared_numbers::kLayoutUpright);
    SDL_SetWindowSize(TheWindow(), 720, 1120);  // 2x the upright picture
    Flip(true);
    EXPECT_EQ(At(10, 10), 0x00FF00u) << "the score's piece at the strip's top left";
    EXPECT_EQ(At(600, 10), 0x0000FFu) << "the HP's piece, beside the score's";
    EXPECT_EQ(At(10, 161), 0xFF0000u) << "the field's top left";
    EXPECT_EQ(At(719, 1119), 0xFF0000u) << "the field's bottom right";

    // The title, a pause: 640x480 across the width (720x540), in the middle.
    Flip(false);
    EXPECT_EQ(At(360, 100), 0u);
    EXPECT_EQ(At(10, 300), 0xFF0000u);
    EXPECT_EQ(At(710, 600), 0x0000FFu);
    EXPECT_EQ(At(360, 1000), 0u);

    // Back on the desktop's layout, the play frame is the whole frame too, by the
    // desktop's share: 1x (640x480 at 40,320).
    quivaline_page_layout(shared_numbers::kLayoutDesktop);
    Flip(true);
    EXPECT_EQ(At(10, 300), 0u);
    EXPECT_EQ(At(60, 400), 0xFF0000u);
    EXPECT_EQ(At(660, 700), 0x0000FFu);
}

}  // namespace
