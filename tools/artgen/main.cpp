// quivaline-artgen <outdir>          writes the game's 48 pictures
// quivaline-artgen --icons <outdir>  writes the desktop icons
#include <cstdio>
#include <cstring>

#include "tools/artgen/art.h"

int main(int argc, char** argv) {
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: %s [--icons] <outdir>\n", argv[0]);
        return 2;
    }
    const char* dir = argv[argc - 1];
    const bool ok = icons ? art::WriteIcons(dir) : art::WritePictures(dir);
    if (!ok) {
        std::fprintf(stderr, "%s: could not write the pictures into %s\n", argv[0], dir);
        return 1;
    }
    return 0;
}
