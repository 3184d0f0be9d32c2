#include "platform/common/bmp.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace kit {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;

// A run-length picture can skip whole rows with a few bytes, so its header says
// nothing about how much data stands behind it. Up to this many pixels are always
// allowed; a larger one must carry a byte of data for every 128 pixels (a
// two-byte run covers at most 255), or a 20-byte file could make us allocate for
// 8192 x 8192.
constexpr std::uint64_t kRleFreePixels = 1024 * 1024;
constexpr std::uint64_t kRlePixelsPerByte = 128;

std::uint32_t Read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint32_t Opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const std::uint32_t rgb = (r << 16) | (g << 8) | b;
    return rgb == 0 ? 0u : (0xFF000000u | rgb);
}

// One colour channel of a 16- or 32-bit pixel: where its bits sit and how many.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int width = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (mask == 0) return;
        while (((mask >> shift) & 1u) == 0) ++shift;
        for (std::uint32_t bits = mask >> shift; bits & 1u; bits >>= 1) ++width;
    }
    // Widened to 8 bits so that the channel's full value gives 255 whatever its width.
    std::uint32_t Of(std::uint32_t pixel) const {
        if (width == 0) return 0;
        // Bits of a scattered mask above its lowest run are ignored; they would
        // otherwise spill into the neighbouring channel.
        const std::uint32_t v = (pixel >> shift) & (width >= 32 ? ~0u : (1u << width) - 1u);
        if (width >= 8) return v >> (width - 8);
        return (v * 255u) / ((1u << width) - 1u);
    }
};

struct Layout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool topDown = false;
    std::uint32_t bpp = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t pixelOffset = 0;
    Channel red{0}, green{0}, blue{0};
    std::uint32_t palette[256] = {};
};

bool ReadLayout(const unsigned char* data, std::size_t size, Layout& l) {
    if (size < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M') return false;
    l.pixelOffset = Read32(data + 10);
    const std::uint32_t infoSize = Read32(data + 14);
    if (infoSize < 40 || infoSize > size - kFileHeader) return false;
    const unsigned char* info = data + kFileHeader;

    l.width = std::int32_t(Read32(info + 4));
    const std::int32_t rawHeight = std::int32_t(Read32(info + 8));
    const std::uint32_t planes = Read16(info + 12);
    l.bpp = Read16(info + 14);
    l.compression = Read32(info + 16);
    const std::uint32_t colorsUsed = Read32(info + 32);

    if (planes != 1 || l.width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) return false;
    l.topDown = rawHeight < 0;
    l.height = l.topDown ? -rawHeight : rawHeight;
    if (l.width > kMaxBmpSide || l.height > kMaxBmpSide) return false;
    if (l.pixelOffset >= size) return false;

    switch (l.compression) {
        case kRgb:
            if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 &&
                l.bpp != 32) {
                return false;
            }
            break;
        // Run-length rows only run bottom-up: the sign of the height is not theirs.
        case kRle8:
            if (l.bpp != 8 || l.topDown) return false;
            break;
        case kRle4:
            if (l.bpp != 4 || l.topDown) return false;
            break;
        case kBitfields:
            if (l.bpp != 16 && l.bpp != 32) return false;
            break;
        default:
            return false;
    }

    if (l.compression == kBitfields) {
        // The masks follow a 40-byte header and sit at the same place in longer ones.
        if (size < kFileHeader + 40 + 12) return false;
        l.red = Channel(Read32(info + 40));
        l.green = Channel(Read32(info + 44));
        l.blue = Channel(Read32(info + 48));
    } else if (l.bpp == 16) {
        l.red = Channel(0x7C00u);
        l.green = Channel(0x03E0u);
        l.blue = Channel(0x001Fu);
    } else if (l.bpp == 32) {
        l.red = Channel(0x00FF0000u);
        l.green = Channel(0x0000FF00u);
        l.blue = Channel(0x000000FFu);
    }

    if (l.bpp <= 8) {
        // Indices past the colours the file lists find black, which is see-through.
        const std::uint32_t most = 1u << l.bpp;
        const std::uint32_t count = (colorsUsed == 0 || colorsUsed > most) ? most : colorsUsed;
        const std::uint64_t paletteStart = kFileHeader + std::uint64_t(infoSize);
        if (paletteStart + 4ull * count > l.pixelOffset) return false;
        for (std::uint32_t k = 0; k < count; ++k) {
            const unsigned char* c = data + paletteStart + 4 * k;
            l.palette[k] = Opaque(c[2], c[1], c[0]);
        }
    }

    const std::uint64_t pixels = std::uint64_t(l.width) * std::uint64_t(l.height);
    const std::uint64_t dataBytes = size - l.pixelOffset;
    if (l.compression == kRle8 || l.compression == kRle4) {
        return pixels <= kRleFreePixels || pixels <= kRlePixelsPerByte * dataBytes;
    }
    const std::uint64_t stride = ((std::uint64_t(l.width) * l.bpp + 31) / 32) * 4;
    return stride * std::uint64_t(l.height) <= dataBytes;
}

