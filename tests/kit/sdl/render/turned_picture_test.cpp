// A turned picture lands where its own angle puts it, whatever was drawn before
// it: the kit keeps the last angle's cosine and sine for the next picture
// (render/draw.cpp), and a stale or mixed-up pair would turn it by another's.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "tests/kit/sdl/sdl_fixture.h"
#include "tests/kit/sdl/sprite_file.h"

namespace {

// Angles in the order a frame might draw them: runs at one angle, a return to an
// earlier one, both zeros (whose sines differ in sign), a full turn apart.
constexpr double kAngles[] = {0.37, 0.37, 1.1, 0.37, -0.0, 0.0, 1.1, 2.9, 2.9 - 6.283185307179586};

// Each angle's picture in a cell of its own; with `alone`, every picture follows
// one drawn outside the frame at an angle no picture has, so that none can reuse
// what the one before it was turned by.
std::vector<std::uint32_t> DrawTurned(int handle, bool alone) {
    ClearDrawScreen(nullptr);
    int cell = 0;
    for (double angle : kAngles) {
        if (alone) DrawRotaGraphF(-500.0f, -500.0f, 1.0, 0.123 + cell, handle, TRUE);
        DrawRotaGraphF(30.25f + float(cell % 5) * 60.0f, 30.75f + float(cell / 5) * 60.0f, 1.5,
                       angle, handle, TRUE);
        ++cell;
    }
    return ReadBackFrame();
}

// Cell k's 60x60 pixels.
std::vector<std::uint32_t> Cell(const std::vector<std::uint32_t>& frame, int k) {
    std::vector<std::uint32_t> cell;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            cell.push_back(frame[std::size_t((k / 5 * 60 + y) * 640 + k % 5 * 60 + x)]);
        }
    }
    return cell;
}

class TurnedPicture : public SdlBackend {};

TEST_F(TurnedPicture, LandsAsItsOwnAngleTurnsItAfterAnyOther) {
    const SpriteFile sprite;
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    const int handle = LoadGraph(sprite.Path());
    ASSERT_NE(handle, -1);
    const std::vector<std::uint32_t> inRuns = DrawTurned(handle, false);
    const std::vector<std::uint32_t> alone = DrawTurned(handle, true);
    int drawn = 0, differing = 0;
    for (std::size_t i = 0; i < inRuns.size(); ++i) {
        drawn += (inRuns[i] & 0xFFFFFFu) != 0;
        differing += inRuns[i] != alone[i];
    }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(differing, 0);
    // Each at its own angle: the same angle the same picture, another another.
    EXPECT_EQ(Cell(inRuns, 0), Cell(inRuns, 1));
    EXPECT_EQ(Cell(inRuns, 0), Cell(inRuns, 3));
    EXPECT_EQ(Cell(inRuns, 2), Cell(inRuns, 6));
    EXPECT_NE(Cell(inRuns, 0), Cell(inRuns, 2));
    EXPECT_NE(Cell(inRuns, 5), Cell(inRuns, 2));
}

}  // namespace
