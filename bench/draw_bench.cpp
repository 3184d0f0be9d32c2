// The SDL backend's draw path on a real X display (run it under Xvfb): a play frame
// with 5000 bullets of every kind in pool order and the HUD over them.
//
//   DrawFrame/GamePath   the game's own bullet pass and HUD step drawing through the
//                        kit, then ScreenFlip and ClearDrawScreen, as every frame;
//   DrawFrame/BareLoop   a plain SDL loop drawing the same pictures at the same
//                        places from one texture of its own: every quad worked out
//                        each frame, one SDL_RenderGeometry call, present, clear.
//
// Both use the renderer the kit picks (accelerated, else software) and present
// without waiting for the display's refresh; times are wall-clock, since a renderer
// may draw on threads of its own. The pictures are the generated art of the build.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/image_table.h"
#include "bench/bullet_fill.h"
#include "bench/literal_bullets.h"
#include "platform/common/bmp.h"
#include "platform/kit.h"
#include "projectile/bullets.h"
#include "screens/hud.h"
#include "state/game_math.h"
#include "state/game_state.h"

namespace {

constexpr int kDrawBullets = 5000;

// The frame as the game has it mid-fight: the bullets, a boss bar, a score.
void SetUpFrame(GameState& s) {
    s.playerType = 1;
    ResetForNewGame(s);
    s.stage = 5;  // no script
    s.bossTimer = 1;
    s.bossHp = 73125;
    s.bossHpMax = 150000;
    s.score = 12345678;
    s.multiplier = 4321;
    s.energy = 62.5;
    FillBullets(s, kDrawBullets, BulletMotion::Still);
}

bool OpenKit() {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    ChangeWindowMode(TRUE);
    if (DxLib_Init() == -1) return false;
    SetDrawScreen(DX_SCREEN_BACK);
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    return true;
}

// Which renderer SDL gave this window, for the report.
void LabelRenderer(benchmark::State& bm, SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) bm.SetLabel(info.name);
}

void BM_GamePath(benchmark::State& bm) {
    if (!OpenKit()) {
        bm.SkipWithError("no display: run under xvfb-run");
        return;
    }
    // The kit's window is the only one open.
    LabelRenderer(bm, SDL_GetRenderer(SDL_GetWindowFromID(1)));
    GameState* s = CreateGameState();
    SetUpFrame(*s);
    for (auto _ : bm) {
        ProcessMessage();
        UpdateEnemyBullets(*s);
        UpdateHud(*s);
        ScreenFlip();
        ClearDrawScreen(nullptr);
    }
    int bullets = 0;
    for (int kind : s->bulletKind) bullets += kind != 0;
    bm.counters["bullets"] = bullets;
    delete s;
    DxLib_End();
}

// ---- The bare loop ------------------------------------------------------------

struct Sprite {
    float x, y;
    double angle;
    float halfWidth, halfHeight;
    float u0, v0, u1, v1;
    SDL_Color color;
};

// The bare loop's one texture: the pictures it needs side by side on one row, and
// a white block for boxes and text cells.
struct Sheet {
    SDL_Texture* texture = nullptr;
    struct Place {
        float u0, v0, u1, v1;
        int width, height;
    };
    std::vector<Place> places;  // by image id; width 0 where not loaded
    Place white{};
};

Sheet MakeSheet(SDL_Renderer* renderer) {
    std::vector<kit::BmpImage> images(img::kCount);
    int width = 4;
    int height = 4;
    for (int id = 0; id < img::kCount; ++id) {
        if (!kit::LoadBmpFile(GameImagePath(id), images[id])) continue;
        width += images[id].width;
        if (images[id].height > height) height = images[id].height;
    }
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, 0u);
    Sheet sheet;
    sheet.places.resize(img::kCount);
    auto place = [&](const std::uint32_t* argb, int w, int h, int left) {
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                pixels[std::size_t(row) * width + left + col] = argb[row * w + col];
        return Sheet::Place{float(left) / width, 0.0f, float(left + w) / width,
                            float(h) / height,   w,    h};
    };
    const std::vector<std::uint32_t> white(16, 0xFFFFFFFFu);
    sheet.white = place(white.data(), 4, 4, 0);
    int left = 4;
    for (int id = 0; id < img::kCount; ++id) {
        if (images[id].width == 0) continue;
        sheet.places[id] = place(images[id].argb.data(), images[id].width, images[id].height, left);
        left += images[id].width;
    }
    sheet.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      width, height);
    SDL_UpdateTexture(sheet.texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(sheet.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sheet.texture, SDL_ScaleModeLinear);
    return sheet;
}

Sprite Picture(const Sheet& sheet, int image, float x, float y, double angle) {
    const Sheet::Place& p = sheet.places[image];
    return {x,    y,    angle, p.width / 2.0f, p.height / 2.0f,
            p.u0, p.v0, p.u1,  p.v1,           {255, 255, 255, 255}};
}

Sprite Block(const Sheet& sheet, float left, float top, float right, float bottom,
             SDL_Color color) {
    const Sheet::Place& w = sheet.white;
    return {(left + right) / 2,
            (top + bottom) / 2,
            0.0,
            (right - left) / 2,
            (bottom - top) / 2,
            w.u0,
            w.v0,
            w.u1,
            w.v1,
            color};
}

