#pragma once

// The whole life of the program: kit set-up, the scene loop, shutdown. The
// arguments are ignored. Returns 0, or 1 when the window could not be opened.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
