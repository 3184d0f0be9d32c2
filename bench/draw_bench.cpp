// The SDL backend's draw path on a real X display (run it under Xvfb), on frames of
// real play that quivaline-framerec recorded from the simulator's invulnerable
// autopilot with a fixed seed: the stage 1 boss's sheets, stage 2's timeout barrage
// and the stage 3 boss's double rings, a few frames of each in turn.
//
//   DrawFrame/<scene>/GamePath    the recorded draws made through the kit, as the
//                                 game makes them, then ScreenFlip and
//                                 ClearDrawScreen, as every frame;
//   DrawFrame/<scene>/PlainQuads  the same with the kit drawing every picture as
//                                 its full square, see-through margins and all;
//   DrawFrame/<scene>/BareLoop    a plain SDL loop drawing the same pictures at the
//                                 same places as full squares from one texture of its
//                                 own: every quad worked out each frame, one
//                                 SDL_RenderGeometry call, present, clear.
//   DrawFrame/<scene>/KitWork     the game path's own work alone: the recorded draws
//                                 through the kit and the batch handed to SDL's
//                                 queue, timed without the present that follows
//                                 (the renderer's and the display's share); the
//                                 native side of the web page's figure of the
//                                 same name (bench/web_frames.mjs). Run it with
//                                 SDL_RENDER_DRIVER=opengles2 so the kit cuts its
//                                 pictures as it does under WebGL.
//
// With QUIVALINE_DRAW_ONLY=<picture> (bullet33, say) in the environment, each scene
// also gets DrawFrame/<scene>/GamePathOnly: the game path with every draw but that
// picture's left out, so one run tells what that picture alone costs through the
// kit against the bare loop's whole frame.
//
// All use the renderer the kit picks (accelerated, else software; SDL_RENDER_DRIVER
// picks another) and present without waiting for the display's refresh. Times are
// wall-clock, and CPU time is the whole process's, since a renderer may draw on
// threads of its own; on a machine shared with other work the CPU time is the
// steadier of the two. Every benchmark runs a fixed number of frames, so
// repetitions in random interleaving can be aggregated. The pictures are the
// generated art of the build.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/image_table.h"
#include "platform/common/bmp.h"
#include "platform/kit.h"
#include "platform/sdl/render/batch.h"
#include "platform/sdl/testing.h"
#include "state/image_ids.h"
#include "tools/framerec/frame_recording.h"

namespace {

// About a second of frames per repetition under llvmpipe.
constexpr int kFramesTimed = 60;

std::vector<RecordedFrame> recordings[kRecordedScenarioCount];

// The kit's window stays open from the first game-path benchmark to the end of the
// program: Mesa's OpenGL cannot always open X again once SDL has been shut down in
// the same process. The bare loop opens a window of its own beside it.
struct Kit {
    bool open = false;
    int handles[img::kCount];
};

Kit& TheKit() {
    static Kit kit;
    return kit;
}

Kit& OpenKit() {
    Kit& kit = TheKit();
    if (kit.open) return kit;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    ChangeWindowMode(TRUE);
    if (DxLib_Init() == -1) return kit;
    SetDrawScreen(DX_SCREEN_BACK);
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    for (int i = 0; i < img::kCount; ++i) kit.handles[i] = LoadGraph(GameImagePath(i));
    kit.open = true;
    return kit;
}

// Which renderer SDL gave this window, for the report.
void LabelRenderer(benchmark::State& bm, SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) bm.SetLabel(info.name);
}

// The image whose file is img/<stem>.bmp, or -1.
int PictureNamed(const std::string& stem) {
    for (int id = 0; id < img::kCount; ++id) {
        const std::string path = GameImagePath(id);
        const std::size_t start = path.find_last_of("\\/") + 1;
        if (path.compare(start, std::string::npos, stem + ".bmp") == 0) return id;
    }
    return -1;
}

