// The strip shown above the field on an upright phone is cut from the panel by a
// table of pieces (platform/sdl/device/strip_pieces.h) that follows the HUD's
// layout by hand. A readout moved in the HUD, or grown past its piece, would be cut
// off or vanish there without anything else noticing.
#include "platform/sdl/device/strip_pieces.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

using headless::DrawCall;
using headless::DrawKind;

// A character's advance in the font the game carries (DejaVu Sans Mono fitted to
// 16-pixel lines, platform/sdl/render/text.cpp), and the height of a line.
constexpr int kCharWidth = 8;
constexpr int kLineHeight = 16;
// The panel is right of the field, frame x 360 on, to the frame's edge.
constexpr int kFieldWidth = 360;
constexpr int kFrameWidth = 640;

struct Span {
    double x0, y0, x1, y1;
};

// Where a draw of the panel shows, in frame pixels; a text's leading blanks show
// nothing, nor does what runs past the frame's right edge (the FPS counter while
// its average fills, in the first second).
Span Shown(const DrawCall& call) {
    if (call.kind != DrawKind::Text) return Span{call.x, call.y, call.x2, call.y2};
    const std::size_t lead = call.text.find_first_not_of(' ');
    const double x0 = call.x + kCharWidth * double(lead);
    const double x1 = x0 + kCharWidth * double(call.text.size() - lead);
    return Span{x0, call.y, std::min(x1, double(kFrameWidth)), call.y + kLineHeight};
}

bool InsideAPiece(const Span& span) {
    for (const sdlkit::StripPiece& piece : sdlkit::kStripPieces) {
        const sdlkit::FrameRect& r = piece.from;
        if (span.x0 >= r.x && span.y0 >= r.y && span.x1 <= r.x + r.w && span.y1 <= r.y + r.h)
            return true;
    }
    return false;
}

class StripPieces : public GameTest {};

// A whole pass of play with every readout at its widest: a boss, a twelve-digit
// score and bonus, full HP and energy (the FPS counter is drawn by the pass's end).
TEST_F(StripPieces, HoldEveryTextAndBoxOfThePanel) {
    LoadStandInImages(s());
    StartGame(1);
    s().score = 123'456'789'012ull;
    s().multiplier = 987'654'321'098ull;
    s().hp = 100;
    s().energy = 100.0;
    s().bossHp = 99'999;
    s().bossHpMax = 99'999;
    s().bossTimer = 1;
    headless::ClearDrawLog();
    ASSERT_TRUE(RunPass(game));

    std::vector<std::string> texts;
    int boxes = 0;
    for (const DrawCall& call : headless::DrawLog()) {
        if (call.kind == DrawKind::Image || call.x < kFieldWidth) continue;
        const Span span = Shown(call);
        EXPECT_TRUE(InsideAPiece(span))
            << (call.kind == DrawKind::Text ? "\"" + call.text + "\"" : std::string("a box"))
            << " at " << span.x0 << "," << span.y0 << ".." << span.x1 << "," << span.y1
            << " lies in no piece of the strip";
        if (call.kind == DrawKind::Text) texts.push_back(call.text.substr(0, 4));
        if (call.kind != DrawKind::Text) ++boxes;
    }
    // What the pass must have drawn for the check to mean anything.
    EXPECT_EQ(texts, (std::vector<std::string>{"BOSS", "SCOR", "    ", "HP 1", "E 10", "FPS "}));
    EXPECT_EQ(boxes, 5);  // the HP bar's trail, fill and outline; the energy's fill, outline
}

}  // namespace
