// The process entry of the Windows game. quivaline.exe is a GUI program, so a
// double-click opens no console and standard error leads nowhere; yet the game
// and the SDL backend say what went wrong there in one line (no window, no
// font), so for the whole run those lines become message boxes.
#include "platform/windows/error_boxes.h"

int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);

int main() {
    windowskit::StartErrorBoxes();
    const int status = WinMain(nullptr, nullptr, nullptr, 0);
    windowskit::FinishErrorBoxes();
    return status;
}
