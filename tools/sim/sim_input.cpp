/*
 * Turns a script file or the autopilot's rules into a mask of held keys for one pass, then puts
 * that mask on the headless kit. A script is loaded once into a list ordered by frame, and the
 * lookup for a pass relies on that order. The autopilot stores nothing between passes: its keys
 * follow from the current scene, the game state and the frame number alone.
 */
#include "tools/sim/sim_input.h"

#include <fstream>
#include <sstream>

#include "platform/headless.h"
#include "platform/kit.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "tools/sim/sim_soak.h"

namespace {

// Menus act on presses, so the autopilot lets go every other pass.
unsigned Tap(unsigned keys, long long frame) { return frame % 2 == 0 ? keys : 0u; }

unsigned PlayKeys(const GameState& state, long long frame) {
    unsigned keys = kZBit;
    // Sweep across the field and back every four seconds, drifting up and down more
    // slowly, so the craft meets enemies and pickups everywhere.
    keys |= (frame / 120) % 2 == 0 ? kRightBit : kLeftBit;
    // Height repeats every 360 frames: up during 90 to 179 of each cycle, down during 270 to 359,
    // level in between.
    if ((frame / 90) % 4 == 1) keys |= kUpBit;
    if ((frame / 90) % 4 == 3) keys |= kDownBit;
    if (frame % 300 < 60) keys |= kShiftBit;
    if (state.energy >= 100.0) keys |= kXBit;
    return keys;
}

}  // namespace

// Changes read before a bad line stay in script, so a caller must not use it after false.
bool LoadInputScript(const std::string& path, std::vector<ScriptChange>& script,
                     std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int lineNumber = 0;
    long long lastFrame = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        char* end = nullptr;
        const long long frame = std::strtoll(word.c_str(), &end, 10);
        // lastFrame starts at 0, so the first change must name frame 1 or later, and a repeated
        // frame is refused. A word like 12x stops strtoll at the x and fails here too.
        if (*end != '\0' || frame <= lastFrame) {
            error = path + ":" + std::to_string(lineNumber) + ": expected a frame above " +
                    std::to_string(lastFrame);
            return false;
        }
        unsigned keys = 0;
        while (words >> word) {
            unsigned bit = 0;
            for (int k = 0; k < kGameKeyCount; ++k)
                if (word == kGameKeys[k].name) bit = 1u << k;
            if (bit == 0) {
                error = path + ":" + std::to_string(lineNumber) + ": unknown key " + word;
                return false;
            }
            keys |= bit;
        }
        // A frame with no keys stores mask 0, which releases everything. "8 Z LEFT" stores bit 4
        // and bit 2, mask 20.
        script.push_back({frame, keys});
        lastFrame = frame;
    }
    return true;
}

// With changes at frames 6 and 8, frame 7 gets the keys of 6; before the first change nothing is
// held.
unsigned ScriptKeysAt(const std::vector<ScriptChange>& script, long long frame) {
    unsigned keys = 0;
    for (const ScriptChange& change : script) {
        if (change.frame > frame) break;
        keys = change.keys;
    }
    return keys;
}

unsigned AutopilotKeys(const GameState& state, int playerType, long long frame) {
    switch (currentScene) {
        case Title:
            return Tap(kZBit, frame);
        case TypeSelect:
            // Taps Down until the cursor stands on the wanted type, then taps Z.
            return Tap(state.menuCursor == playerType ? kZBit : kDownBit, frame);
        case Play:
            return PlayKeys(state, frame);
        case Pause:
            return Tap(kZBit, frame);
        case Result:
            return kZBit;
        default:
            return 0;
    }
}

// Sets every key, pressed or not, so a key missing from the mask is released.
void ApplyKeys(unsigned keys) {
    for (int k = 0; k < kGameKeyCount; ++k) headless::SetKey(kGameKeys[k].code, (keys >> k) & 1u);
}
