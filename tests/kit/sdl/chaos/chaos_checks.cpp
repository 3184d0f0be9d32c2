#include "tests/kit/sdl/chaos/chaos_checks.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit.h"
#include "platform/sdl/device/window.h"
#include "tools/sim/sim_soak.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

using sdlkit::kFrameHeight;
using sdlkit::kFrameWidth;

// The game's art is dark and finely textured, so a patch counts as plain when its
// pixels stay this close to its centre, and bilinear scaling then gives the centre
// back to within the same and a little rounding. Anything further off is another
// picture, or none.
constexpr int kPatchSpread = 3;
constexpr int kColourTolerance = 8;
// Bright enough in one channel that black bars cannot pass for it.
constexpr int kLeastBrightness = 20;

struct Region {
    int x, y, w, h;  // in the frame
};

// Where each scene's picture is left alone by everything else the scene draws:
// the menus' corners (their rows and cursor sit right of the centre, the FPS
// meter in the bottom right), and in play the right edge of the panel's frame,
// below the bars and above the meter.
struct ScenePicture {
    SceneId scene;
    const char* file;
    int left;  // where the picture's left edge lies in the frame
    std::array<Region, 3> regions;
};
constexpr Region kNone{0, 0, 0, 0};
constexpr std::array<Region, 3> kMenuCorners = {Region{4, 4, 56, 56}, Region{580, 4, 56, 56},
                                                Region{4, 420, 56, 56}};
constexpr ScenePicture kScenePictures[] = {
    {Title, "img/titlegraphic.bmp", 0, kMenuCorners},
    {TypeSelect, "img/choosegraphic.bmp", 0, kMenuCorners},
    {Pause, "img/pausegraphic.bmp", 0, kMenuCorners},
    {Result, "img/scoreboard.bmp", 0, kMenuCorners},
    {Play, "img/subflame.bmp", 360, {Region{596, 210, 40, 240}, kNone, kNone}},
};

Uint32 PixelAt(const SDL_Surface* surface, int x, int y) {
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    return pixel;
}

void ColourAt(const SDL_Surface* surface, int x, int y, Uint8& r, Uint8& g, Uint8& b) {
    SDL_GetRGB(PixelAt(surface, x, y), surface->format, &r, &g, &b);
}

bool Near(Uint8 a, Uint8 b, int tolerance) { return std::abs(int(a) - int(b)) <= tolerance; }

// A pixel whose 5x5 neighbourhood is all about one colour, bright enough not to pass
// for the black of the bars: scaling cannot change it much.
bool PlainPatch(const SDL_Surface* picture, int x, int y) {
    if (x < 2 || y < 2 || x + 2 >= picture->w || y + 2 >= picture->h) return false;
    Uint8 r, g, b;
    ColourAt(picture, x, y, r, g, b);
    if (r < kLeastBrightness && g < kLeastBrightness && b < kLeastBrightness) return false;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            Uint8 r2, g2, b2;
            ColourAt(picture, x + dx, y + dy, r2, g2, b2);
            if (!Near(r, r2, kPatchSpread) || !Near(g, g2, kPatchSpread) ||
                !Near(b, b2, kPatchSpread))
                return false;
        }
    }
    return true;
}

void FindSamples(const SDL_Surface* picture, const ScenePicture& scene, SceneSamples& out) {
    for (const Region& region : scene.regions) {
        int found = 0;
        for (int y = region.y; y < region.y + region.h && found < 4; y += 3) {
            for (int x = region.x; x < region.x + region.w && found < 4; x += 3) {
                const int px = x - scene.left;
                if (!PlainPatch(picture, px, y) || out.count == kMaxSamples) continue;
                PictureSample& sample = out.samples[out.count++];
                sample.x = x;
                sample.y = y;
                ColourAt(picture, px, y, sample.r, sample.g, sample.b);
                ++found;
                x += 12;
            }
        }
    }
}

std::string SizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The rules, as a player sees them, not as PlacePicture computes them.
bool PlacementFollowsRules(const sdlkit::PicturePlacement& placement, int width, int height,
                           std::string& error) {
    const SDL_Rect& r = placement.rect;
    const std::string where = "window " + SizeText(width, height) + ": picture " +
                              SizeText(r.w, r.h) + " at " + std::to_string(r.x) + "," +
                              std::to_string(r.y);
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > width || r.y + r.h > height) {
        error = where + " is not inside the window";
        return false;
    }
    if (std::abs(2 * r.x + r.w - width) > 1 || std::abs(2 * r.y + r.h - height) > 1) {
        error = where + " is not centred";
        return false;
    }
    if (std::abs(3 * r.w - 4 * r.h) > 4) {
        error = where + " is not 4:3";
        return false;
    }
    if (placement.wholeMultiple) {
        if (r.w % kFrameWidth != 0 || r.h != r.w / 4 * 3) {
            error = where + " claims a whole multiple";
            return false;
        }
    } else if (std::abs(r.w - width) > 1 && std::abs(r.h - height) > 1) {
        error = where + " is scaled smoothly but fills neither side";
        return false;
    }
    return true;
}

}  // namespace

