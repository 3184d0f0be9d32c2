// The picture-handle contract of platform/kit.h, checked the same way against
// whichever kit the test links: the headless one (images_test) and the SDL one
// (sdl picture_handles_test). Header-only, because the two link different kits.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/kit.h"

namespace handle_contract {

// A 2x2 BMP, 24 bits a pixel, one corner black (see-through), in a folder of its
// own; returns its path.
inline std::string WritePicture() {
    const std::string path = "/tmp/quivaline_handles_" + std::to_string(getpid()) + ".bmp";
    // 14 bytes of file header, 40 of info header, two rows of 2 pixels padded to 8.
    const unsigned char bmp[70] = {
        'B', 'M', 70,  0, 0,   0, 0, 0, 0, 0, 54, 0, 0, 0,           // file header
        40,  0,   0,   0, 2,   0, 0, 0, 2, 0, 0,  0, 1, 0,   24, 0,  // size, width, height, 24 bits
        0,   0,   0,   0, 16,  0, 0, 0, 0, 0, 0,  0, 0, 0,   0,  0,
        0,   0,   0,   0, 0,   0, 0, 0, 0, 0, 0,  0, 0, 255, 0,  0,  // bottom row: black, red
        255, 255, 255, 0, 255, 0, 0, 0,                              // top row: white, green
    };
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bmp, 1, sizeof bmp, file);
        std::fclose(file);
    }
    return path;
}

// Loads go from kFirstPictureHandle upwards, a failed load takes no number, and
// only handed-out handles draw: 0, -1 and the next unissued one draw nothing.
inline void Check() {
    const std::string picture = WritePicture();
    const int first = LoadGraph(picture.c_str());
    EXPECT_GE(first, kit::kFirstPictureHandle);
    EXPECT_EQ(LoadGraph("/nonexistent/quivaline/none.bmp"), -1);
    const int second = LoadGraph(picture.c_str());
    EXPECT_EQ(second, first + 1);
    std::remove(picture.c_str());

    EXPECT_EQ(DrawRotaGraph(10, 10, 1.0, 0.0, first, TRUE), 0);
    EXPECT_EQ(DrawRotaGraphF(10.5f, 10.5f, 2.0, 0.5, second, TRUE), 0);
    for (int invalid : {0, -1, second + 1}) {
        EXPECT_EQ(DrawRotaGraph(10, 10, 1.0, 0.0, invalid, TRUE), -1) << invalid;
        EXPECT_EQ(DrawRotaGraphF(10.5f, 10.5f, 1.0, 0.0, invalid, TRUE), -1) << invalid;
    }
    const RotaSprite run[] = {
        {5, 5, 0.0, first}, {6, 6, 0.0, 0}, {7, 7, 1.0, second}, {8, 8, 0.0, second + 1}};
    EXPECT_EQ(DrawRotaGraphFRun(run, 4), 2);
}

}  // namespace handle_contract
