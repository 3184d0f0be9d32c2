// The font's glyphs, packed into the atlas like any picture, and DrawFormatString.
#pragma once

namespace sdlkit {

// Finds the monospace font, renders the printable ASCII glyphs into pictures and
// closes the font again. Without a font it says so once on stderr, naming the
// package that brings it, and the game runs on with no text. Hands the browser
// its thread back between glyphs: called by DxLib_Init directly (load_yield.h).
void LoadGlyphs();
void ForgetGlyphs();

}  // namespace sdlkit
