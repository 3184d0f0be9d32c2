// PNG for the desktop icons: desktops want PNG with real transparency, and this
// is all of PNG that needs. The image data is zlib with stored (uncompressed)
// blocks: the icons stay under 300 KiB that way, and the generator needs no
// compression library.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/artgen/art.h"

namespace art {
namespace {

constexpr std::size_t kLargestStoredBlock = 65535;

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

std::uint32_t Adler32(const std::vector<std::uint8_t>& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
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

std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kLargestStoredBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(std::uint8_t(length));
        out.push_back(std::uint8_t(length >> 8));
        out.push_back(std::uint8_t(~length));
        out.push_back(std::uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + std::ptrdiff_t(at),
                   raw.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < raw.size());
    PutBig32(out, Adler32(raw));
    return out;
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
    // Each row: filter type 0 (none), then r g b a.
    const std::vector<std::uint8_t> rgba = StraightRgba(canvas);
    const std::size_t rowBytes = std::size_t(w) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(h) * (1 + rowBytes));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + std::ptrdiff_t(y * rowBytes),
                   rgba.begin() + std::ptrdiff_t((y + 1) * rowBytes));
    }

    std::vector<std::uint8_t> header;
    PutBig32(header, std::uint32_t(w));
    PutBig32(header, std::uint32_t(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace art
