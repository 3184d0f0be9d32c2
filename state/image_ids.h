// Every picture the game loads, in load order: its index in GameState::images and
// its file, img/<name>.bmp. This list is the one place a picture is named: the ids
// below, the loader's paths (app/image_table.cpp), the art generator's catalogue
// (tools/artgen/art.cpp) and the files its build step writes (CMake reads the
// PICTURE lines of this file) all come from it. The order is the game's: images[0]
// is the title picture.
#pragma once

// clang-format off
#define QUIVALINE_PICTURES(PICTURE) \
    PICTURE(titlegraphic)  \
    PICTURE(pausegraphic)  \
    PICTURE(choosegraphic) \
    PICTURE(scoreboard)    \
    PICTURE(playergraphic) \
    PICTURE(itemcols)      \
    PICTURE(shield)        \
    PICTURE(ampedgraphic)  \
    PICTURE(doll)          \
    PICTURE(graphic01)     \
    PICTURE(graphic02)     \
    PICTURE(graphic03)     \
    PICTURE(shot01)        \
    PICTURE(shot02)        \
    PICTURE(shot03)        \
    PICTURE(shot04)        \
    PICTURE(shot05)        \
    PICTURE(shot06)        \
    PICTURE(shot07)        \
    PICTURE(shot08)        \
    PICTURE(shot09)        \
    PICTURE(shot10)        \
    PICTURE(item01)        \
    PICTURE(item02)        \
    PICTURE(item03)        \
    PICTURE(effect01)      \
    PICTURE(bg01)          \
    PICTURE(bg02)          \
    PICTURE(bg03)          \
    PICTURE(bg04)          \
    PICTURE(bg05)          \
    PICTURE(bullet01)      \
    PICTURE(bullet02)      \
    PICTURE(bullet03)      \
    PICTURE(bullet04)      \
    PICTURE(bullet05)      \
    PICTURE(bullet06)      \
    PICTURE(bullet11)      \
    PICTURE(bullet12)      \
    PICTURE(bullet21)      \
    PICTURE(bullet22)      \
    PICTURE(bullet23)      \
    PICTURE(bullet31)      \
    PICTURE(bullet32)      \
    PICTURE(bullet33)      \
    PICTURE(mainflame)     \
    PICTURE(mainflamedmg)  \
    PICTURE(subflame)
// clang-format on

namespace img {
enum ImageId : int {
#define QUIVALINE_PICTURE_ID(name) name,
    QUIVALINE_PICTURES(QUIVALINE_PICTURE_ID)
#undef QUIVALINE_PICTURE_ID
    kCount
};
}  // namespace img
