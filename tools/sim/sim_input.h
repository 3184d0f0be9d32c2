// Where the simulator's keys come from: a script of held keys, or the autopilot.
#pragma once

#include <string>
#include <vector>

struct GameState;

struct ScriptChange {
    long long frame;
    unsigned keys;  // bit per key of kGameKeys (tools/sim/sim_soak.h)
};

// Reads a script (format in the --help text); false with a message on error.
bool LoadInputScript(const std::string& path, std::vector<ScriptChange>& script,
                     std::string& error);

// Keys held in pass `frame` (1-based) by the script.
unsigned ScriptKeysAt(const std::vector<ScriptChange>& script, long long frame);

// Keys the autopilot holds in pass `frame`: it starts a game of playerType from the
// menus, then fires, weaves across the field, slows down now and then and spends a
// full energy store; it returns from the result screen and starts again. It reads
// the state but never the game's random stream.
unsigned AutopilotKeys(const GameState& state, int playerType, long long frame);

// Holds exactly the keys of the mask on the headless kit.
void ApplyKeys(unsigned keys);
