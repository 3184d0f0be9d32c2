// The web version's start in short tasks: while the game loads (DxLib_Init, its
// pictures, the atlas's pages), the browser gets its page thread back every few
// tens of milliseconds, so a phone keeps painting and taking input.
#pragma once

namespace sdlkit {

// Hands the page's thread back to the browser, and returns when the browser has
// run what waited, if more than kLoadSliceMs of wall time have passed since the
// thread was last handed back here; at once otherwise, and
// always outside a browser. In the web build the game's stack is unwound to the
// browser meanwhile, so every caller on the way here from main must call
// directly, never through a pointer: the link makes only those calls resumable
// (cmake/web.cmake), and anything else stops the game with "invalid state".
void YieldWhileLoading();

}  // namespace sdlkit