// What the frame shows, in the order the game draws it: the bullets, the two
// frames, the boss bar, the panel's bars and texts (a cell per printed character,
// the size of the kit's glyphs), the craft's core.
std::vector<Sprite> FrameSprites(const GameState& s, const Sheet& sheet) {
    std::vector<Sprite> sprites;
    std::vector<BulletDraw> draws;
    ListBulletDraws(s, draws);
    for (const BulletDraw& d : draws) sprites.push_back(Picture(sheet, d.image, d.x, d.y, d.angle));
    sprites.push_back(Picture(sheet, img::mainflame, 180, 240, 0.0));
    sprites.push_back(Picture(sheet, img::subflame, 500, 240, 0.0));
    const SDL_Color orange{255, 127, 0, 255};
    sprites.push_back(Block(sheet, 30, 30, 330, 31, orange));
    sprites.push_back(Block(sheet, 30, 49, 330, 50, orange));
    sprites.push_back(Block(sheet, 30, 31, 31, 49, orange));
    sprites.push_back(Block(sheet, 329, 31, 330, 49, orange));
    sprites.push_back(Block(sheet, 30, 30, 176, 50, orange));
    for (int top : {120, 180}) {
        const SDL_Color green{0, 255, 0, 255};
        sprites.push_back(Block(sheet, 380, top, 580, top + 20, green));
        sprites.push_back(Block(sheet, 380, top, 580, top + 1, green));
        sprites.push_back(Block(sheet, 380, top + 19, 580, top + 20, green));
        sprites.push_back(Block(sheet, 380, top + 1, 381, top + 19, green));
        sprites.push_back(Block(sheet, 579, top + 1, 580, top + 19, green));
    }
    char texts[5][64];
    std::snprintf(texts[0], 64, "BOSSHP %d", s.bossHp);
    std::snprintf(texts[1], 64, "SCORE %llu", static_cast<unsigned long long>(s.score));
    std::snprintf(texts[2], 64, "    + %llu", static_cast<unsigned long long>(s.multiplier));
    std::snprintf(texts[3], 64, "HP %d", s.hp);
    std::snprintf(texts[4], 64, "E %.1f", s.energy);
    const int lines[5] = {40, 60, 80, 100, 160};
    for (int t = 0; t < 5; ++t)
        for (int c = 0; texts[t][c] != '\0'; ++c)
            if (texts[t][c] != ' ')
                sprites.push_back(Block(sheet, 380 + 10 * c, lines[t], 389 + 10 * c, lines[t] + 17,
                                        {255, 255, 255, 255}));
    sprites.push_back(Picture(sheet, img::playergraphic, float(s.playerX), float(s.playerY),
                              SpinAngle(s.stageFrame, -4)));
    return sprites;
}

void BM_BareLoop(benchmark::State& bm) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        bm.SkipWithError("no display: run under xvfb-run");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          640, 480, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    LabelRenderer(bm, renderer);
    const Sheet sheet = MakeSheet(renderer);

    // The same bullets as the game path's, on a record of their own: the kit, which
    // would load its images, is not open here.
    GameState* s = new GameState();
    SetUpFrame(*s);
    const std::vector<Sprite> sprites = FrameSprites(*s, sheet);
    delete s;

    std::vector<SDL_Vertex> vertices(sprites.size() * 4);
    std::vector<int> indices(sprites.size() * 6);
    for (std::size_t q = 0; q < sprites.size(); ++q) {
        const int corners[6] = {0, 1, 2, 2, 3, 0};
        for (int k = 0; k < 6; ++k) indices[q * 6 + k] = int(q * 4) + corners[k];
    }
    for (auto _ : bm) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        for (std::size_t q = 0; q < sprites.size(); ++q) {
            const Sprite& p = sprites[q];
            const double c = std::cos(p.angle);
            const double sn = std::sin(p.angle);
            const double dx[4] = {-p.halfWidth, p.halfWidth, p.halfWidth, -p.halfWidth};
            const double dy[4] = {-p.halfHeight, -p.halfHeight, p.halfHeight, p.halfHeight};
            const float u[4] = {p.u0, p.u1, p.u1, p.u0};
            const float v[4] = {p.v0, p.v0, p.v1, p.v1};
            for (int k = 0; k < 4; ++k)
                vertices[q * 4 + k] = {
                    {float(p.x + dx[k] * c - dy[k] * sn), float(p.y + dx[k] * sn + dy[k] * c)},
                    p.color,
                    {u[k], v[k]}};
        }
        SDL_RenderGeometry(renderer, sheet.texture, vertices.data(), int(vertices.size()),
                           indices.data(), int(indices.size()));
        SDL_RenderPresent(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    bm.counters["quads"] = double(sprites.size());
    SDL_DestroyTexture(sheet.texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

BENCHMARK(BM_GamePath)->Name("DrawFrame/GamePath")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareLoop)->Name("DrawFrame/BareLoop")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The game reads its pictures from img/ under the working directory; the build
    // draws them into its own folder.
    if (chdir(QUIVALINE_BENCH_ART_PARENT) != 0) std::perror(QUIVALINE_BENCH_ART_PARENT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
