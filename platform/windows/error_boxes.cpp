// Standard error as message boxes: a pipe takes the place of standard error, and
// a thread turns every line that comes out of it into a message box while the
// game runs on. Each line also goes on to whatever standard error the program
// was started with (a console, a redirect, the terminal Wine was started from),
// where scripts can read it.
#include "platform/windows/error_boxes.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// Holds every line the game might print while a box waits to be closed: a full
// pipe would stop the game.
constexpr DWORD kPipeSize = 64 * 1024;

// Runs ShowLines from StartErrorBoxes to FinishErrorBoxes.
std::thread boxes;

void ShowLine(HANDLE original, std::string line) {
    if (original != nullptr) {
        DWORD written = 0;
        WriteFile(original, line.data(), DWORD(line.size()), &written, nullptr);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty()) return;
    MessageBoxA(nullptr, line.c_str(), "Quivaline",
                MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
}

// Set by FinishErrorBoxes once everything printed is in the pipe.
std::atomic<bool> finishing{false};

// Until the program finishes and the pipe is empty: the rest of a line without
// its end still gets its box. The pipe is polled rather than read until its
// end, which under Wine does not always come when standard error is closed.
void ShowLines(HANDLE pipe, HANDLE original) {
    std::string line;
    char buffer[512];
    for (;;) {
        DWORD waiting = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) break;
        if (waiting == 0) {
            if (finishing) break;
            Sleep(50);
            continue;
        }
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, sizeof buffer, &got, nullptr)) break;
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
    if (original != nullptr) CloseHandle(original);
}

}  // namespace

namespace windowskit {

void StartErrorBoxes() {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, kPipeSize)) return;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(readEnd);
        CloseHandle(writeEnd);
        return;
    }
    // A copy: the C library closes the handle standard error had when the pipe
    // takes its place.
    HANDLE original = nullptr;
    const HANDLE given = GetStdHandle(STD_ERROR_HANDLE);
    if (given != nullptr && given != INVALID_HANDLE_VALUE) {
        DuplicateHandle(GetCurrentProcess(), given, GetCurrentProcess(), &original, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
    }
    if (_dup2(fd, 2) == 0) {
        std::setvbuf(stderr, nullptr, _IONBF, 0);
        boxes = std::thread(ShowLines, readEnd, original);
    } else {
        CloseHandle(readEnd);
        if (original != nullptr) CloseHandle(original);
    }
    _close(fd);
}

void FinishErrorBoxes() {
    if (boxes.joinable()) {
        std::fflush(stderr);
        finishing = true;
        boxes.join();
    }
}

}  // namespace windowskit
