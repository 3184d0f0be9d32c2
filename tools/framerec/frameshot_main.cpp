// quivaline-frameshot <in.frames> <out.ppm>: draws the first frame of a recording
// made by quivaline-framerec through the real SDL kit, on SDL's dummy video driver
// and its software renderer (as the SDL backend's picture test does, so no display
// is needed), and writes the 640x480 picture as a binary PPM for scripts/screenshots
// to compress. Run it from a folder whose img/ holds the game's art; the font is the
// one the kit finds for the game.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/image_table.h"
#include "platform/kit.h"
#include "platform/sdl/render/batch.h"
#include "platform/sdl/testing.h"
#include "state/image_ids.h"
#include "tools/framerec/frame_recording.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

bool WritePpm(const std::string& path, const std::vector<std::uint32_t>& argb) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", kWidth, kHeight);
    std::vector<unsigned char> rgb;
    rgb.reserve(argb.size() * 3);
    for (std::uint32_t p : argb) {
        rgb.push_back(static_cast<unsigned char>(p >> 16));
        rgb.push_back(static_cast<unsigned char>(p >> 8));
        rgb.push_back(static_cast<unsigned char>(p));
    }
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
    return std::fclose(out) == 0 && written;
}

// The picture once every draw of the frame is made, as 0xAARRGGBB; empty on failure.
std::vector<std::uint32_t> DrawFrame(const RecordedFrame& frame, const int* handles) {
    ClearDrawScreen(nullptr);
    ReplayFrame(frame, handles);
    sdlkit::FlushBatch();
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    if (SDL_RenderReadPixels(sdlkit::MainRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                             pixels.data(), kWidth * 4) != 0) {
        std::fprintf(stderr, "quivaline-frameshot: %s\n", SDL_GetError());
        pixels.clear();
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quivaline-frameshot <in.frames> <out.ppm>\n");
        return 2;
    }
    std::vector<RecordedFrame> frames;
    std::string error;
    if (!ReadRecording(argv[1], frames, error)) {
        std::fprintf(stderr, "quivaline-frameshot: %s\n", error.c_str());
        return 1;
    }
    // No display: the dummy driver's window exists only in memory and its renderer
    // is SDL's software one, the same pixels on every machine with this SDL.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SetOutApplicationLogValidFlag(FALSE);
    SetMainWindowText("Quivaline");
    ChangeWindowMode(TRUE);
    if (DxLib_Init() == -1) {
        std::fprintf(stderr, "quivaline-frameshot: %s\n", DxLib_LastError());
        return 1;
    }
    // As OpenGameWindow sets it: sprites at fractional places and angles sample bilinear.
    SetDrawScreen(DX_SCREEN_BACK);
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    int status = 0;
    int handles[img::kCount];
    for (int i = 0; i < img::kCount; ++i) {
        handles[i] = LoadGraph(GameImagePath(i));
        if (handles[i] == -1) {
            std::fprintf(stderr,
                         "quivaline-frameshot: cannot load %s (run from the folder "
                         "whose img/ holds the game's art)\n",
                         GameImagePath(i));
            status = 1;
            break;
        }
    }
    if (status == 0) {
        ResolveHandles(frames, handles);
        const std::vector<std::uint32_t> pixels = DrawFrame(frames[0], handles);
        if (pixels.empty()) {
            status = 1;
        } else if (!WritePpm(argv[2], pixels)) {
            std::perror(argv[2]);
            status = 1;
        }
    }
    DxLib_End();
    return status;
}
