// The generated art: what the game, its frame layout and the player's eye rely on.
#include "tools/artgen/art.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/image_table.h"
#include "platform/common/bmp.h"
#include "state/image_ids.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each picture is painted once per test program, and only when a test asks for
// it: the full-screen ones take most of a second.
const kit::BmpImage& Decoded(int index) {
    static std::vector<kit::BmpImage> images(std::size_t(art::PictureCount()));
    kit::BmpImage& image = images[std::size_t(index)];
    if (image.width == 0) {
        const Bytes bmp = art::EncodeBmp(art::DrawPicture(index));
        kit::DecodeBmp(bmp.data(), bmp.size(), image);
    }
    return image;
}

std::uint32_t Pixel(const kit::BmpImage& image, int x, int y) {
    return image.argb[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
}
bool Solid(std::uint32_t argb) { return (argb >> 24) != 0; }
int Red(std::uint32_t argb) { return int((argb >> 16) & 0xFF); }
int Green(std::uint32_t argb) { return int((argb >> 8) & 0xFF); }
int Blue(std::uint32_t argb) { return int(argb & 0xFF); }

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The box of drawn (non-black) pixels, and how many of them are bright: the body
// a player sees, without the dim glow around it.
struct Extent {
    int width = 0;
    int height = 0;
    int pixels = 0;
    int bright = 0;
};
Extent Drawn(const kit::BmpImage& image) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1, pixels = 0, bright = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = Pixel(image, x, y);
            if (!Solid(p)) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
            ++pixels;
            if (std::max({Red(p), Green(p), Blue(p)}) >= 100) ++bright;
        }
    return x1 < 0 ? Extent{} : Extent{x1 - x0 + 1, y1 - y0 + 1, pixels, bright};
}

struct Sum {
    long long r = 0, g = 0, b = 0;
};
Sum ColourSum(const kit::BmpImage& image, int x0, int y0, int x1, int y1) {
    Sum s;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = Pixel(image, x, y);
            s.r += Red(p);
            s.g += Green(p);
            s.b += Blue(p);
        }
    return s;
}

TEST(Art, DrawsExactlyThePicturesTheGameLoadsInItsOrder) {
    ASSERT_EQ(art::PictureCount(), img::kCount);
    for (int i = 0; i < img::kCount; ++i)
        EXPECT_EQ(std::string("img\\") + art::PictureName(i) + ".bmp", GameImagePath(i)) << i;
}

