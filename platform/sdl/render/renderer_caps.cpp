// The renderer device/ handed over, and what it is and can do, learnt once at the
// hand-over and read by every file that draws differently under one renderer or
// another. Each
// answer here decides pixels: a change to one moves the draw test's pictures.
#include "platform/sdl/render/renderer_caps.h"

#include <cstdlib>
#include <cstring>

#include "platform/sdl/render/batch.h"

namespace {

// The only SDL release whose software renderer soft_blit.cpp has been checked
// against, pixel for pixel (soft_blit_test, sdl.TrimmedDrawing). Another release
// may draw its triangles by other rules; there SDL draws them itself.
constexpr SDL_version kBlitterTestedOn{2, 26, 5};

// Measured under llvmpipe (docs/performance.md): setting up, binning and walking a
// triangle costs about what blending this many pixels does.
constexpr double kLlvmpipeTrianglePixels = 200;

sdlkit::RendererCaps caps;
SDL_Renderer* heldRenderer = nullptr;
SDL_Surface* softFrame = nullptr;

bool SameVersion(const SDL_version& a, const SDL_version& b) {
    return a.major == b.major && a.minor == b.minor && a.patch == b.patch;
}

bool BlitterSwitchedOff() {
    const char* value = SDL_getenv("QUIVALINE_SOFT_BLITTER");
    return value != nullptr && std::strcmp(value, "0") == 0;
}

// Asked of a throwaway texture: whether the renderer takes the blend mode that
// premultiplied pages need. The software renderer does not.
bool TakesPremultipliedAlpha(SDL_Renderer* renderer) {
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (probe == nullptr) return false;
    const bool takes = sdlkit::ChangeBlendMode(probe, sdlkit::PremultipliedBlendMode());
    sdlkit::DestroyTexture(probe);
    return takes;
}

// SDL's OpenGL renderer on Mesa's software rasteriser: the one place besides
// SDL's own software renderer where a triangle's cost was measured. The GL
// context SDL made for the renderer is current right after it was created.
bool RunsOnLlvmpipe(const SDL_RendererInfo& info) {
    if (std::strcmp(info.name, "opengl") != 0 || SDL_GL_GetCurrentContext() == nullptr) {
        return false;
    }
    // Every target is 64-bit or WebAssembly, where GL has no calling convention of its own.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr && std::strstr(reinterpret_cast<const char*>(name), "llvmpipe");
}

}  // namespace

namespace sdlkit {

const RendererCaps& Caps() { return caps; }

void TakeRenderer(SDL_Renderer* renderer, SDL_Surface* frame) {
    // Held before anything is asked of it: the blend-mode probe hands the batch to it.
    heldRenderer = renderer;
    softFrame = frame;
    caps = RendererCaps{};
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr) {
        SDL_strlcpy(caps.name, info.name, sizeof caps.name);
    }
    caps.software = frame != nullptr;
    caps.premultipliedAlpha = TakesPremultipliedAlpha(renderer);
    // SDL's software renderer truncates corners to whole pixels; every other takes
    // them as given.
    caps.snapsVertices = caps.software;
    SDL_version linked{};
    SDL_GetVersion(&linked);
    caps.softBlitter =
        caps.software && SameVersion(linked, kBlitterTestedOn) && !BlitterSwitchedOff();
    // Only the blitter reads a page's pixels back; elsewhere they would be 4 bytes a
    // texel kept for nothing.
    caps.keepsPagePixels = caps.softBlitter;
    // The software renderer's upright copies were weighed against their pieces with
    // the same figure, and its pictures are made with it.
    if (caps.software || RunsOnLlvmpipe(info)) caps.trianglePixels = kLlvmpipeTrianglePixels;
}

void DropRenderer() {
    caps = RendererCaps{};
    heldRenderer = nullptr;
    softFrame = nullptr;
}

SDL_Renderer* HeldRenderer() { return heldRenderer; }

SDL_Surface* SoftFrame() { return softFrame; }

SDL_BlendMode PremultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace sdlkit
