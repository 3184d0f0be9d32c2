// Which paths may fall back to the art installed with the program: only a bare
// file name directly in img\, so nothing handed to LoadGraph reaches past the
// installed pictures' folder.
#include "platform/sdl/system/art_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kProgramFolder = "/opt/games/bin/";

TEST(InstalledArtPath, APictureOfTheGameMapsIntoTheInstalledFolder) {
    for (const char* path : {"img\\titlegraphic.bmp", "img/titlegraphic.bmp"}) {
        char out[512];
        ASSERT_TRUE(sdlkit::InstalledArtPath(kProgramFolder, path, out, sizeof out)) << path;
        const std::string installed = out;
        // rfind searching from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(installed.rfind(kProgramFolder, 0), 0u) << installed;
        // The leading slash makes the check cover the whole last path component: a result ending
        // in xtitlegraphic.bmp would fail.
        const std::string name = "/titlegraphic.bmp";
        EXPECT_EQ(installed.substr(installed.size() - name.size()), name) << installed;
        EXPECT_EQ(installed.find('\\'), std::string::npos) << installed;
    }
}

TEST(InstalledArtPath, EveryOtherPathIsRefused) {
    // Near misses of the accepted form, each breaking it in its own way: no folder or no name,
    // parent steps, a leading dot, a deeper folder, an absolute or dotted start, another folder
    // name or case, a space or percent sign, an overlong name.
    const char* refused[] = {
        "",
        "titlegraphic.bmp",
        "img",
        "img\\",
        "img\\..\\..\\etc\\passwd",
        "img/../../etc/passwd",
        "img\\..",
        "img\\.hidden.bmp",
        "img\\sub\\titlegraphic.bmp",
        "img/sub/titlegraphic.bmp",
        "/etc/passwd",
        "/img/titlegraphic.bmp",
        "./img/titlegraphic.bmp",
        "images\\titlegraphic.bmp",
        "IMG\\titlegraphic.bmp",
        "img\\title graphic.bmp",
        "img\\title%s.bmp",
        "img\\a0123456789012345678901234567890123456789012345678901234567890123.bmp",
    };
    for (const char* path : refused) {
        char out[512] = "untouched";
        EXPECT_FALSE(sdlkit::InstalledArtPath(kProgramFolder, path, out, sizeof out)) << path;
    }
}

TEST(InstalledArtPath, NoProgramFolderOrNoRoomMeansNoFallback) {
    char out[512];
    EXPECT_FALSE(sdlkit::InstalledArtPath("", "img\\titlegraphic.bmp", out, sizeof out));
    EXPECT_FALSE(sdlkit::InstalledArtPath(nullptr, "img\\titlegraphic.bmp", out, sizeof out));
    EXPECT_FALSE(sdlkit::InstalledArtPath(kProgramFolder, nullptr, out, sizeof out));
    // The folder takes 15 characters and the file name 16, so with the terminator a result needs
    // at least 32 bytes, more than these 24.
    char tiny[24];
    EXPECT_FALSE(
        sdlkit::InstalledArtPath(kProgramFolder, "img\\titlegraphic.bmp", tiny, sizeof tiny));
}

}  // namespace
