// Loading the pictures: what the BMP decoder accepts and refuses, and a game that
// runs on with pictures missing or broken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/image_table.h"
#include "platform/common/bmp.h"
#include "screens/menus.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits of v, low byte first as BMP fields are stored, so 24 becomes 18 00 in
// hex. The caller must make sure at + 1 lies inside b, because nothing here checks it.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
// Same byte order over four bytes. A negative height arrives already cast to unsigned, so -2 is
// stored as FE FF FF FF.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = (v >> (8 * k)) & 0xFF;
}

// A BMP with a 40-byte info header; rows given top first, as 0xRRGGBB.
Bytes MakeBmp(int width, const std::vector<std::vector<std::uint32_t>>& rows, int bpp,
              bool topDown = false) {
    const int height = int(rows.size());
    // An 8-bit file always carries room for 256 four-byte entries, however few colours the picture
    // uses.
    const int paletteBytes = bpp == 8 ? 256 * 4 : 0;
    // Rows are padded to a multiple of four bytes. Three pixels at 24 bits are 72 bits, and (72 +
    // 31) / 32 * 4 gives 12 bytes: nine of colour and three of padding.
    const int stride = ((width * bpp + 31) / 32) * 4;
    const int offset = 14 + 40 + paletteBytes;
    // Starting from zeros matters: the compression field, row padding, unused palette entries and
    // the fourth byte of each 32-bit pixel are never written below.
    Bytes b(std::size_t(offset + stride * height), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, std::uint32_t(offset));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(topDown ? -height : height));
    Put16(b, 26, 1);
    Put16(b, 28, std::uint32_t(bpp));
    std::vector<std::uint32_t> palette;
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the last row first, so with two rows the picture's top row goes to
        // file row 1.
        const int fileRow = topDown ? y : height - 1 - y;
        unsigned char* row = b.data() + offset + fileRow * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = rows[y][x];
            if (bpp == 8) {
                // Colours get palette indices in order of first appearance, so kPicture uses 0 to
                // 5. The index is stored in one byte, which limits an 8-bit picture to 256
                // distinct colours.
                std::size_t index = 0;
                while (index < palette.size() && palette[index] != c) ++index;
                if (index == palette.size()) palette.push_back(c);
                row[x] = std::uint8_t(index);
            } else {
                unsigned char* p = row + x * (bpp / 8);
                p[0] = c & 0xFF;
                p[1] = (c >> 8) & 0xFF;
                p[2] = (c >> 16) & 0xFF;
            }
        }
    }
    // The palette sits directly behind the 54 header bytes, blue first. It stays empty for 24 and
    // 32 bits, so pixel data starting at that same offset is left alone.
    for (std::size_t k = 0; k < palette.size(); ++k) {
        b[54 + 4 * k] = palette[k] & 0xFF;
        b[54 + 4 * k + 1] = (palette[k] >> 8) & 0xFF;
        b[54 + 4 * k + 2] = (palette[k] >> 16) & 0xFF;
    }
    return b;
}

// 0x010101 is there to catch a decoder that treats nearly black as see-through, and the width of
// three forces padding at 24 bits.
const std::vector<std::vector<std::uint32_t>> kPicture = {{0x000000, 0xFF0000, 0x00FF00},
                                                          {0x0000FF, 0x010101, 0xFFFFFF}};

TEST(BmpDecodeTest, DecodesEveryAcceptedLayout) {
    struct Layout {
        int bpp;
        bool topDown;
    };
    for (Layout layout :
         {Layout{24, false}, Layout{24, true}, Layout{32, false}, Layout{8, false}}) {
        SCOPED_TRACE(layout.bpp);
        const Bytes file = MakeBmp(3, kPicture, layout.bpp, layout.topDown);
        kit::BmpImage image;
        ASSERT_TRUE(kit::DecodeBmp(file.data(), file.size(), image));
        ASSERT_EQ(image.width, 3);
        ASSERT_EQ(image.height, 2);
        // The same list, top row first, must come out whichever way the file orders its rows. The
        // 32-bit file has zero in every fourth byte, yet its colours must still be opaque.
        const std::vector<std::uint32_t> expected = {0x00000000, 0xFFFF0000, 0xFF00FF00,
                                                     0xFF0000FF, 0xFF010101, 0xFFFFFFFF};
        EXPECT_EQ(image.argb, expected) << "pure black, and only pure black, is see-through";
    }
}

TEST(BmpDecodeTest, RefusesDamagedAndHostileFiles) {
    const Bytes good = MakeBmp(3, kPicture, 24);
    struct Damage {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        int bytes;
    };
    // Each entry overwrites a single field of a file that otherwise decodes, so a refusal can only
    // come from that field. The last number is the field's size in bytes and must be 1, 2 or 4, or
    // nothing is changed.
    const Damage damages[] = {
        {"not a BMP", 0, 'X', 1},
        {"huge width", 18, 100000, 4},
        {"huge height", 22, 0x7FFFFFFF, 4},
        {"most negative height", 22, 0x80000000u, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFFu, 4},
        {"8-bit run lengths on 24 bits", 30, 1, 4},
        {"4-bit run lengths on 24 bits", 30, 2, 4},
        {"BITFIELDS on 24 bits", 30, 3, 4},
        {"unknown compression", 30, 4, 4},
        {"12 bits per pixel", 28, 12, 2},
        {"pixels past the end", 10, 0xFFFFFF00u, 4},
        {"info header past the end", 14, 0x7FFFFFFF, 4},
    };
    for (const Damage& d : damages) {
        Bytes bad = good;
        if (d.bytes == 1) bad[d.at] = std::uint8_t(d.value);
        if (d.bytes == 2) Put16(bad, d.at, d.value);
        if (d.bytes == 4) Put32(bad, d.at, d.value);
        kit::BmpImage image;
        EXPECT_FALSE(kit::DecodeBmp(bad.data(), bad.size(), image)) << d.name;
        // A refusal must also leave no pixels behind in the image.
        EXPECT_TRUE(image.argb.empty()) << d.name;
    }
    // The cuts leave nothing, part of the file header, one byte less than both headers, and 77 of
    // 78 bytes. That last missing byte is only row padding, so rows must be present in full.
    for (std::size_t cut : {std::size_t(0), std::size_t(10), std::size_t(53), good.size() - 1}) {
        kit::BmpImage image;
        EXPECT_FALSE(kit::DecodeBmp(good.data(), cut, image)) << "cut at " << cut;
    }
}

