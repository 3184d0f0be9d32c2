// The pieces of the panel that the upright layout (upright_layout.h) shows in a
// strip above the field. Plain numbers with no include, so that the game's headless
// tests (tests/game/screens/strip_pieces_test.cpp) can hold them against what the
// HUD draws.
#pragma once

namespace sdlkit {

struct FrameRect {
    int x, y, w, h;
};

// A piece of the panel: where it is in the frame, and where its top-left goes in
// the strip, both in frame pixels; copied at the field's scale.
struct StripPiece {
    FrameRect from;
    int toX, toY;
};

// Follows the panel as the HUD draws it (screens/hud.cpp; the FPS counter of
// app/frame_timer.cpp): texts 16 pixels high on rows 20 apart, 8 pixels a
// character in the font the game carries, the bars 200 wide. Four rows of 360:
// the score beside the HP, the bonus beside the HP bar, the boss's HP beside the
// energy, the FPS beside the energy bar. A text moved in the HUD or grown past its
// piece would be cut off here; tests/game/screens/strip_pieces_test.cpp holds
// every text and box of the panel inside a piece.
inline constexpr StripPiece kStripPieces[] = {
    {{380, 60, 260, 20}, 0, 0},      // SCORE, as wide as the panel shows it
    {{380, 100, 100, 20}, 260, 0},   // HP
    {{420, 80, 160, 20}, 0, 20},     // the bonus, from its "+" on
    {{380, 120, 200, 20}, 160, 20},  // the HP bar
    {{380, 40, 260, 20}, 0, 40},     // BOSSHP, with a boss only
    {{380, 160, 100, 20}, 260, 40},  // E
    {{480, 460, 160, 20}, 0, 60},    // FPS
    {{380, 180, 200, 20}, 160, 60},  // the energy bar
};
constexpr int kStripPieceCount = int(sizeof(kStripPieces) / sizeof(kStripPieces[0]));

}  // namespace sdlkit