bool LoadReadBack(ReadBack& readBack, std::string& error) {
    for (const ScenePicture& scene : kScenePictures) {
        SDL_Surface* loaded = SDL_LoadBMP(scene.file);
        if (loaded == nullptr) {
            error = std::string("cannot read ") + scene.file + ": " + SDL_GetError();
            return false;
        }
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        if (picture == nullptr) {
            error = std::string("cannot convert ") + scene.file;
            return false;
        }
        FindSamples(picture, scene, readBack.scenes[scene.scene]);
        SDL_FreeSurface(picture);
        if (readBack.scenes[scene.scene].count < 2) {
            error = std::string(scene.file) + " has too few plain patches to read back";
            return false;
        }
    }
    return true;
}

bool CheckKeys(unsigned stormHeld, unsigned mayBeHeld, bool strict, std::string& error) {
    for (int k = 0; k < kGameKeyCount; ++k) {
        const bool reads = CheckHitKey(kGameKeys[k].code) == 1;
        const bool held = (stormHeld >> k) & 1u;
        if (reads && !held && !((mayBeHeld >> k) & 1u)) {
            error = std::string(kGameKeys[k].name) + " reads held after its release";
            return false;
        }
        if (strict && !reads && held) {
            error = std::string(kGameKeys[k].name) + " is held but reads released";
            return false;
        }
    }
    return true;
}

bool CheckPicture(SDL_Window* window, SDL_Renderer* renderer, const ReadBack& readBack,
                  SceneId drawnScene, bool& checked, std::string& error) {
    checked = false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "software") != 0)
        return true;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || SDL_MUSTLOCK(surface)) return true;
    const int width = surface->w, height = surface->h;
    const sdlkit::PicturePlacement placement = sdlkit::PlacePicture(width, height);
    if (!PlacementFollowsRules(placement, width, height, error)) return false;
    const SDL_Rect& r = placement.rect;

    // Bars: black, with no trace of an earlier, larger picture.
    for (int y = 0; y < height; y += 2) {
        const bool rowInside = y >= r.y && y < r.y + r.h;
        for (int x = 0; x < width; x += rowInside ? 1 : 3) {
            if (rowInside && x >= r.x && x < r.x + r.w) x = r.x + r.w;
            if (x >= width) break;
            if ((PixelAt(surface, x, y) & 0xFFFFFFu) != 0) {
                error = "window " + SizeText(width, height) + ": lit pixel at " +
                        std::to_string(x) + "," + std::to_string(y) + " outside the picture";
                return false;
            }
        }
    }
    checked = true;
    if (drawnScene < Title || drawnScene > Result || 2 * r.w < kFrameWidth) return true;
    for (int i = 0; i < readBack.scenes[drawnScene].count; ++i) {
        const PictureSample& s = readBack.scenes[drawnScene].samples[i];
        const int x = r.x + int((s.x + 0.5) * r.w / kFrameWidth);
        const int y = r.y + int((s.y + 0.5) * r.h / kFrameHeight);
        Uint8 red, green, blue;
        ColourAt(surface, x, y, red, green, blue);
        if (!Near(red, s.r, kColourTolerance) || !Near(green, s.g, kColourTolerance) ||
            !Near(blue, s.b, kColourTolerance)) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "window %dx%d, scene %d: frame pixel %d,%d shows %d,%d,%d at %d,%d, "
                          "expected %d,%d,%d",
                          width, height, int(drawnScene), s.x, s.y, red, green, blue, x, y, s.r,
                          s.g, s.b);
            error = text;
            return false;
        }
    }
    return true;
}

MemoryFigures MeasureMemory() {
    MemoryFigures figures;
#if defined(__SANITIZE_ADDRESS__)
    figures.inUse = (long long)__sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    figures.inUse = (long long)(info.uordblks + info.hblkhd);
#endif
    long long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    figures.resident = resident * sysconf(_SC_PAGESIZE);
    return figures;
}
