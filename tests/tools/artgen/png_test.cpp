// The generator's own deflate and PNG writer, read back by zlib, the inflater
// behind libpng and so behind the launchers and browsers that show the icons.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/artgen/art.h"
#include "tools/artgen/deflate.h"
#include "tools/artgen/pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The stream inflated by zlib into out; false when zlib refuses it.
bool Inflate(const Bytes& stream, std::size_t size, Bytes& out) {
    out.assign(size + 1, 0);  // one spare byte: a longer result shows as a wrong size
    uLongf length = uLongf(out.size());
    if (uncompress(out.data(), &length, stream.data(), uLong(stream.size())) != Z_OK) return false;
    out.resize(length);
    return true;
}

std::uint32_t Big32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
           std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The r g b a rows of a PNG of our writer's kind: its IDAT inflated by zlib and
// unfiltered by the PNG rules, written here apart from the writer's.
Bytes DecodeRgba(const Bytes& png, int& width, int& height) {
    Bytes idat;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = Big32(png, at);
        const std::string type(png.begin() + std::ptrdiff_t(at + 4),
                               png.begin() + std::ptrdiff_t(at + 8));
        if (type == "IHDR") {
            width = int(Big32(png, at + 8));
            height = int(Big32(png, at + 12));
        }
        if (type == "IDAT") {
            idat.insert(idat.end(), png.begin() + std::ptrdiff_t(at + 8),
                        png.begin() + std::ptrdiff_t(at + 8 + length));
        }
        at += 12 + length;
    }
    const std::size_t row = std::size_t(width) * 4;
    Bytes raw;
    if (!Inflate(idat, std::size_t(height) * (row + 1), raw) ||
        raw.size() != std::size_t(height) * (row + 1)) {
        return {};
    }
    Bytes rgba(std::size_t(height) * row, 0);
    for (std::size_t y = 0; y < std::size_t(height); ++y) {
        const std::uint8_t filter = raw[y * (row + 1)];
        for (std::size_t i = 0; i < row; ++i) {
            const int a = i >= 4 ? rgba[y * row + i - 4] : 0;
            const int b = y > 0 ? rgba[(y - 1) * row + i] : 0;
            const int c = i >= 4 && y > 0 ? rgba[(y - 1) * row + i - 4] : 0;
            const int p = a + b - c;
            const int paeth =
                std::abs(p - a) <= std::abs(p - b) && std::abs(p - a) <= std::abs(p - c) ? a
                : std::abs(p - b) <= std::abs(p - c)                                     ? b
                                                                                         : c;
            const int predicted[] = {0, a, b, (a + b) / 2, paeth};
            EXPECT_LT(filter, 5) << "row " << y;
            rgba[y * row + i] = std::uint8_t(raw[y * (row + 1) + 1 + i] + predicted[filter % 5]);
        }
    }
    return rgba;
}

// Inputs that reach every branch of the encoder: nothing, one byte (one used
// literal, no match), runs longer than a match and than the window, matches at
// the window's far end, and bytes with nothing to match.
TEST(Deflate, ZlibReadsBackEveryKindOfInput) {
    Bytes noise(200000);
    std::uint32_t state = 12345;
    for (auto& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = std::uint8_t(state >> 24);
    }
    Bytes farRepeat(32768 + 1000);
    for (std::size_t i = 0; i < farRepeat.size(); ++i) farRepeat[i] = noise[i % 32768];
    Bytes mixed;
    for (int i = 0; i < 70000; ++i) mixed.push_back(std::uint8_t(i % 7 == 0 ? i : i / 300));
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"one byte", {42}},
        {"a long run", Bytes(100000, 7)},
        {"a repeat 32 KiB back", farRepeat},
        {"noise", noise},
        {"short runs among changes", mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = art::Zlib(c.data);
        Bytes back;
        ASSERT_TRUE(Inflate(stream, c.data.size(), back));
        EXPECT_EQ(back, c.data);
    }
}

// The icons keep every pixel, and the web page's large one is a fraction of its
// stored size (a megabyte every visitor would download).
TEST(Png, IconsDecodeToTheirPixelsAndAreCompressed) {
    for (int size : {16, 192, 512}) {
        SCOPED_TRACE(size);
        const art::Canvas icon = art::Icon(size);
        const Bytes png = art::EncodePng(icon);
        int width = 0, height = 0;
        const Bytes rgba = DecodeRgba(png, width, height);
        EXPECT_EQ(width, size);
        EXPECT_EQ(height, size);
        EXPECT_EQ(rgba, art::StraightRgba(icon));
        // A small icon is mostly headers and code tables.
        if (size >= 192) {
            EXPECT_LT(png.size(), rgba.size() / 3);
        }
    }
}

}  // namespace
