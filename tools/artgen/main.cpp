// quivaline-artgen <outdir>               writes the game's 48 pictures
// quivaline-artgen --icons <outdir>       writes the desktop icons
// quivaline-artgen --web-icons <outdir>   writes the web page's icons
// quivaline-artgen --window-icon <file>   writes the window's icon as C++ source
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/artgen/art.h"

namespace {

struct Mode {
    const char* flag;  // nullptr: the pictures, with no flag
    const char* what;  // for the error message
    bool (*write)(const std::string& out);
};

constexpr Mode kModes[] = {
    {nullptr, "the pictures", art::WritePictures},
    {"--icons", "the icons", art::WriteIcons},
    {"--web-icons", "the web page's icons", art::WriteWebIcons},
    {"--window-icon", "the window's icon", art::WriteWindowIcon},
};

const Mode* FindMode(int argc, char** argv) {
    for (const Mode& mode : kModes) {
        if (mode.flag ? argc == 3 && std::strcmp(argv[1], mode.flag) == 0 : argc == 2) return &mode;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const Mode* mode = FindMode(argc, argv);
    if (!mode) {
        std::fprintf(stderr, "usage: %s [--icons | --web-icons] <outdir> | --window-icon <file>\n",
                     argv[0]);
        return 2;
    }
    const char* out = argv[argc - 1];
    if (!mode->write(out)) {
        std::fprintf(stderr, "%s: could not write %s into %s\n", argv[0], mode->what, out);
        return 1;
    }
    return 0;
}
