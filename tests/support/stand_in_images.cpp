#include "tests/support/stand_in_images.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/kit.h"
#include "state/game_state.h"

namespace {

// One white pixel, 24 bits, rows padded to 4 bytes: 14 + 40 + 4 bytes.
constexpr unsigned char kWhitePixelBmp[58] = {
    'B', 'M', 58,  0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                     // file header
    40,  0,   0,   0, 1, 0, 0, 0, 1, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,  // size, w, h, planes, bpp
    4,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,  // image size, unused
    255, 255, 255, 0,                                                    // the pixel
};

}  // namespace

void LoadStandInImages(GameState& state) {
    // Per process, so test programs running side by side never share the file.
    const std::string path = "/tmp/quivaline_stand_in_" + std::to_string(getpid()) + ".bmp";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(kWhitePixelBmp, 1, sizeof kWhitePixelBmp, file);
    std::fclose(file);
    for (int& handle : state.images) handle = LoadGraph(path.c_str(), FALSE);
    std::remove(path.c_str());
}
