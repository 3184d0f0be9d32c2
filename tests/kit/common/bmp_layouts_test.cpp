// Every BMP layout a paint program may hand us, each spelled out byte by byte and
// checked pixel for pixel against the picture it stands for; and run-length data
// that lies about its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/common/bmp.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::uint32_t kClear = 0x00000000;  // black, or skipped: see-through
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kAmber = 0xFFFFCC00;

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = (v >> (8 * k)) & 0xFF;
}

// File and 40-byte info headers, then `table` (palette or masks) and `pixels`
// exactly as given.
Bytes Bmp(int width, int height, int bpp, int compression, int colorsUsed, const Bytes& table,
          const Bytes& pixels) {
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 10, std::uint32_t(54 + table.size()));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));
    b[26] = 1;
    b[28] = std::uint8_t(bpp);
    Put32(b, 30, std::uint32_t(compression));
    Put32(b, 46, std::uint32_t(colorsUsed));
    // One allocation for the whole file; it also spares GCC 12's -Warray-bounds a
    // false report on inserting past the 54-byte header.
    b.reserve(b.size() + table.size() + pixels.size());
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    Put32(b, 2, std::uint32_t(b.size()));
    return b;
}

// Palette entries as the file stores them: blue, green, red, zero.
const Bytes kFourColours = {0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};

struct Case {
    const char* name;
    Bytes file;
    int width;
    std::vector<std::uint32_t> expected;  // top row first
};

