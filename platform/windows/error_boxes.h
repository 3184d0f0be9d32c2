// Message boxes for what the program prints on standard error, for a program
// that has no console to print it on. Called by the Windows main, around the game.
#pragma once

namespace windowskit {

// Standard error from here on goes to the boxes, line by line.
void StartErrorBoxes();
// Shows what is left and waits for the player to close the boxes still open:
// an error the game ended on must be read before the program is gone.
void FinishErrorBoxes();

}  // namespace windowskit
