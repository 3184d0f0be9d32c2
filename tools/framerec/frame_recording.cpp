/*
 * Turns kit draws into text lines, reads them back and replays them. ReadRecording splits a file
 * into frames and hands the draw lines to ParseDraw, which gathers neighbouring scale-1 pictures
 * into runs over the frame's sprites. ResolveHandles has to run once before ReplayFrame, because
 * runs take their handles from the sprites, while scaled pictures look theirs up in the table
 * during replay; both need the same table.
 */
#include "tools/framerec/frame_recording.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

void WriteImageDraw(FILE* out, int image, double x, double y, double scale, double angle) {
    std::fprintf(out, "I %d %a %a %a %a\n", image, x, y, scale, angle);
}

void WriteBoxDraw(FILE* out, bool antialiased, double x1, double y1, double x2, double y2,
                  unsigned color, bool fill) {
    std::fprintf(out, "%c %a %a %a %a 0x%06x %d\n", antialiased ? 'A' : 'B', x1, y1, x2, y2, color,
                 fill ? 1 : 0);
}

void WriteTextDraw(FILE* out, int x, int y, unsigned color, const char* text) {
    std::fprintf(out, "T %d %d 0x%06x %s\n", x, y, color, text);
}

namespace {

bool ReadNumbers(std::istringstream& words, double* values, int count) {
    for (int k = 0; k < count; ++k) {
        // The word goes through strtod because stream extraction into a double does not reliably
        // accept hex floats.
        std::string word;
        if (!(words >> word)) return false;
        char* end = nullptr;
        values[k] = std::strtod(word.c_str(), &end);
        if (*end != '\0') return false;
    }
    return true;
}

bool ParseDraw(const std::string& line, RecordedFrame& frame) {
    std::istringstream words(line.substr(1));
    ReplayDraw draw;
    draw.kind = line[0];
    double v[6];
    switch (draw.kind) {
        case 'I': {
            if (!(words >> draw.image) || !ReadNumbers(words, v, 4)) return false;
            ++frame.pictures;
            if (v[2] == 1.0) {
                frame.sprites.push_back(RotaSprite{float(v[0]), float(v[1]), v[3], draw.image});
                // Only a run at the very end of draws may grow, which keeps the drawing order: two
                // scale-1 pictures, a box and a third such picture become a run with first 0 and
                // count 2, the box, and a run with first 2 and count 1.
                if (!frame.draws.empty() && frame.draws.back().kind == 'R') {
                    ++frame.draws.back().count;
                    return true;
                }
                draw.kind = 'R';
                draw.first = int(frame.sprites.size()) - 1;
                draw.count = 1;
            } else {
                draw.x = v[0], draw.y = v[1], draw.scale = v[2], draw.angle = v[3];
            }
            break;
        }
        case 'B':
        case 'A': {
            if (!ReadNumbers(words, v, 4)) return false;
            draw.x = v[0], draw.y = v[1], draw.x2 = v[2], draw.y2 = v[3];
            std::string color;
            int fill = 0;
            if (!(words >> color >> fill)) return false;
            draw.color = unsigned(std::strtoul(color.c_str(), nullptr, 16));
            draw.fill = fill != 0;
            break;
        }
        case 'T': {
            std::string color;
            int x = 0, y = 0;
            if (!(words >> x >> y >> color)) return false;
            draw.x = x, draw.y = y;
            draw.color = unsigned(std::strtoul(color.c_str(), nullptr, 16));
            // One space separates the colour from the text, which may itself begin
            // with spaces.
            const std::streamoff at = words.tellg();
            // The offset counts from after the kind letter, so it is applied to the line without
            // it. For "T 5 9 0xffffff Hi" it is 13 and the text starts at 14. If the colour ends
            // the line, tellg gives -1 and the text is empty.
            const std::string rest = line.substr(1);
            draw.text = at >= 0 && std::size_t(at) + 1 <= rest.size() ? rest.substr(at + 1) : "";
            break;
        }
        default:
            return false;
    }
    frame.draws.push_back(std::move(draw));
    return true;
}

}  // namespace

bool ReadRecording(const std::string& path, std::vector<RecordedFrame>& frames,
                   std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path + " (made by quivaline-framerec)";
        return false;
    }
    frames.clear();
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty()) continue;
        if (line.rfind("frame ", 0) == 0) {
            frames.emplace_back();
            continue;
        }
        // A draw ahead of the first frame line is an error, and testing for it first keeps back()
        // off an empty vector.
        if (frames.empty() || !ParseDraw(line, frames.back())) {
            error = path + ":" + std::to_string(lineNumber) + ": cannot read this draw";
            return false;
        }
    }
    if (frames.empty()) error = path + ": no frames";
    return !frames.empty();
}

// Overwrites each index in place, so a second call would take handles for indices.
void ResolveHandles(std::vector<RecordedFrame>& frames, const int* handles) {
    for (RecordedFrame& frame : frames)
        for (RotaSprite& sprite : frame.sprites)
            sprite.handle = sprite.handle >= 0 ? handles[sprite.handle] : -1;
}

void ReplayFrame(const RecordedFrame& frame, const int* handles) {
    for (const ReplayDraw& d : frame.draws) {
        switch (d.kind) {
            case 'R':
                // The run is stored as an index, not a pointer, because sprites may reallocate
                // while the frame is being read.
                DrawRotaGraphFRun(frame.sprites.data() + d.first, d.count);
                break;
            case 'I':
                DrawRotaGraphF(float(d.x), float(d.y), d.scale, d.angle,
                               d.image >= 0 ? handles[d.image] : -1, TRUE);
                break;
            case 'B':
                DrawBox(int(d.x), int(d.y), int(d.x2), int(d.y2), d.color, d.fill);
                break;
            case 'A':
                DrawBoxAA(float(d.x), float(d.y), float(d.x2), float(d.y2), d.color, d.fill);
                break;
            case 'T':
                // Passing the text through %s keeps percent signs in it from being read as format
                // codes.
                DrawFormatString(int(d.x), int(d.y), d.color, "%s", d.text.c_str());
                break;
        }
    }
}