TEST(BmpLayoutsTest, EachLayoutGivesItsPicture) {
    const Case cases[] = {
        {"1 bit, rows crossing a byte",
         Bmp(10, 2, 1, 0, 2, {0, 0, 0, 0, 0x00, 0xCC, 0xFF, 0},
             {0x41, 0x40, 0, 0,    // bottom row: 0100 0001 01
              0xB0, 0x80, 0, 0}),  // top row:    1011 0000 10
         10,
         {kAmber, kClear, kAmber, kAmber, kClear, kClear, kClear, kClear, kAmber, kClear,
          kClear, kAmber, kClear, kClear, kClear, kClear, kClear, kAmber, kClear, kAmber}},
        {"4 bits, an index past the listed colours",
         Bmp(4, 2, 4, 0, 4, kFourColours,
             {0x03, 0x12, 0, 0,    // bottom: black blue red green
              0x12, 0x39, 0, 0}),  // top: red green blue, then index 9 of 4
         4,
         {kRed, kGreen, kBlue, kClear, kClear, kBlue, kRed, kGreen}},
        {"16 bits 5-5-5, the top bit unused",
         Bmp(2, 2, 16, 0, 0, {},
             {0x1F, 0x00, 0xEF, 0x3D,    // bottom: blue, 15/31 grey
              0x00, 0xFC, 0xE0, 0x03}),  // top: red with the spare bit set, green
         2,
         {kRed, kGreen, kBlue, 0xFF7B7B7B}},
        {"16 bits 5-6-5 BITFIELDS, top-down",
         Bmp(2, -2, 16, 3, 0, {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0},
             {0x00, 0xF8, 0xE0, 0x07,    // top: red, green
              0x1F, 0x00, 0xEF, 0x7B}),  // bottom: blue, 15/31 31/63 15/31
         2,
         {kRed, kGreen, kBlue, 0xFF7B7D7B}},
        {"32 bits BITFIELDS, red in the low byte",
         Bmp(2, 1, 32, 3, 0, {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0},
             {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x80}),
         2,
         {kRed, kBlue}},
        {"RLE8: runs, spelled-out indices, a clipped run, a jump, both ends",
         Bmp(6, 4, 8, 1, 4, kFourColours,
             {0x06, 0x01, 0x00, 0x00,              // bottom row: six red
              0x00, 0x03, 0x02, 0x03, 0x01, 0x00,  // green blue red, padded
              0x05, 0x03, 0x00, 0x00,              // five blue, three fit
              0x00, 0x02, 0x02, 0x01,              // two right, one up
              0x02, 0x03, 0x00, 0x01}),            // two blue, end of picture
         6,
         {kClear, kClear, kBlue,  kBlue,  kClear, kClear,  //
          kClear, kClear, kClear, kClear, kClear, kClear,  //
          kGreen, kBlue,  kRed,   kBlue,  kBlue,  kBlue,   //
          kRed,   kRed,   kRed,   kRed,   kRed,   kRed}},
        {"RLE4: alternating nibbles, five spelled out and padded",
         Bmp(5, 2, 4, 2, 4, kFourColours,
             {0x05, 0x12, 0x00, 0x00,              // bottom: red green red green red
              0x00, 0x05, 0x31, 0x23, 0x10, 0x00,  // top: blue red green blue red
              0x00, 0x01}),
         5,
         {kBlue, kRed, kGreen, kBlue, kRed, kRed, kGreen, kRed, kGreen, kRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::BmpImage image;
        ASSERT_TRUE(kit::DecodeBmp(c.file.data(), c.file.size(), image));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, int(c.expected.size()) / c.width);
        EXPECT_EQ(image.argb, c.expected);
    }
}

TEST(BmpLayoutsTest, RunLengthDataThatLiesIsRefusedOrClipped) {
    struct Stream {
        const char* name;
        Bytes data;
        bool decodes;
    };
    const Stream streams[] = {
        {"ends mid-picture without an end mark", {0x04, 0x01, 0x00, 0x00}, false},
        {"spells out more indices than remain", {0x00, 0x06, 0x01, 0x02}, false},
        {"a jump whose offsets are cut off", {0x04, 0x01, 0x00, 0x02}, false},
        {"a jump far past both edges", {0x00, 0x02, 0xFF, 0xFF}, true},
        {"a run far past the row's end", {0xFF, 0x01, 0x00, 0x00, 0x04, 0x02, 0x00, 0x01}, true},
        {"every row ended, no end mark", {0x04, 0x01, 0x00, 0x00, 0x04, 0x02, 0x00, 0x00}, true},
    };
    for (const Stream& s : streams) {
        const Bytes file = Bmp(4, 2, 8, 1, 4, kFourColours, s.data);
        kit::BmpImage image;
        EXPECT_EQ(kit::DecodeBmp(file.data(), file.size(), image), s.decodes) << s.name;
        EXPECT_EQ(image.argb.size(), s.decodes ? 8u : 0u) << s.name;
    }

    // A run past the row's end must not spill into the next row up.
    const Bytes spill = Bmp(4, 2, 8, 1, 4, kFourColours, {0xFF, 0x01, 0x00, 0x01});
    kit::BmpImage image;
    ASSERT_TRUE(kit::DecodeBmp(spill.data(), spill.size(), image));
    EXPECT_EQ(image.argb,
              std::vector<std::uint32_t>({kClear, kClear, kClear, kClear, kRed, kRed, kRed, kRed}));
}

TEST(BmpLayoutsTest, RunLengthLayoutsThatCannotExistAreRefused) {
    struct Odd {
        const char* name;
        int height, bpp, compression;
    };
    const Odd odds[] = {
        {"RLE8 top-down", -2, 8, 1}, {"RLE4 top-down", -2, 4, 2},      {"RLE8 at 4 bits", 2, 4, 1},
        {"RLE4 at 8 bits", 2, 8, 2}, {"BITFIELDS at 8 bits", 2, 8, 3},
    };
    for (const Odd& o : odds) {
        const Bytes file = Bmp(4, o.height, o.bpp, o.compression, 4, kFourColours,
                               {0x04, 0x01, 0x00, 0x00, 0x04, 0x01, 0x00, 0x01});
        kit::BmpImage image;
        EXPECT_FALSE(kit::DecodeBmp(file.data(), file.size(), image)) << o.name;
    }
}

// A run-length header costs nothing to inflate; a large picture must bring the
// data to fill it, while one written out row by row is read.
TEST(BmpLayoutsTest, LargeRunLengthPicturesMustBeBackedByData) {
    const Bytes empty = Bmp(8192, 8192, 8, 1, 4, kFourColours, {0x00, 0x01});
    kit::BmpImage image;
    EXPECT_FALSE(kit::DecodeBmp(empty.data(), empty.size(), image));
    EXPECT_TRUE(image.argb.empty());

    constexpr int kWidth = 2048, kHeight = 1024;
    Bytes rows;
    for (int y = 0; y < kHeight; ++y) {
        for (int left = kWidth; left > 0; left -= 255)
            rows.insert(rows.end(), {std::uint8_t(left < 255 ? left : 255), 0x02});
        rows.insert(rows.end(), {0x00, 0x00});
    }
    const Bytes full = Bmp(kWidth, kHeight, 8, 1, 4, kFourColours, rows);
    ASSERT_TRUE(kit::DecodeBmp(full.data(), full.size(), image));
    EXPECT_EQ(image.argb.front(), kGreen);
    EXPECT_EQ(image.argb.back(), kGreen);
}

}  // namespace
