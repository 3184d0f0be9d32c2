// The process entry of the real game: hands over to the game's WinMain, which is
// all the platform layer knows of the game.
#include <cstdlib>

int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);

// Ends through exit rather than a return: in the browser, main is resumed after
// each frame has been handed back to the page, and only an explicit exit still
// reaches the page (which then says the game has ended). Everywhere else the two
// are the same.
int main() { std::exit(WinMain(nullptr, nullptr, nullptr, 0)); }
