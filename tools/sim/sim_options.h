// Command line of the headless simulator.
#pragma once

#include <cstdint>
#include <string>

struct SimOptions {
    std::uint32_t seed = 1;
    int playerType = 1;
    long long frames = 10000;
    std::string scriptPath;  // empty: the autopilot plays
    bool invulnerable = false;
    long long digestEvery = 0;  // 0: only the final digest
    bool soak = false;  // random keys everywhere, invariants checked every pass
    bool help = false;
};

// Fills options from argv; on a bad argument returns false with a message in error.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error);

extern const char* const kSimHelp;
