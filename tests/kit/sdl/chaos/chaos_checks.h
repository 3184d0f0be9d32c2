// What the chaos run checks of the SDL backend after every pass: keys, the full
// screen switch, the picture in the window, and the process's memory. The game's
// own invariants are the soak's (tools/sim/sim_soak.h).
#pragma once

#include <SDL.h>

#include <string>

#include "state/scene.h"

// A few pixels of each scene's picture that nothing else drawn in that scene
// covers, in the game's 640x480 frame, with the colour they must show.
struct PictureSample {
    int x, y;
    Uint8 r, g, b;
};
constexpr int kMaxSamples = 12;
struct SceneSamples {
    PictureSample samples[kMaxSamples];
    int count = 0;
};
struct ReadBack {
    SceneSamples scenes[Result + 1];  // by SceneId
};

// Reads the game's pictures from img/, as the game does; false with a message when
// one is missing or has too few plain patches to sample.
bool LoadReadBack(ReadBack& readBack, std::string& error);

// Every game key reads held exactly while the storm holds it. Keys in mayBeHeld may
// also read held when released; with strict off (a real desktop, whose keyboard
// and focus the storm only asks for) a held key may read released.
bool CheckKeys(unsigned stormHeld, unsigned mayBeHeld, bool strict, std::string& error);

// The window's picture as last presented: its place follows the rules for the
// window's size (4:3, centred, a whole multiple or filling one side), the bars
// around it are black, and, once the frame is at least half size, the samples
// of the scene that drew it show. Only where the renderer draws into a window
// surface that can be read (the software renderer); checked says whether it was.
// drawnScene is Exit when the pass switched scenes and the picture is uncertain.
bool CheckPicture(SDL_Window* window, SDL_Renderer* renderer, const ReadBack& readBack,
                  SceneId drawnScene, bool& checked, std::string& error);

struct MemoryFigures {
    long long inUse = 0;  // bytes the allocator has handed out and not had back
    long long resident = 0;
};
MemoryFigures MeasureMemory();
