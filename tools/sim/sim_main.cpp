// quivaline-sim: the real scene loop on the headless kit, as fast as the machine
// runs it, printing digests of the game state. See kSimHelp for the options.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "app/frame_timer.h"
#include "app/scene.h"
#include "app/scene_loop.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "state/game_state.h"
#include "state/state_digest.h"
#include "tools/sim/sim_input.h"
#include "tools/sim/sim_options.h"

namespace {

void PrintDigest(const GameState& state, long long frame) {
    std::printf("frame %lld digest %016" PRIx64 " scene %d stage %d score %llu\n", frame,
                DigestGameState(state), int(currentScene), state.stage,
                static_cast<unsigned long long>(state.score));
}

}  // namespace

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

    headless::Reset(options.seed);
    headless::SetRecordDraws(false);
    SetOutApplicationLogValidFlag(FALSE);
    DxLib_Init();
    FrameTimer* timer = CreateFrameTimer();
    GameState* state = CreateGameState();

    long long frame = 0;
    while (frame < options.frames) {
        const long long next = frame + 1;
        const unsigned keys = options.scriptPath.empty()
                                  ? AutopilotKeys(*state, options.playerType, next)
                                  : ScriptKeysAt(script, next);
        ApplyKeys(keys);
        // Held above zero before every pass, so no hit ever lands; the game itself
        // still counts it down each frame.
        if (options.invulnerable && currentScene == Play) state->invincible = 2;
        if (!RunScenePass(*state, *timer)) break;
        frame = next;
        if (options.digestEvery > 0 && frame % options.digestEvery == 0 && frame < options.frames)
            PrintDigest(*state, frame);
    }
    PrintDigest(*state, frame);

    delete state;
    delete timer;
    DxLib_End();
    return 0;
}
