// The pieces of the panel that the upright layout (upright_layout.h) shows in a
// strip above the field. Plain numbers with no header of SDL's, so that the game's headless
// tests (tests/game/screens/strip_pieces_test.cpp) can hold them against what the
// HUD draws.
#pragma once

#include <type_traits>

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
// energy, the FPS beside the energy bar. The pieces stop short of the panel's
// border at x 622, but the FPS counter's, which runs to the frame's edge as on the
// panel. A text moved in the HUD or grown past its piece would be cut off here;
// tests/game/screens/strip_pieces_test.cpp holds every text and box of the panel
// inside a piece.
inline constexpr StripPiece kStripPieces[] = {
    {{380, 60, 232, 20}, 0, 0},      // SCORE, up to 23 digits
    {{380, 100, 128, 20}, 232, 0},   // HP
    {{404, 80, 160, 20}, 0, 20},     // the bonus, from just before its "+"
    {{380, 120, 200, 20}, 160, 20},  // the HP bar
    {{380, 40, 232, 20}, 0, 40},     // BOSSHP, with a boss only
    {{380, 160, 128, 20}, 232, 40},  // E
    {{480, 460, 160, 20}, 0, 60},    // FPS, to the frame's edge as on the panel
    {{380, 180, 200, 20}, 160, 60},  // the energy bar
};
// Not counted with sizeof: tests/checks/backend_layers.cmake takes a call in a line
// of device/'s headers for a function of device/'s.
constexpr int kStripPieceCount = std::extent_v<decltype(kStripPieces)>;

}  // namespace sdlkit
