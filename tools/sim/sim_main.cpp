// quivaline-sim: the real scene loop on the headless kit, as fast as the machine
// runs it, printing digests of the game state. See kSimHelp for the options.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "app/session.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "state/state_digest.h"
#include "tools/sim/sim_input.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_soak.h"

namespace {

// The digest is padded to 16 hex digits, so the output of two runs can be compared line by line.
void PrintDigest(const GameState& state, long long frame) {
    std::printf("frame %lld digest %016" PRIx64 " scene %d stage %d score %llu\n", frame,
                DigestGameState(state), int(currentScene), state.stage,
                static_cast<unsigned long long>(state.score));
}

}  // namespace

// Exit code 2 means bad options or an unreadable script, 1 a game that did not start or a failed
// soak, 0 anything else.
int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quivaline-sim: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(kSimHelp, stdout);
        return 0;
    }
    std::vector<ScriptChange> script;
    if (!options.scriptPath.empty() && !LoadInputScript(options.scriptPath, script, error)) {
        std::fprintf(stderr, "quivaline-sim: %s\n", error.c_str());
        return 2;
    }

    // The seed has to be in place before the session starts, so that whatever the start draws
    // already depends on it.
    headless::Reset(options.seed);
    headless::SetRecordDraws(false);
    Session game;
    if (!StartSession(game)) {
        std::fprintf(stderr, "quivaline-sim: the game did not start\n");
        return 1;
    }
    GameState* state = game.state;

    // Large: a checked array per pool slot.
    SoakRun* soak = options.soak ? new SoakRun() : nullptr;
    // Derived from the seed, so a failing soak can be repeated with the same --seed, yet the
    // generator does not start from the plain seed the game was given.
    if (soak) soak->rng = options.seed ^ 0x5EED5EED5EED5EEDull;
    int status = 0;

    long long frame = 0;
    // frame counts finished passes, while next is the 1-based number of the pass about to run,
    // which is what the key sources expect.
    while (frame < options.frames) {
        const long long next = frame + 1;
        unsigned keys = 0;
        // Soak takes precedence over a script, and a script over the autopilot.
        if (soak)
            keys = SoakKeys(*state, *soak);
        else if (!options.scriptPath.empty())
            keys = ScriptKeysAt(script, next);
        else
            keys = AutopilotKeys(*state, options.playerType, next);
        ApplyKeys(keys);
        // Held above zero before every pass, so no hit ever lands; the game itself
        // still counts it down each frame.
        if (options.invulnerable && currentScene == Play) state->invincible = 2;
        // RunPass may change currentScene, and the soak counts its games, result screens and
        // pauses by comparing the scene before a pass with the one after.
        const SceneId sceneBefore = currentScene;
        if (!RunPass(game)) break;
        // Advanced before the check, so an error message names the pass that broke the invariant.
        // A pass that returns false is not counted.
        frame = next;
        if (soak && !CheckInvariants(*state, sceneBefore, *soak, error)) {
            std::fprintf(stderr, "quivaline-sim: frame %lld: %s\n", frame, error.c_str());
            status = 1;
            break;
        }
        // The last frame is left to the print after the loop: with 100 frames and a digest every
        // 50, frame 50 is printed here and frame 100 below.
        if (options.digestEvery > 0 && frame % options.digestEvery == 0 && frame < options.frames)
            PrintDigest(*state, frame);
    }
    PrintDigest(*state, frame);
    if (soak && status == 0) {
        std::printf(
            "soak: %lld frames, %lld in play, %lld games, types played %s%s%s%s, "
            "%lld result screens, %lld pauses\n",
            frame, soak->playFrames, soak->gamesStarted, soak->typesPlayed & 2 ? "A" : "",
            soak->typesPlayed & 4 ? "B" : "", soak->typesPlayed & 8 ? "C" : "",
            soak->typesPlayed & 16 ? "D" : "", soak->resultScreens, soak->pauses);
        // typesPlayed has bit t set for craft type t, so all of types 1 to 4 give 2 + 4 + 8 + 16 =
        // 30.
        if (soak->typesPlayed != 30 || soak->resultScreens == 0 || soak->pauses == 0) {
            std::fprintf(stderr, "quivaline-sim: the soak did not reach every scene\n");
            status = 1;
        }
    }
    delete soak;

    EndSession(game);
    return status;
}