TEST(Art, TwoRunsWriteTheSameBytes) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quivaline-art-" + std::to_string(::getpid()));
    ASSERT_TRUE(art::WritePictures((root / "a").string()));
    ASSERT_TRUE(art::WritePictures((root / "b").string()));
    for (int i = 0; i < art::PictureCount(); ++i) {
        const std::string name = std::string(art::PictureName(i)) + ".bmp";
        const Bytes a = ReadFile(root / "a" / name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == ReadFile(root / "b" / name)) << name;
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

struct SizeRule {
    const char* prefix;  // every picture whose name starts with this
    int minWidth, maxWidth, minHeight, maxHeight;
};
// Sizes follow from how the game draws each picture: full screens at scale 1, the
// field frame centred on the field (640 wide puts its right edge at x 500), the
// panel centred on x 500 (280 wide reaches the window's edge), the discs shrunk
// to 0.2..0.8, decorations enlarged four times, bullets and shots at scale 1.
constexpr SizeRule kSizes[] = {
    {"titlegraphic", 640, 640, 480, 480},
    {"pausegraphic", 640, 640, 480, 480},
    {"choosegraphic", 640, 640, 480, 480},
    {"scoreboard", 640, 640, 480, 480},
    {"mainflame", 640, 640, 480, 480},
    {"subflame", 280, 280, 480, 480},
    {"playergraphic", 8, 16, 8, 16},
    {"itemcols", 44, 60, 44, 60},
    {"shield", 54, 66, 54, 66},
    {"ampedgraphic", 54, 66, 54, 66},
    {"doll", 90, 110, 90, 110},
    {"graphic", 150, 170, 150, 170},
    {"shot07", 460, 500, 24, 40},
    {"shot09", 460, 500, 24, 40},
    {"shot10", 120, 140, 120, 140},
    {"shot", 6, 40, 6, 40},
    {"item", 8, 16, 8, 16},
    {"effect", 8, 16, 8, 16},
    {"bg", 24, 40, 24, 40},
    {"bullet3", 8, 26, 6, 16},
    {"bullet", 8, 16, 8, 16},
};

TEST(Art, EveryPictureDecodesAtTheSizeItIsDrawnAt) {
    for (int i = 0; i < art::PictureCount(); ++i) {
        const std::string name = art::PictureName(i);
        const kit::BmpImage& image = Decoded(i);
        ASSERT_GT(image.width, 0) << name << " does not decode";
        const SizeRule* rule = nullptr;
        for (const SizeRule& r : kSizes)
            if (name.rfind(r.prefix, 0) == 0) {
                rule = &r;
                break;
            }
        ASSERT_NE(rule, nullptr) << name;
        EXPECT_GE(image.width, rule->minWidth) << name;
        EXPECT_LE(image.width, rule->maxWidth) << name;
        EXPECT_GE(image.height, rule->minHeight) << name;
        EXPECT_LE(image.height, rule->maxHeight) << name;
    }
}

// A sprite whose glow runs into its edge shows a straight cut-off line on screen.
TEST(Art, SpritesFadeOutBeforeTheirEdges) {
    for (int i = img::playergraphic; i < img::mainflame; ++i) {
        const kit::BmpImage& image = Decoded(i);
        for (int x = 0; x < image.width; ++x) {
            EXPECT_FALSE(Solid(Pixel(image, x, 0))) << art::PictureName(i) << " top, x " << x;
            EXPECT_FALSE(Solid(Pixel(image, x, image.height - 1))) << art::PictureName(i);
        }
        for (int y = 0; y < image.height; ++y) {
            EXPECT_FALSE(Solid(Pixel(image, 0, y))) << art::PictureName(i) << " left, y " << y;
            EXPECT_FALSE(Solid(Pixel(image, image.width - 1, y))) << art::PictureName(i);
        }
    }
}

// The result screen is drawn over the last play frame and the title over the type
// selection: a see-through pixel would let the screen beneath show.
TEST(Art, FullScreenPicturesHideEverythingBeneath) {
    for (int i : {img::titlegraphic, img::pausegraphic, img::choosegraphic, img::scoreboard}) {
        const Extent e = Drawn(Decoded(i));
        EXPECT_EQ(e.pixels, 640 * 480) << art::PictureName(i);
    }
}

// On screen the field frame spans x -140..500 and the panel x 360..640.
TEST(Art, FramesLeaveTheFieldOpenAndCoverEverythingRightOfIt) {
    const kit::BmpImage& panel = Decoded(img::subflame);
    for (int frame : {img::mainflame, img::mainflamedmg}) {
        const kit::BmpImage& field = Decoded(frame);
        for (int y = 0; y < 480; ++y) {
            for (int screenX = 0; screenX < 360; ++screenX)
                ASSERT_FALSE(Solid(Pixel(field, screenX + 140, y)))
                    << art::PictureName(frame) << " covers the field at " << screenX << "," << y;
            for (int screenX = 360; screenX < 640; ++screenX) {
                const bool byField = screenX < 500 && Solid(Pixel(field, screenX + 140, y));
                ASSERT_TRUE(byField || Solid(Pixel(panel, screenX - 360, y)))
                    << "uncovered at " << screenX << "," << y << " with "
                    << art::PictureName(frame);
            }
        }
    }
}

// While the craft is damaged the player must see it in the part of the field
// frame the panel leaves uncovered.
TEST(Art, DamagedFrameTurnsRedWhereItShows) {
    const kit::BmpImage& panel = Decoded(img::subflame);
    int shownColumns = 0;
    while (!Solid(Pixel(panel, shownColumns, 240))) ++shownColumns;
    ASSERT_GE(shownColumns, 6) << "the panel hides the field frame's rail";
    const Sum calm = ColourSum(Decoded(img::mainflame), 500, 0, 500 + shownColumns, 480);
    const Sum hurt = ColourSum(Decoded(img::mainflamedmg), 500, 0, 500 + shownColumns, 480);
    EXPECT_LT(calm.r, calm.b);
    EXPECT_GT(hurt.r, 2 * (hurt.g + hurt.b));
}

struct TextArea {
    int image;
    int x0, y0, x1, y1;  // in the picture's own pixels
};
// Where the game prints in white (or the HUD colours) over these pictures.
constexpr TextArea kTextAreas[] = {
    {img::titlegraphic, 440, 320, 560, 356},
    {img::pausegraphic, 440, 320, 560, 356},
    {img::scoreboard, 200, 220, 420, 316},
    {img::subflame, 20, 40, 220, 200},
};

TEST(Art, TextsStandOnCalmDarkGround) {
    for (const TextArea& area : kTextAreas) {
        const kit::BmpImage& image = Decoded(area.image);
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x) {
                const std::uint32_t p = Pixel(image, x, y);
                ASSERT_LT(std::max({Red(p), Green(p), Blue(p)}), 90)
                    << art::PictureName(area.image) << " is bright under a text at " << x << ","
                    << y;
            }
    }
}

// Colour roles: what hurts the player is warm, what the player fires is cool.
TEST(Art, EnemyBulletsAreWarmAndPlayerShotsCool) {
    for (int i = img::bullet01; i <= img::bullet33; ++i) {
        const kit::BmpImage& image = Decoded(i);
        const Sum s = ColourSum(image, 0, 0, image.width, image.height);
        EXPECT_GE(s.r, s.b) << art::PictureName(i);
        EXPECT_GE(s.r, s.g) << art::PictureName(i);
    }
    for (int i = img::shot01; i <= img::shot10; ++i) {
        const kit::BmpImage& image = Decoded(i);
        const Sum s = ColourSum(image, 0, 0, image.width, image.height);
        EXPECT_GT(s.b, s.r) << art::PictureName(i);
    }
}

