// The Windows icon file: a directory of PNG images, one per size, which Windows
// has read since Vista. Explorer picks the size nearest to what it shows, so the
// small sizes are drawn, not left to its scaling.
#include <cstdint>
#include <vector>

#include "tools/artgen/art.h"
#include "tools/artgen/pictures.h"

namespace art {

std::vector<std::uint8_t> EncodeIco() {
    constexpr std::uint32_t kDirectory = 6;
    constexpr std::uint32_t kEntry = 16;
    constexpr std::uint32_t count = std::uint32_t(std::size(kWindowsIconSizes));
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : kWindowsIconSizes) images.push_back(EncodePng(Icon(size)));

    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, count);
    std::uint32_t offset = kDirectory + kEntry * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        const int size = kWindowsIconSizes[i];
        // A size byte of 0 stands for 256.
        out.push_back(std::uint8_t(size >= 256 ? 0 : size));
        out.push_back(std::uint8_t(size >= 256 ? 0 : size));
        out.push_back(0);  // no palette
        out.push_back(0);
        Put16(out, 1);   // colour planes
        Put16(out, 32);  // bits per pixel
        Put32(out, std::uint32_t(images[i].size()));
        Put32(out, offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
    return out;
}

}  // namespace art
