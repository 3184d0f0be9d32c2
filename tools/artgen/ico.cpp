// The Windows icon file: a directory of PNG images, one per size, which Windows
// has read since Vista. Explorer picks the size nearest to what it shows, so the
// small sizes are drawn, not left to its scaling.
#include <cstdint>
#include <vector>

#include "tools/artgen/art.h"
#include "tools/artgen/pictures.h"

namespace art {
namespace {

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeIco() {
    constexpr std::uint32_t kDirectory = 6;
    constexpr std::uint32_t kEntry = 16;
    constexpr std::uint32_t count = std::uint32_t(std::size(kWindowsIconSizes));
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : kWindowsIconSizes) images.push_back(EncodePng(Icon(size)));

    std::vector<std::uint8_t> out;
    PutLittle(out, 0, 2);
    PutLittle(out, 1, 2);  // an icon, not a cursor
    PutLittle(out, count, 2);
    std::uint32_t offset = kDirectory + kEntry * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const int size = kWindowsIconSizes[i];
        // A size byte of 0 stands for 256.
        out.push_back(std::uint8_t(size >= 256 ? 0 : size));
        out.push_back(std::uint8_t(size >= 256 ? 0 : size));
        out.push_back(0);  // no palette
        out.push_back(0);
        PutLittle(out, 1, 2);   // colour planes
        PutLittle(out, 32, 2);  // bits per pixel
        PutLittle(out, std::uint32_t(images[i].size()), 4);
        PutLittle(out, offset, 4);
        offset += std::uint32_t(images[i].size());
    }
    for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
    return out;
}

}  // namespace art
