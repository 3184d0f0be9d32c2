// The process entry of the Windows game. quivaline.exe is a GUI program, so a
// double-click opens no console and standard error leads nowhere; yet the game
// and the SDL backend say what went wrong there in one line (no window, no font).
// So standard error becomes a pipe, and a thread turns every line that comes
// out of it into a message box while the game runs on. Each line also goes on to
// whatever standard error the program was started with (a console, a redirect,
// the terminal Wine was started from), where scripts can read it.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <thread>

int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);

namespace {

// Holds every line the game might print while a box waits to be closed: a full
// pipe would stop the game.
constexpr DWORD kPipeSize = 64 * 1024;

void ShowLine(HANDLE original, std::string line) {
    if (original != nullptr && original != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(original, line.data(), DWORD(line.size()), &written, nullptr);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty()) return;
    MessageBoxA(nullptr, line.c_str(), "Quivaline",
                MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
}

// Until every writer has closed the pipe: the rest of a line without its end
// still gets its box.
void ShowLines(HANDLE pipe, HANDLE original) {
    std::string line;
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        for (DWORD i = 0; i < got; ++i) {
            line += buffer[i];
            if (buffer[i] == '\n') {
                ShowLine(original, line);
                line.clear();
            }
        }
    }
    if (!line.empty()) ShowLine(original, line);
    CloseHandle(pipe);
}

}  // namespace

int main() {
    HANDLE original = GetStdHandle(STD_ERROR_HANDLE);
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    std::thread boxes;
    if (CreatePipe(&readEnd, &writeEnd, nullptr, kPipeSize)) {
        const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_WRONLY | _O_BINARY);
        if (fd >= 0 && _dup2(fd, 2) == 0) {
            std::setvbuf(stderr, nullptr, _IONBF, 0);
            boxes = std::thread(ShowLines, readEnd, original);
        } else {
            CloseHandle(readEnd);
        }
        // Standard error now holds the pipe's only write end, or nothing does.
        if (fd >= 0) {
            _close(fd);
        } else {
            CloseHandle(writeEnd);
        }
    }

    const int status = WinMain(nullptr, nullptr, nullptr, 0);

    if (boxes.joinable()) {
        // Closing the write end ends the thread once the player has closed the
        // boxes still open: an error at start-up must be read before the
        // program is gone.
        std::fflush(stderr);
        _close(2);
        boxes.join();
    }
    return status;
}
