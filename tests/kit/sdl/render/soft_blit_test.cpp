// Our blitter of turned sprites against SDL's software renderer itself: the same
// geometry drawn by each onto the same background must give the same pixels,
// bit for bit. Both draw into surfaces of their own; no window is needed.
#include "platform/sdl/render/soft_blit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kTextureSide = 64;
constexpr int kWidth = 160, kHeight = 120;

// Pixels with every kind of alpha a sprite has: see-through, opaque and rims.
std::vector<std::uint32_t> Texels(std::mt19937& random) {
    std::vector<std::uint32_t> texels(kTextureSide * kTextureSide);
    const std::uint32_t alphas[] = {0, 0, 255, 255, 1, 128, 254};
    for (std::uint32_t& texel : texels) {
        const std::uint32_t alpha = alphas[random() % 7];
        texel = (alpha << 24) | (random() & 0xFFFFFF);
    }
    return texels;
}

struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;

    Canvas(Uint32 format, const std::vector<std::uint32_t>& texels,
           const std::vector<std::uint32_t>& background) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format);
        for (int y = 0; y < kHeight; ++y) {
            SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                       background.data() + y * kWidth, kWidth * 4);
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    kTextureSide, kTextureSide);
        SDL_UpdateTexture(texture, nullptr, texels.data(), kTextureSide * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~Canvas() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<std::uint32_t> Pixels() {
        SDL_RenderFlush(renderer);
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            SDL_memcpy(pixels.data() + y * kWidth,
                       static_cast<Uint8*>(surface->pixels) + y * surface->pitch, kWidth * 4);
        }
        return pixels;
    }
};

// A quad of texels turned by any angle, or standing upright (which SDL copies),
// at fractional places partly off the surface, tinted or not.
void AddQuad(std::mt19937& random, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    std::uniform_real_distribution<float> place(-20.0f, 180.0f), side(0.5f, 40.0f),
        angle(0.0f, 6.2832f);
    const float x = place(random), y = place(random), w = side(random), h = side(random);
    const float turn = random() % 4 == 0 ? 0.0f : angle(random);
    const float c = SDL_cosf(turn), s = SDL_sinf(turn);
    const int u0 = int(random() % 48), v0 = int(random() % 48);
    const int u1 = u0 + 1 + int(random() % (kTextureSide - u0));
    const int v1 = v0 + 1 + int(random() % (kTextureSide - v0));
    const SDL_Color tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 96}, {200, 40, 255, 255}, {10, 250, 120, 3}};
    const SDL_Color tint = tints[random() % 4];
    const float dx[4] = {-w, w, w, -w}, dy[4] = {-h, -h, h, h};
    const float u[4] = {float(u0), float(u1), float(u1), float(u0)};
    const float v[4] = {float(v0), float(v0), float(v1), float(v1)};
    const int base = int(vertices.size());
    for (int k = 0; k < 4; ++k) {
        vertices.push_back(
            SDL_Vertex{{x + (dx[k] * c - dy[k] * s) / 2, y + (dx[k] * s + dy[k] * c) / 2},
                       tint,
                       {u[k] / kTextureSide, v[k] / kTextureSide}});
    }
    // Either winding; now and then a lone triangle.
    const bool reversed = random() % 2 == 0;
    const int order[6] = {0, 1, 2, 2, 3, 0};
    const int count = random() % 8 == 0 ? 3 : 6;
    for (int k = 0; k < count; ++k) indices.push_back(base + order[reversed ? 5 - k : k]);
}

struct Case {
    const char* name;
    Uint32 format;
};

}  // namespace

TEST(SoftBlit, GivesSdlsOwnPixelsForEveryTriangleOfABatch) {
    const Case cases[] = {{"argb", SDL_PIXELFORMAT_ARGB8888}, {"xrgb", SDL_PIXELFORMAT_RGB888}};
    // Handing every triangle back to SDL would give its pixels too: the tally shows
    // the blitter drew most of them (a quarter of the quads stand upright and go to
    // SDL as copies, as do the lone triangles' neighbours now and then).
    sdlkit::SoftBlitTally tally;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(7);
        const std::vector<std::uint32_t> texels = Texels(random);
        std::vector<std::uint32_t> background(kWidth * kHeight);
        for (std::uint32_t& pixel : background) pixel = random();
        for (int round = 0; round < 40; ++round) {
            std::vector<SDL_Vertex> vertices;
            std::vector<int> indices;
            for (int q = 0; q < 60; ++q) AddQuad(random, vertices, indices);

            Canvas sdl(c.format, texels, background), ours(c.format, texels, background);
            ASSERT_EQ(SDL_RenderGeometry(sdl.renderer, sdl.texture, vertices.data(),
                                         int(vertices.size()), indices.data(), int(indices.size())),
                      0)
                << SDL_GetError();
            std::vector<int> pending;
            pending.reserve(indices.size());
            const sdlkit::SoftTexture pixels{texels.data(), kTextureSide, kTextureSide};
            sdlkit::DrawSoftBatch(ours.renderer, ours.surface, ours.texture, pixels,
                                  vertices.data(), indices.data(), int(indices.size()), pending,
                                  tally);

            const std::vector<std::uint32_t> want = sdl.Pixels(), got = ours.Pixels();
            int differing = 0;
            for (std::size_t i = 0; i < want.size(); ++i) differing += want[i] != got[i] ? 1 : 0;
            ASSERT_EQ(differing, 0) << "round " << round;
            background = want;
        }
    }
    EXPECT_GT(tally.blitted, 2 * tally.handed)
        << tally.blitted << " triangles blitted, " << tally.handed << " handed to SDL";
}

// Where it cannot promise SDL's pixels it draws nothing and says so.
TEST(SoftBlit, RefusesWhatItCannotDrawExactly) {
    std::mt19937 random(3);
    const std::vector<std::uint32_t> texels = Texels(random);
    const sdlkit::SoftTexture pixels{texels.data(), kTextureSide, kTextureSide};
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* narrow =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 16, SDL_PIXELFORMAT_RGB565);
    const SDL_Color white{255, 255, 255, 255}, red{255, 0, 0, 255};
    const SDL_Vertex a{{10, 10}, white, {0, 0}}, b{{50, 12}, white, {1, 0}},
        c{{20, 60}, white, {0, 1}};
    const SDL_Vertex tinted{{20, 60}, red, {0, 1}}, far{{9000, 60}, white, {0, 1}};
    EXPECT_TRUE(sdlkit::BlitSoftTriangle(pixels, surface, a, b, c));
    EXPECT_FALSE(sdlkit::BlitSoftTriangle(pixels, surface, a, b, tinted));
    EXPECT_FALSE(sdlkit::BlitSoftTriangle(pixels, surface, a, b, far));
    EXPECT_FALSE(sdlkit::BlitSoftTriangle(pixels, narrow, a, b, c));
    SDL_FreeSurface(narrow);
    SDL_FreeSurface(surface);
}