// The six plain kinds are told apart by colour alone.
TEST(Art, PlainBulletKindsHaveDistinctColours) {
    std::vector<Sum> means;
    for (int i = img::bullet01; i <= img::bullet06; ++i) {
        const kit::BmpImage& image = Decoded(i);
        const Sum s = ColourSum(image, 0, 0, image.width, image.height);
        const long long n = std::max(1, Drawn(image).pixels);
        means.push_back({s.r / n, s.g / n, s.b / n});
    }
    for (std::size_t a = 0; a < means.size(); ++a)
        for (std::size_t b = a + 1; b < means.size(); ++b) {
            const long long dr = means[a].r - means[b].r, dg = means[a].g - means[b].g,
                            db = means[a].b - means[b].b;
            EXPECT_GT(dr * dr + dg * dg + db * db, 30 * 30)
                << "kinds " << a + 1 << " and " << b + 1;
        }
}

// The game turns these to their heading, which is +x in the picture.
TEST(Art, HeadingDrawnPicturesAreLongAlongX) {
    for (int i : {img::bullet31, img::bullet32, img::bullet33, img::shot01, img::shot02,
                  img::shot04, img::shot05, img::shot07, img::shot09}) {
        const Extent e = Drawn(Decoded(i));
        EXPECT_GT(e.width, e.height) << art::PictureName(i);
    }
}

TEST(Art, HeaviestBulletsAreTheLargest) {
    int largestLight = 0;
    for (int i = img::bullet01; i <= img::bullet31; ++i)
        largestLight = std::max(largestLight, Drawn(Decoded(i)).bright);
    EXPECT_GT(Drawn(Decoded(img::bullet32)).bright, largestLight);
    EXPECT_GT(Drawn(Decoded(img::bullet33)).bright, Drawn(Decoded(img::bullet32)).bright);
}

// Bullets hit within a few pixels of the craft's centre: that point is white-hot.
TEST(Art, CraftCoreMarksTheHitPointInWhite) {
    const kit::BmpImage& core = Decoded(img::playergraphic);
    const std::uint32_t centre = Pixel(core, core.width / 2, core.height / 2);
    EXPECT_GE(std::min({Red(centre), Green(centre), Blue(centre)}), 230);
}

TEST(Art, IconsAreSquareAtEachSize) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quivaline-icons-" + std::to_string(::getpid()));
    ASSERT_TRUE(art::WriteIcons(dir.string()));
    for (int size : art::kIconSizes) {
        kit::BmpImage icon;
        const std::string path = (dir / ("icon-" + std::to_string(size) + ".bmp")).string();
        ASSERT_TRUE(kit::LoadBmpFile(path.c_str(), icon)) << path;
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::uint32_t Little(const Bytes& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count; i-- > 0;) value = value << 8 | bytes.at(at + std::size_t(i));
    return value;
}
std::uint32_t Big32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t(bytes.at(at)) << 24 | std::uint32_t(bytes.at(at + 1)) << 16 |
           std::uint32_t(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// Windows takes each size by the directory's offset and length: a wrong one shows
// a broken or blank icon in Explorer, which no build step notices.
TEST(Art, WindowsIconHoldsEachSizeWhereItsDirectorySays) {
    const Bytes ico = art::EncodeIco();
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(Little(ico, 0, 2), 0u);
    EXPECT_EQ(Little(ico, 2, 2), 1u);
    const std::size_t count = Little(ico, 4, 2);
    ASSERT_EQ(count, std::size(art::kWindowsIconSizes));
    std::size_t next = 6 + 16 * count;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const std::uint32_t size = std::uint32_t(art::kWindowsIconSizes[i]);
        SCOPED_TRACE(size);
        EXPECT_EQ(ico.at(entry), size % 256);
        EXPECT_EQ(ico.at(entry + 1), size % 256);
        EXPECT_EQ(Little(ico, entry + 6, 2), 32u);
        const std::size_t length = Little(ico, entry + 8, 4);
        const std::size_t offset = Little(ico, entry + 12, 4);
        EXPECT_EQ(offset, next) << "images follow each other with no gap or overlap";
        ASSERT_LE(offset + length, ico.size());
        const Bytes png(ico.begin() + std::ptrdiff_t(offset),
                        ico.begin() + std::ptrdiff_t(offset + length));
        const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ASSERT_GE(png.size(), 24u);
        EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
        EXPECT_EQ(Big32(png, 16), size) << "IHDR width";
        EXPECT_EQ(Big32(png, 20), size) << "IHDR height";
        next = offset + length;
    }
    EXPECT_EQ(next, ico.size());
}

}  // namespace
