#include "platform/common/bmp.h"

#include <cstdio>
#include <string>

namespace kit {
namespace {

std::uint32_t Read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint32_t Opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const std::uint32_t rgb = (r << 16) | (g << 8) | b;
    return rgb == 0 ? 0u : (0xFF000000u | rgb);
}

// Extracts one channel of a BITFIELDS pixel and widens it to 8 bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    std::uint32_t bits = mask >> shift;
    int width = 0;
    while (bits & 1u) {
        ++width;
        bits >>= 1;
    }
    std::uint32_t v = (pixel & mask) >> shift;
    if (width >= 8) return v >> (width - 8);
    return width == 0 ? 0 : (v * 255u) / ((1u << width) - 1u);
}

}  // namespace

bool DecodeBmp(const unsigned char* data, std::size_t size, BmpImage& out) {
    constexpr std::size_t kFileHeader = 14;
    if (size < kFileHeader + 12 || data[0] != 'B' || data[1] != 'M') return false;
    const std::uint32_t pixelOffset = Read32(data + 10);
    const std::uint32_t infoSize = Read32(data + 14);
    if (infoSize < 40 || infoSize > size - kFileHeader) return false;
    const unsigned char* info = data + kFileHeader;

    const std::int32_t width = std::int32_t(Read32(info + 4));
    const std::int32_t rawHeight = std::int32_t(Read32(info + 8));
    const std::uint32_t planes = Read16(info + 12);
    const std::uint32_t bpp = Read16(info + 14);
    const std::uint32_t compression = Read32(info + 16);
    std::uint32_t colorsUsed = Read32(info + 32);

    if (planes != 1 || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return false;
    const bool topDown = rawHeight < 0;
    const std::int32_t height = topDown ? -rawHeight : rawHeight;
    if (width > kMaxBmpSide || height > kMaxBmpSide) return false;

    std::uint32_t masks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0};
    if (compression == 3) {  // BITFIELDS: masks follow the 40-byte header
        if (bpp != 32 || size < kFileHeader + 40 + 12) return false;
        for (int k = 0; k < 3; ++k) masks[k] = Read32(info + 40 + 4 * k);
    } else if (compression != 0) {
        return false;
    }
    if (bpp != 8 && bpp != 24 && bpp != 32) return false;

    const std::uint64_t stride = ((std::uint64_t(width) * bpp + 31) / 32) * 4;
    const std::uint64_t need = std::uint64_t(pixelOffset) + stride * std::uint64_t(height);
    if (pixelOffset >= size || need > size) return false;

    std::uint32_t palette[256] = {};
    if (bpp == 8) {
        if (colorsUsed == 0 || colorsUsed > 256) colorsUsed = 256;
        const std::uint64_t paletteStart = kFileHeader + std::uint64_t(infoSize);
        if (paletteStart + 4ull * colorsUsed > pixelOffset) return false;
        for (std::uint32_t k = 0; k < colorsUsed; ++k) {
            const unsigned char* c = data + paletteStart + 4 * k;
            palette[k] = Opaque(c[2], c[1], c[0]);
        }
    }

    out.width = width;
    out.height = height;
    out.argb.assign(std::size_t(width) * std::size_t(height), 0u);
    for (std::int32_t row = 0; row < height; ++row) {
        const std::int32_t srcRow = topDown ? row : height - 1 - row;
        const unsigned char* src = data + pixelOffset + stride * std::uint64_t(srcRow);
        std::uint32_t* dst = out.argb.data() + std::size_t(row) * std::size_t(width);
        for (std::int32_t x = 0; x < width; ++x) {
            if (bpp == 8) {
                dst[x] = palette[src[x]];
            } else if (bpp == 24) {
                const unsigned char* p = src + 3 * x;
                dst[x] = Opaque(p[2], p[1], p[0]);
            } else {
                const std::uint32_t v = Read32(src + 4 * x);
                dst[x] = Opaque(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
            }
        }
    }
    return true;
}

bool LoadBmpFile(const char* path, BmpImage& out) {
    if (path == nullptr) return false;
    std::string local(path);
    for (char& c : local)
        if (c == '\\') c = '/';
    std::FILE* file = std::fopen(local.c_str(), "rb");
    if (file == nullptr) return false;
    // The size is known before anything is read: a file larger than the largest
    // picture we accept, or one that is not a BMP at all, is refused unread.
    constexpr long kMaxFile = long(kMaxBmpSide) * kMaxBmpSide * 4 + 65536;
    unsigned char magic[2] = {0, 0};
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    const bool plausible = size > 0 && size <= kMaxFile && std::fseek(file, 0, SEEK_SET) == 0 &&
                           std::fread(magic, 1, 2, file) == 2 && magic[0] == 'B' &&
                           magic[1] == 'M' && std::fseek(file, 0, SEEK_SET) == 0;
    std::vector<unsigned char> bytes;
    if (plausible) {
        bytes.resize(std::size_t(size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
    }
    std::fclose(file);
    return !bytes.empty() && DecodeBmp(bytes.data(), bytes.size(), out);
}

}  // namespace kit
