// The process entry of the real game: hands over to the game's WinMain, which is
// all the platform layer knows of the game.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);

int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
