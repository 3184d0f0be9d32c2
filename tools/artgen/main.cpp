// quivaline-artgen <outdir>               writes the game's 48 pictures
// quivaline-artgen --icons <outdir>       writes the desktop icons
// quivaline-artgen --window-icon <file>   writes the window's icon as C++ source
#include <cstdio>
#include <cstring>

#include "tools/artgen/art.h"

int main(int argc, char** argv) {
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    const bool windowIcon = argc == 3 && std::strcmp(argv[1], "--window-icon") == 0;
    if (argc != 2 && !icons && !windowIcon) {
        std::fprintf(stderr, "usage: %s [--icons] <outdir> | --window-icon <file>\n", argv[0]);
        return 2;
    }
    const char* out = argv[argc - 1];
    const bool ok = windowIcon ? art::WriteWindowIcon(out)
                    : icons    ? art::WriteIcons(out)
                               : art::WritePictures(out);
    if (!ok) {
        const char* what = windowIcon ? "the window's icon" : icons ? "the icons" : "the pictures";
        std::fprintf(stderr, "%s: could not write %s into %s\n", argv[0], what, out);
        return 1;
    }
    return 0;
}
