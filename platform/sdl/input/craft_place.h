// Where the scene loop last said the craft is (SetCraftPlace), for steering by
// touch: the page's drag is turned into direction keys against it.
#pragma once

namespace sdlkit {

// The craft's centre in frame pixels after the last play pass, and one frame's
// step on one axis at full speed and with Left Shift held. `known` only while the
// pass about to run plays: false until a play pass has told it, and again once
// ProcessMessage finds that the last frame shown was no play frame or that the
// last pass held Escape (which its frame's end turned into the pause menu), and
// after DxLib_End. Steering reads it: a drag moves the craft only in play.
struct CraftPlace {
    bool known = false;
    double x = 0, y = 0, step = 0, slowStep = 0;
};
const CraftPlace& LastCraftPlace();
void ForgetCraftPlace();

}  // namespace sdlkit
