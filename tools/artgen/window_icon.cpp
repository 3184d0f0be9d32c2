// The window's icon as C++ source: the game compiles it in, so it wears the
// desktop icon wherever it is started from, with no file to find and no PNG
// decoder in the game.
#include <cstdio>
#include <filesystem>

#include "tools/artgen/art.h"
#include "tools/artgen/pictures.h"

namespace art {

bool WriteWindowIcon(const std::string& path) {
    const std::vector<std::uint8_t> rgba = StraightRgba(Icon(kWindowIconSize));
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !MakeFolder(parent.string())) return false;
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) return false;
    std::fprintf(out,
                 "// Written by quivaline-artgen --window-icon: the desktop icon, rows top\n"
                 "// down of r g b a.\n"
                 "constexpr int kWindowIconSize = %d;\n"
                 "constexpr unsigned char kWindowIconRgba[%zu] = {\n",
                 kWindowIconSize, rgba.size());
    for (std::size_t k = 0; k < rgba.size(); ++k) {
        std::fprintf(out, "%u,%s", unsigned(rgba[k]), k % 16 == 15 ? "\n" : "");
    }
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0;
}

}  // namespace art
