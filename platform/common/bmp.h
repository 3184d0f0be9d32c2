// BMP decoding shared by both kit backends. Only what a paint program or our own
// art generator writes is accepted: uncompressed 8, 24 and 32 bits per pixel
// (32 also with BITFIELDS), bottom-up or top-down. Anything else is refused.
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
    // Top row first; 0xAARRGGBB, alpha 0 exactly where the pixel is pure black.
    std::vector<std::uint32_t> argb;
};

bool DecodeBmp(const unsigned char* data, std::size_t size, BmpImage& out);
// Reads and decodes a file; a '\' in the path separates folders like '/'.
bool LoadBmpFile(const char* path, BmpImage& out);

}  // namespace kit
