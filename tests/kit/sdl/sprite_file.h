// A small sprite written as a BMP file where LoadGraph can read it, for tests of
// the SDL kit that draw real pictures: 24x12, colours in a gradient, a see-through
// (black) corner, so that it has pieces, a bounding box and a triangle.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

class SpriteFile {
public:
    SpriteFile() {
        path_ = "/tmp/quivaline_sprite_" + std::to_string(getpid()) + ".bmp";
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 24; ++x)
                pixels[y * surface->pitch / 4 + x] =
                    x + y < 6 ? 0u
                              : 0xFF000000u | std::uint32_t(x * 10) << 16 | std::uint32_t(y * 20);
        EXPECT_EQ(SDL_SaveBMP(surface, path_.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
    }
    ~SpriteFile() { std::remove(path_.c_str()); }
    SpriteFile(const SpriteFile&) = delete;
    SpriteFile& operator=(const SpriteFile&) = delete;
    const char* Path() const { return path_.c_str(); }

private:
    std::string path_;
};
