// How the web page shows the game (quivaline_page_layout, from page.js's fit()):
// the present reads it to choose where the frame, or a play frame's pieces, go in
// the canvas. The desktop never sets it and keeps Desktop.
#pragma once

namespace sdlkit {

// The layout-* numbers of platform/shared_numbers.txt, which page_layout.cpp holds
// these to. Not taken from its header here: exports.cpp, which includes this one,
// is compiled into programs that do not see SDL, and that header includes SDL's.
enum class PageLayout {
    Desktop = 0,
    // Beside the touch controls: the whole frame, by the touch share.
    Sideways = 1,
    // Above the touch controls: play frames as the strip above the field.
    Upright = 2,
};

// A number the page sent that names no layout is taken as Desktop.
void SetPageLayout(int layout);
PageLayout CurrentPageLayout();

// Tells the page (its onPlayFrameShown hook) that the frames now shown are play
// frames or whole-frame screens, for the place of the field it reckons with;
// called by SetPlayFrameShown when that changes. Nothing on the desktop.
void TellPlayFrameShown(bool shown);

}  // namespace sdlkit
