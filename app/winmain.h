#pragma once

// The kit's set-up of the game's window and drawing, before the first pass; false
// when the window could not be opened (DxLib_LastError says why). WinMain and the
// chaos run of the SDL backend both start the game through it.
bool OpenGameWindow();

// The whole life of the program: kit set-up, the scene loop, shutdown. The
// arguments are ignored. Returns 0, or 1 when the window could not be opened.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
