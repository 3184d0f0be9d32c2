// The simulator's soak mode: random keys in every scene, and the game's invariants
// checked after every pass.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/kit.h"
#include "state/scene.h"

struct GameState;

// splitmix64: the stream a soak or a storm draws from, apart from the game's own,
// so their choices never shift what the game rolls.
inline std::uint64_t NextSoakRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// What the soak carries from pass to pass: its own key generator (never the
// game's stream) and what the last checks saw.
struct SoakRun {
    std::uint64_t rng = 0;
    unsigned held = 0;
    int runLeft = 0;
    // For each free slot that still held values at the end of the last pass, a hash
    // of those values (0 for a zeroed or live slot), by pool.
    std::uint64_t staleBullet[65536];
    std::uint64_t staleOther[5][1024];
    bool lastPassRanPlay = false;
    long long playFrames = 0;
    long long gamesStarted = 0;
    long long resultScreens = 0;
    long long pauses = 0;
    int typesPlayed = 0;  // bit per craft type
};

// The eight keys the game reads. Every key mask of the simulator, the soak and the
// chaos run holds kGameKeys[i] in bit i; the names are the words of the
// simulator's input scripts.
struct GameKey {
    const char* name;
    int code;
};
inline constexpr GameKey kGameKeys[] = {
    {"UP", KEY_INPUT_UP},        {"DOWN", KEY_INPUT_DOWN},  {"LEFT", KEY_INPUT_LEFT},
    {"RIGHT", KEY_INPUT_RIGHT},  {"Z", KEY_INPUT_Z},        {"X", KEY_INPUT_X},
    {"SHIFT", KEY_INPUT_LSHIFT}, {"ESC", KEY_INPUT_ESCAPE},
};
inline constexpr int kGameKeyCount = int(std::size(kGameKeys));

constexpr unsigned GameKeyBit(int code) {
    for (int k = 0; k < kGameKeyCount; ++k)
        if (kGameKeys[k].code == code) return 1u << k;
    return 0;
}
inline constexpr unsigned kUpBit = GameKeyBit(KEY_INPUT_UP), kDownBit = GameKeyBit(KEY_INPUT_DOWN),
                          kLeftBit = GameKeyBit(KEY_INPUT_LEFT),
                          kRightBit = GameKeyBit(KEY_INPUT_RIGHT), kZBit = GameKeyBit(KEY_INPUT_Z),
                          kXBit = GameKeyBit(KEY_INPUT_X), kShiftBit = GameKeyBit(KEY_INPUT_LSHIFT),
                          kEscBit = GameKeyBit(KEY_INPUT_ESCAPE);

// Keys for the next pass: runs of random keys that wander through menus, play,
// pause, game over and the result screen, but never choose QUIT on the title, which
// would end the run.
unsigned SoakKeys(const GameState& state, SoakRun& run);

// Checks the invariants after a pass that started in sceneBefore; false with a
// message on the first one broken.
bool CheckInvariants(const GameState& state, SceneId sceneBefore, SoakRun& run, std::string& error);
