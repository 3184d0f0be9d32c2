/*
 * Holds the help text and turns the command line into a SimOptions. The arguments are walked once
 * from left to right, so a repeated option overrides the earlier one. An option that takes a value
 * looks at the next argument and steps over it once it is accepted. A bad number makes its branch
 * fail to match, and the argument then falls through to the general error at the end of the chain.
 */
#include "tools/sim/sim_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

// The extern declaration in the header gives this const external linkage; without it the name
// would be private to this file and sim_main.cpp would not link.
const char* const kSimHelp =
    R"(quivaline-sim: plays Quivaline without a window and prints digests of the game state.

Usage: quivaline-sim [options]

  --seed N          seed of the game's random stream (default 1)
  --type A|B|C|D    craft type the autopilot chooses (default A); also 1..4
  --frames N        passes of the scene loop to run (default 10000)
  --script FILE     play the keys of FILE instead of the autopilot
  --autopilot       let the built-in autopilot play (the default)
  --invulnerable    keep the craft from being hit, so a run reaches the end
  --digest-every K  print a digest every K frames, as well as at the end
  --soak            random keys in every scene (menus, play, pause, game over,
                    result, new games of every type) instead of the autopilot;
                    checks the game's invariants after every pass, stops at the
                    first one broken with exit code 1, and at the end prints what
                    was covered, failing with exit code 1 unless all four craft
                    types were played and a result screen and a pause were seen
  --help            this text

Output: one line per digest,
  frame <n> digest <16 hex digits> scene <scene> stage <stage> score <score>
and the same for the last frame. Equal seeds and inputs give equal digests.

Input script: plain text, one line per change of the held keys,
  <frame> [key ...]
meaning that from that frame (1 is the first pass) on exactly these keys are held,
until a later line. Keys: UP DOWN LEFT RIGHT Z X SHIFT ESC. A line that starts with
'#' is a comment; blank lines are ignored. Lines must come in increasing frame order.
Example:
  # start a game of type B, then fire and drift left
  1 Z
  3
  4 DOWN
  5
  6 Z
  8 Z LEFT
)";

namespace {

// Accepts a whole decimal number from low to high, both included. On failure out keeps its old
// value. A null text, which is what an option at the end of the line passes, counts as a failure.
bool ParseNumber(const char* text, long long low, long long high, long long& out) {
    if (text == nullptr || *text == '\0') return false;
    // strtoll sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // The test of *end catches trailing text such as 12x, and also text without digits, where end
    // stays at the start.
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

}  // namespace

// Options set before a bad argument keep their new values even though the result is false.
bool ParseSimOptions(int argc, char** argv, SimOptions& options, std::string& error) {
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        const char* value = k + 1 < argc ? argv[k + 1] : nullptr;
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument later on the line still gives an
            // error instead of the help text.
            options.help = true;
        } else if (arg == "--soak") {
            options.soak = true;
        } else if (arg == "--invulnerable") {
            options.invulnerable = true;
        } else if (arg == "--autopilot") {
            // Undoes an earlier --script, so whichever of the two comes last decides.
            options.scriptPath.clear();
        } else if (arg == "--seed" && ParseNumber(value, 0, 4294967295ll, number)) {
            // The upper limit above is the largest 32-bit value, so this cast loses nothing.
            options.seed = std::uint32_t(number);
            ++k;
        } else if (arg == "--frames" && ParseNumber(value, 0, 1ll << 40, number)) {
            options.frames = number;
            ++k;
        } else if (arg == "--digest-every" && ParseNumber(value, 0, 1ll << 40, number)) {
            options.digestEvery = number;
            ++k;
        } else if (arg == "--script" && value != nullptr) {
            // The next argument is taken as it is, even if it begins with dashes.
            options.scriptPath = value;
            ++k;
        } else if (arg == "--type" && value != nullptr) {
            const std::string type = value;
            if (type.size() == 1 && type[0] >= 'A' && type[0] <= 'D') {
                // Letters and digits give the same 1-based type: C becomes 'C' - 'A' + 1 = 3, as
                // does the digit 3.
                options.playerType = type[0] - 'A' + 1;
            } else if (type.size() == 1 && type[0] >= '1' && type[0] <= '4') {
                options.playerType = type[0] - '0';
            } else {
                error = "--type takes A, B, C or D";
                return false;
            }
            ++k;
        } else {
            error = "bad or incomplete argument: " + arg;
            return false;
        }
    }
    return true;
}
