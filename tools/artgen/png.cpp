// PNG for the desktop icons and the web page's: desktops want PNG with real
// transparency, and this is all of PNG that needs. Each row is filtered the way
// that leaves the smallest numbers, then compressed (tools/artgen/deflate.cpp):
// the web page's 512-pixel icon would be a megabyte stored, downloaded by every
// visitor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "tools/artgen/art.h"
#include "tools/artgen/deflate.h"

namespace art {
namespace {

// Bytes per pixel: r g b a.
constexpr std::size_t kPixelBytes = 4;

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 255u] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Length, type, data, and a CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
    PutBig32(out, std::uint32_t(data.size()));
    const std::size_t crcFrom = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(out.data() + crcFrom, out.size() - crcFrom));
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// One row under the first `types` of PNG's five filters (none, sub, up, average,
// Paeth), and the one whose bytes, read as signed, add up to the least: the
// usual rule of thumb for what deflate packs best. `above` is the row before,
// zeros for the first.
void PutFilteredRow(std::vector<std::uint8_t>& out, const std::uint8_t* row,
                    const std::uint8_t* above, std::size_t size, std::size_t types) {
    std::array<std::vector<std::uint8_t>, 5> tried;
    std::size_t best = 0;
    long bestSum = -1;
    for (std::size_t type = 0; type < types; ++type) {
        std::vector<std::uint8_t>& f = tried[type];
        f.resize(size);
        long sum = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const int a = i >= kPixelBytes ? row[i - kPixelBytes] : 0;
            const int b = above[i];
            const int c = i >= kPixelBytes ? above[i - kPixelBytes] : 0;
            const int predicted = type == 0   ? 0
                                  : type == 1 ? a
                                  : type == 2 ? b
                                  : type == 3 ? (a + b) / 2
                                              : Paeth(a, b, c);
            f[i] = std::uint8_t(row[i] - predicted);
            sum += std::abs(int(std::int8_t(f[i])));
        }
        if (bestSum < 0 || sum < bestSum) {
            bestSum = sum;
            best = type;
        }
    }
    out.push_back(std::uint8_t(best));
    out.insert(out.end(), tried[best].begin(), tried[best].end());
}

std::uint8_t Byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

std::vector<std::uint8_t> StraightRgba(const Canvas& canvas) {
    // Paint on the canvas is mixed into black by its coverage; dividing by the
    // coverage gives the paint's own colour, and the coverage becomes alpha, so
    // anti-aliased edges blend with any background instead of carrying a dark rim.
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(canvas.Height()) * std::size_t(canvas.Width()) * 4);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const float cover = std::clamp(canvas.Cover(x, y), 0.0f, 1.0f);
            const Rgb c = canvas.At(x, y);
            const float unmix = cover > 0.0f ? 1.0f / cover : 0.0f;
            rgba.push_back(Byte(c.r * unmix));
            rgba.push_back(Byte(c.g * unmix));
            rgba.push_back(Byte(c.b * unmix));
            rgba.push_back(Byte(cover));
        }
    }
    return rgba;
}

std::vector<std::uint8_t> EncodePng(const Canvas& canvas) {
    const int w = canvas.Width();
    const int h = canvas.Height();
    // Each row: its filter type, then its filtered r g b a. The rule of thumb
    // misses where long runs repeat as they are (the small icons pack best
    // unfiltered), so both are packed and the smaller kept.
    const std::vector<std::uint8_t> rgba = StraightRgba(canvas);
    const std::size_t rowBytes = std::size_t(w) * kPixelBytes;
    const std::vector<std::uint8_t> none(rowBytes, 0);
    std::vector<std::uint8_t> best;
    for (std::size_t types : {std::size_t(1), std::size_t(5)}) {
        std::vector<std::uint8_t> raw;
        raw.reserve(std::size_t(h) * (1 + rowBytes));
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = rgba.data() + std::size_t(y) * rowBytes;
            PutFilteredRow(raw, row, y > 0 ? row - rowBytes : none.data(), rowBytes, types);
        }
        std::vector<std::uint8_t> packed = Zlib(raw);
        if (best.empty() || packed.size() < best.size()) best = std::move(packed);
    }

    std::vector<std::uint8_t> header;
    PutBig32(header, std::uint32_t(w));
    PutBig32(header, std::uint32_t(h));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, per-row filters, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", best);
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace art