// The frames as they would be if the game drew only this picture: its scaled draws
// and its sprites out of every run, in their order; no boxes, no text.
std::vector<RecordedFrame> OnlyPicture(const std::vector<RecordedFrame>& frames, int image) {
    std::vector<RecordedFrame> only(frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        RecordedFrame& kept = only[f];
        for (const ReplayDraw& draw : frames[f].draws) {
            if (draw.kind == 'I' && draw.image == image) {
                kept.draws.push_back(draw);
                ++kept.pictures;
            }
            if (draw.kind != 'R') continue;
            ReplayDraw run = draw;
            run.first = int(kept.sprites.size());
            for (int k = 0; k < draw.count; ++k) {
                const RotaSprite& sprite = frames[f].sprites[std::size_t(draw.first + k)];
                if (sprite.handle == image) kept.sprites.push_back(sprite);
            }
            run.count = int(kept.sprites.size()) - run.first;
            kept.pictures += run.count;
            if (run.count > 0) kept.draws.push_back(run);
        }
    }
    return only;
}

// What a frame's time is made of: the whole frame, or the kit's work before the
// present alone.
enum class Span { Frame, KitWork };

void TimeKit(benchmark::State& bm, int scenario, bool plain, int onlyImage = -1,
             Span span = Span::Frame) {
    const Kit& kit = OpenKit();
    if (!kit.open) {
        const std::string why = std::string("no window (run under xvfb-run): ") + DxLib_LastError();
        bm.SkipWithError(why.c_str());
        return;
    }
    LabelRenderer(bm, sdlkit::MainRenderer());
    sdlkit::SetPlainQuads(plain);
    const int* handles = kit.handles;
    std::vector<RecordedFrame> frames =
        onlyImage < 0 ? recordings[scenario] : OnlyPicture(recordings[scenario], onlyImage);
    ResolveHandles(frames, handles);
    std::size_t next = 0;
    // The first draws of a picture build the kit's atlas; the web page leaves two
    // rounds untimed too.
    if (span == Span::KitWork) {
        for (int round = 0; round < 2; ++round) {
            for (const RecordedFrame& frame : frames) {
                ReplayFrame(frame, handles);
                ScreenFlip();
                ClearDrawScreen(nullptr);
            }
        }
    }
    using Clock = std::chrono::steady_clock;
    for (auto _ : bm) {
        ProcessMessage();
        const Clock::time_point start = Clock::now();
        ReplayFrame(frames[next], handles);
        if (span == Span::KitWork) {
            // ScreenFlip would flush the batch first thing; done here so that the
            // queueing is counted and the present is not.
            sdlkit::FlushBatch();
            bm.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        ScreenFlip();
        ClearDrawScreen(nullptr);
        next = (next + 1) % frames.size();
    }
    bm.counters["pictures"] = double(frames[0].pictures);
    sdlkit::SetPlainQuads(false);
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

// What a recorded frame shows, in the order the game draws it: each picture, each
// box as one or four blocks, each printed character as a cell the size of the
// kit's glyphs.
std::vector<Sprite> FrameSprites(const RecordedFrame& frame, const Sheet& sheet) {
    std::vector<Sprite> sprites;
    auto picture = [&](int image, float x, float y, double scale, double angle) {
        if (image < 0 || sheet.places[image].width == 0) return;
        Sprite p = Picture(sheet, image, x, y, angle);
        p.halfWidth = float(p.halfWidth * scale);
        p.halfHeight = float(p.halfHeight * scale);
        sprites.push_back(p);
    };
    for (const ReplayDraw& d : frame.draws) {
        const SDL_Color color{Uint8(d.color >> 16), Uint8(d.color >> 8), Uint8(d.color), 255};
        const float left = float(std::min(d.x, d.x2)), right = float(std::max(d.x, d.x2));
        const float top = float(std::min(d.y, d.y2)), bottom = float(std::max(d.y, d.y2));
        switch (d.kind) {
            case 'R':
                for (int k = 0; k < d.count; ++k) {
                    const RotaSprite& r = frame.sprites[std::size_t(d.first + k)];
                    picture(r.handle, r.x, r.y, 1.0, r.angle);
                }
                break;
            case 'I':
                picture(d.image, float(d.x), float(d.y), d.scale, d.angle);
                break;
            case 'B':
            case 'A':
                if (d.fill) {
                    sprites.push_back(Block(sheet, left, top, right, bottom, color));
                } else {
                    sprites.push_back(Block(sheet, left, top, right, top + 1, color));
                    sprites.push_back(Block(sheet, left, bottom - 1, right, bottom, color));
                    sprites.push_back(Block(sheet, left, top + 1, left + 1, bottom - 1, color));
                    sprites.push_back(Block(sheet, right - 1, top + 1, right, bottom - 1, color));
                }
                break;
            case 'T':
                for (std::size_t c = 0; c < d.text.size(); ++c)
                    if (d.text[c] != ' ')
                        sprites.push_back(Block(sheet, float(d.x) + 10 * c, float(d.y),
                                                float(d.x) + 10 * c + 9, float(d.y) + 17, color));
                break;
        }
    }
    return sprites;
}

void BM_BareLoop(benchmark::State& bm, int scenario) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        bm.SkipWithError("no display: run under xvfb-run");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          640, 480, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    LabelRenderer(bm, renderer);
    const Sheet sheet = MakeSheet(renderer);

    std::vector<std::vector<Sprite>> frames;
    std::size_t most = 0;
    for (const RecordedFrame& frame : recordings[scenario]) {
        frames.push_back(FrameSprites(frame, sheet));
        most = std::max(most, frames.back().size());
    }
    std::vector<SDL_Vertex> vertices(most * 4);
    std::vector<int> indices(most * 6);
    for (std::size_t q = 0; q < most; ++q) {
        const int corners[6] = {0, 1, 2, 2, 3, 0};
        for (int k = 0; k < 6; ++k) indices[q * 6 + k] = int(q * 4) + corners[k];
    }
    std::size_t next = 0;
    for (auto _ : bm) {
        const std::vector<Sprite>& sprites = frames[next];
        next = (next + 1) % frames.size();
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
        SDL_RenderGeometry(renderer, sheet.texture, vertices.data(), int(sprites.size() * 4),
                           indices.data(), int(sprites.size() * 6));
        SDL_RenderPresent(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    bm.counters["quads"] = double(frames[0].size());
    SDL_DestroyTexture(sheet.texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

int main(int argc, char** argv) {
    // The game reads its pictures from img/ under the working directory; the build
    // draws them into its own folder.
    if (chdir(QUIVALINE_BENCH_ART_PARENT) != 0) std::perror(QUIVALINE_BENCH_ART_PARENT);
    const char* only = std::getenv("QUIVALINE_DRAW_ONLY");
    const int onlyImage = only != nullptr ? PictureNamed(only) : -1;
    if (only != nullptr && onlyImage < 0) {
        std::fprintf(stderr, "quivaline-draw-bench: no picture img/%s.bmp\n", only);
        return 1;
    }
    for (int k = 0; k < kRecordedScenarioCount; ++k) {
        const std::string path =
            std::string(QUIVALINE_BENCH_FRAMES) + "/" + kRecordedScenarios[k] + ".frames";
        std::string error;
        if (!ReadRecording(path, recordings[k], error)) {
            std::fprintf(stderr, "quivaline-draw-bench: %s\n", error.c_str());
            return 1;
        }
        const std::string name = std::string("DrawFrame/") + kRecordedScenarios[k];
        auto timed = [](benchmark::internal::Benchmark* b) {
            b->Iterations(kFramesTimed)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MeasureProcessCPUTime();
        };
        timed(benchmark::RegisterBenchmark((name + "/GamePath").c_str(),
                                           [k](benchmark::State& bm) { TimeKit(bm, k, false); }));
        timed(benchmark::RegisterBenchmark((name + "/PlainQuads").c_str(),
                                           [k](benchmark::State& bm) { TimeKit(bm, k, true); }));
        benchmark::RegisterBenchmark(
            (name + "/KitWork").c_str(),
            [k](benchmark::State& bm) { TimeKit(bm, k, false, -1, Span::KitWork); })
            ->Iterations(kFramesTimed)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        if (onlyImage >= 0)
            timed(benchmark::RegisterBenchmark(
                (name + "/GamePathOnly").c_str(),
                [k, onlyImage](benchmark::State& bm) { TimeKit(bm, k, false, onlyImage); }));
        timed(benchmark::RegisterBenchmark((name + "/BareLoop").c_str(),
                                           [k](benchmark::State& bm) { BM_BareLoop(bm, k); }));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (TheKit().open) DxLib_End();
    return 0;
}
