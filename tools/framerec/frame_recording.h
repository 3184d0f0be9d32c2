// Recorded frames: every kit draw of a few passes of real play, written by
// quivaline-framerec on the headless kit and replayed through the SDL kit by the
// draw benchmark and the SDL backend's picture test. Pictures are named by their
// index in the game's image table, since each kit hands out its own handles.
//
// One draw a line, numbers as C hex floats so they come back bit for bit:
//   frame <n>
//   I <image> <x> <y> <scale> <angle>
//   B|A <x1> <y1> <x2> <y2> <0xRRGGBB> <fill>     (DrawBox, DrawBoxAA)
//   T <x> <y> <0xRRGGBB> <text to the end of the line>
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit.h"

// In the order play reaches them; quivaline-framerec writes <name>.frames for each.
constexpr const char* kRecordedScenarios[] = {"Stage1BossSheets", "Stage2TimeoutBarrage",
                                              "Stage3DoubleRings"};
constexpr int kRecordedScenarioCount =
    int(sizeof kRecordedScenarios / sizeof kRecordedScenarios[0]);

void WriteImageDraw(FILE* out, int image, double x, double y, double scale, double angle);
void WriteBoxDraw(FILE* out, bool antialiased, double x1, double y1, double x2, double y2,
                  unsigned color, bool fill);
void WriteTextDraw(FILE* out, int x, int y, unsigned color, const char* text);

// One draw call as the replay makes it: a run of sprites at scale 1 (what the bullet
// pass hands over, and any other neighbouring scale-1 pictures, which the kit draws
// alike), a scaled picture, a box or a text.
struct ReplayDraw {
    char kind;  // 'R' run, 'I' scaled picture, 'B' box, 'A' antialiased box, 'T' text
    int first = 0, count = 0;  // run: its sprites in RecordedFrame::sprites
    double x = 0, y = 0, x2 = 0, y2 = 0, scale = 1, angle = 0;
    int image = -1;
    unsigned color = 0;
    bool fill = false;
    std::string text;
};

struct RecordedFrame {
    std::vector<ReplayDraw> draws;
    // Sprite handles are image indices until ResolveHandles.
    std::vector<RotaSprite> sprites;
    int pictures = 0;  // image draws, runs counted sprite by sprite
};

// Reads a file written by quivaline-framerec; false with a message on error.
bool ReadRecording(const std::string& path, std::vector<RecordedFrame>& frames, std::string& error);
// Turns image indices into the handles of the kit at hand (handles[index]).
void ResolveHandles(std::vector<RecordedFrame>& frames, const int* handles);
// Makes the frame's draws through the kit, in order; allocates nothing.
void ReplayFrame(const RecordedFrame& frame, const int* handles);
