// The web version's frame pacing: the game keeps its own blocking loop, and
// presenting a frame unwinds to the browser until the frame is due.
#pragma once

namespace sdlkit {

// After every present, and in place of the wait of a window nobody sees: yields
// to the browser until the display's animation frame at which the next game frame
// is due, so the game runs 60 frames a second on any display; a hidden tab gets
// no animation frames, so there the game waits without running at all. False at
// once outside a browser, where the caller paces itself.
bool WaitForBrowserFrame();

}  // namespace sdlkit
