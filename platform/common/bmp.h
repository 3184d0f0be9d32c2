// BMP decoding shared by both kit backends. Players drop in pictures saved by
// whatever paint program they have, so every layout those write is read: 1, 4 and
// 8 bits per pixel with a palette, 16 (5-5-5, or any masks with BITFIELDS), 24 and
// 32 (8-8-8, or any masks with BITFIELDS), bottom-up or top-down, and the
// run-length compressed RLE8 and RLE4. Anything else is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

// Larger images are refused before anything is allocated for them.
constexpr int kMaxBmpSide = 8192;

struct BmpImage {
    int width = 0;
    int height = 0;
    // Top row first; 0xAARRGGBB, alpha 0 exactly where the pixel is pure black or
    // where a run-length picture skipped it.
    std::vector<std::uint32_t> argb;
};

// On refusal `out` is left empty.
bool DecodeBmp(const unsigned char* data, std::size_t size, BmpImage& out);
// Reads and decodes a file; a '\' in the path separates folders like '/'.
bool LoadBmpFile(const char* path, BmpImage& out);

}  // namespace kit