// Runs each test in an empty working directory, where the game looks for img/.
class ImageFolderTest : public GameTest {
protected:
    // The working directory changes before the base set-up runs, so anything loaded there is
    // already looked for in the empty folder. The process id and test name keep parallel runs
    // apart.
    void SetUp() override {
        oldDir = fs::current_path();
        dir = fs::temp_directory_path() /
              ("quivaline-img-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
        GameTest::SetUp();
    }
    // The process must step back out of the folder before it is deleted.
    void TearDown() override {
        GameTest::TearDown();
        fs::current_path(oldDir);
        fs::remove_all(dir);
    }
    // Creates img/ on first use, so a test that never calls this has no such folder. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void Write(const std::string& name, const Bytes& bytes) {
        fs::create_directories(dir / "img");
        std::FILE* f = std::fopen((dir / "img" / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Cuts at the backslash, turning img\bullet33.bmp into bullet33.bmp, since Write joins folder
    // and name itself.
    static std::string BaseName(int index) {
        std::string path = GameImagePath(index);
        return path.substr(path.find('\\') + 1);
    }
    fs::path oldDir, dir;
};

TEST_F(ImageFolderTest, WithoutTheFolderEveryPictureIsMissingAndMenusStillRun) {
    for (int handle : s().images) EXPECT_EQ(handle, -1);
    // Clearing the log first means the checks below see only what TitleScene draws.
    headless::ClearDrawLog();
    TitleScene(s());
    for (const auto& call : headless::DrawLog()) EXPECT_NE(call.kind, headless::DrawKind::Image);
    EXPECT_EQ(CountTexts("START GAME"), 1);
}

TEST_F(ImageFolderTest, OnlyTheMissingOrBrokenPicturesAreLost) {
    const Bytes good = MakeBmp(3, kPicture, 24);
    // Every picture starts out valid, so only the four spoiled below may be lost.
    for (int index = 0; index < img::kCount; ++index) Write(BaseName(index), good);
    fs::remove(dir / "img" / "bullet05.bmp");
    Write("bullet06.bmp", Bytes(good.begin(), good.begin() + 40));  // truncated
    Write("shot03.bmp", Bytes{'h', 'e', 'l', 'l', 'o'});            // not a picture
    fs::remove(dir / "img" / "shot04.bmp");
    fs::create_directory(dir / "img" / "shot04.bmp");  // opens, but cannot be read

    // The fixture's state was made before these files existed, so it has to be rebuilt to load
    // them.
    delete state;
    state = CreateGameState();
    for (int index = 0; index < img::kCount; ++index) {
        const bool broken = index == img::bullet05 || index == img::bullet06 ||
                            index == img::shot03 || index == img::shot04;
        // Comparing the two truths catches both a good picture lost and a broken one given a
        // handle.
        EXPECT_EQ(s().images[index] == -1, broken) << BaseName(index);
    }
    EXPECT_EQ(headless::ImageSize(s().images[img::titlegraphic]), std::make_pair(3, 2));
}

TEST_F(ImageFolderTest, AnImgThatIsAPlainFileLosesEveryPictureAndMenusStillRun) {
    // The name img is still free because Write has not been called in this test.
    std::FILE* f = std::fopen((dir / "img").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a folder", f);
    std::fclose(f);

    delete state;
    state = CreateGameState();
    for (int handle : s().images) EXPECT_EQ(handle, -1);
    headless::ClearDrawLog();
    TitleScene(s());
    EXPECT_EQ(CountTexts("START GAME"), 1);
}

TEST_F(ImageFolderTest, AnUnreadablePictureIsMissing) {
    // Root reads through any permission bits; the directory named like a picture
    // in OnlyTheMissingOrBrokenPicturesAreLost covers an unreadable file there.
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: chmod 000 does not stop reading";
    const Bytes good = MakeBmp(3, kPicture, 24);
    Write("titlegraphic.bmp", good);
    Write("pausegraphic.bmp", good);
    // Permissions go only after the file is written, and pausegraphic stays readable to show that
    // loading itself works.
    fs::permissions(dir / "img" / "titlegraphic.bmp", fs::perms::none);

    delete state;
    state = CreateGameState();
    EXPECT_EQ(s().images[img::titlegraphic], -1);
    EXPECT_NE(s().images[img::pausegraphic], -1);
}

TEST(ImageTableTest, PathsUseTheImgFolderAndTheirBaseNames) {
    EXPECT_STREQ(GameImagePath(img::bullet33), "img\\bullet33.bmp");
    // One past the last index must give an empty string, which EXPECT_STREQ tells apart from a
    // null pointer.
    EXPECT_STREQ(GameImagePath(img::kCount), "");
}

}  // namespace