std::uint32_t PixelAt(const Layout& l, const unsigned char* row, std::int32_t x) {
    switch (l.bpp) {
        case 1:
            return l.palette[(row[x >> 3] >> (7 - (x & 7))) & 1u];
        case 4:
            return l.palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu];
        case 8:
            return l.palette[row[x]];
        case 16: {
            const std::uint32_t v = Read16(row + 2 * x);
            return Opaque(l.red.Of(v), l.green.Of(v), l.blue.Of(v));
        }
        case 24:
            return Opaque(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        default: {
            const std::uint32_t v = Read32(row + 4 * x);
            return Opaque(l.red.Of(v), l.green.Of(v), l.blue.Of(v));
        }
    }
}

void DecodeRows(const Layout& l, const unsigned char* pixels, BmpImage& out) {
    const std::uint64_t stride = ((std::uint64_t(l.width) * l.bpp + 31) / 32) * 4;
    for (std::int32_t row = 0; row < l.height; ++row) {
        const std::int32_t srcRow = l.topDown ? row : l.height - 1 - row;
        const unsigned char* src = pixels + stride * std::uint64_t(srcRow);
        std::uint32_t* dst = out.argb.data() + std::size_t(row) * std::size_t(l.width);
        for (std::int32_t x = 0; x < l.width; ++x) dst[x] = PixelAt(l, src, x);
    }
}

// Run-length rows, bottom row first. Pixels a run or a jump pushes past the
// right edge are dropped rather than wrapped, and pixels never written stay
// see-through. Data that ends before the picture does is a damaged file.
bool DecodeRle(const Layout& l, const unsigned char* p, const unsigned char* end, BmpImage& out) {
    const bool four = l.compression == kRle4;
    std::int32_t x = 0;
    std::int32_t y = 0;  // rows from the bottom
    auto put = [&](std::uint32_t index) {
        if (x >= l.width) return;
        out.argb[std::size_t(l.height - 1 - y) * std::size_t(l.width) + std::size_t(x)] =
            l.palette[index];
        ++x;
    };
    while (y < l.height) {
        if (end - p < 2) return false;
        const std::uint32_t count = p[0];
        const std::uint32_t value = p[1];
        p += 2;
        if (count > 0) {  // `count` pixels of one index, or of two alternating nibbles
            for (std::uint32_t i = 0; i < count; ++i)
                put(!four ? value : (i & 1) ? (value & 0xFu) : (value >> 4));
            continue;
        }
        if (value == 0) {  // end of row
            x = 0;
            ++y;
        } else if (value == 1) {  // end of picture
            return true;
        } else if (value == 2) {  // jump right and up
            if (end - p < 2) return false;
            x = std::min(l.width, x + std::int32_t(p[0]));
            y += p[1];
            p += 2;
        } else {  // `value` indices spelled out, padded to a whole 16-bit word
            const std::ptrdiff_t bytes = four ? (value + 1) / 2 : value;
            if (end - p < bytes) return false;
            for (std::uint32_t i = 0; i < value; ++i)
                put(!four ? p[i] : (i & 1) ? (p[i / 2] & 0xFu) : (p[i / 2] >> 4));
            p += std::min(end - p, bytes + (bytes & 1));
        }
    }
    return true;
}

}  // namespace

bool DecodeBmp(const unsigned char* data, std::size_t size, BmpImage& out) {
    out = BmpImage{};
    Layout layout;
    if (!ReadLayout(data, size, layout)) return false;

    out.width = layout.width;
    out.height = layout.height;
    out.argb.assign(std::size_t(layout.width) * std::size_t(layout.height), 0u);
    const unsigned char* pixels = data + layout.pixelOffset;
    if (layout.compression == kRle8 || layout.compression == kRle4) {
        if (!DecodeRle(layout, pixels, data + size, out)) {
            out = BmpImage{};
            return false;
        }
        return true;
    }
    DecodeRows(layout, pixels, out);
    return true;
}

bool LoadBmpFile(const char* path, BmpImage& out) {
    out = BmpImage{};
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
