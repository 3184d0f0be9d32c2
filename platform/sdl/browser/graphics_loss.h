// The web version's WebGL context, lost and restored under a running game.
#pragma once

namespace sdlkit {

// Starts listening for the canvas's WebGL context being lost and restored; once,
// by DxLib_Init. Nothing outside a browser.
void WatchBrowserGraphics();

// What happened to the context since the last call; once a pass, by the event
// pump. Both may be set when the loss and the restore came within one frame;
// neither ever outside a browser.
struct BrowserGraphicsNews {
    bool lost = false;
    bool restored = false;
};
BrowserGraphicsNews TakeBrowserGraphicsNews();

}  // namespace sdlkit
