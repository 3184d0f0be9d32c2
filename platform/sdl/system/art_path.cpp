// Where pictures are read from. The game names them "img\<file>", relative to the
// working directory, and that folder always comes first: a player can drop other
// art into it. But an installed game is started from a menu, with the home folder
// as working directory, so a picture that is not there comes from the copy
// installed with the program. That copy is found relative to the executable, not
// at a path fixed at build time, so an install moved elsewhere (a --prefix in a
// home folder, a .deb in /usr) still finds its art.
//
// Only a bare file name directly inside img\ is ever looked up in the installed
// folder: nothing handed to LoadGraph can climb out of that folder or name
// another one, and nothing else (no environment variable) changes where it is.
#include "platform/sdl/system/art_path.h"

#include <SDL.h>

#include "platform/common/bmp.h"

namespace {

// The installed pictures' folder relative to the installed program, from the
// build's install layout ("../share/quivaline/img").
#ifdef QUIVALINE_INSTALLED_ART
constexpr const char kArtFromProgram[] = QUIVALINE_INSTALLED_ART;
#else
constexpr const char kArtFromProgram[] = "";
#endif

constexpr int kLongestName = 64;

// Letters, digits, '_', '-' and '.', not starting with a dot: no separator, no
// "..", no hidden file.
bool IsPlainFileName(const char* name) {
    if (name[0] == '\0' || name[0] == '.') return false;
    int length = 0;
    for (const char* p = name; *p != '\0'; ++p, ++length) {
        const char c = *p;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!plain || length >= kLongestName) return false;
    }
    return true;
}

}  // namespace

namespace sdlkit {

// Asked of SDL once: the answer cannot change while the program runs.
const char* ProgramFolder() {
    static char folder[4096] = "";
    static bool asked = false;
    if (!asked) {
        asked = true;
        if (char* base = SDL_GetBasePath()) {
            if (SDL_strlcpy(folder, base, sizeof folder) >= sizeof folder) folder[0] = '\0';
            SDL_free(base);
        }
    }
    return folder;
}

bool InstalledArtPath(const char* programFolder, const char* path, char* out, std::size_t size) {
    if (kArtFromProgram[0] == '\0' || programFolder == nullptr || programFolder[0] == '\0' ||
        path == nullptr) {
        return false;
    }
    if (SDL_strncmp(path, "img", 3) != 0 || (path[3] != '\\' && path[3] != '/')) return false;
    const char* name = path + 4;
    if (!IsPlainFileName(name)) return false;
    const int written = SDL_snprintf(out, size, "%s%s/%s", programFolder, kArtFromProgram, name);
    return written > 0 && std::size_t(written) < size;
}

bool LoadPicture(const char* path, kit::BmpImage& image) {
    if (kit::LoadBmpFile(path, image)) return true;
    char installed[4096 + 256];
    return InstalledArtPath(ProgramFolder(), path, installed, sizeof installed) &&
           kit::LoadBmpFile(installed, image);
}

}  // namespace sdlkit
