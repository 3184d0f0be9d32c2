#include "stage/stage.h"

#include <cstdint>

#include "stage/boss.h"
#include "stage/decorations.h"
#include "stage/stage_scripts.h"
#include "state/game_state.h"

namespace {

using StageScript = bool (*)(GameState&);

// The scripted stages, indexed by stage number. Each returns true once its boss
// has arrived (from the frame after the arrival on), when UpdateBoss must follow.
constexpr StageScript kStageScripts[] = {nullptr, RunStage1Script, RunStage2Script,
                                         RunStage3Script};
constexpr int kScriptedStages = 3;

// A stage no game reaches (nothing moves stage past 4): it would award the perfect
// flag to a strong run and end any other by moving on to stage 7.
constexpr int kPerfectCheckStage = 6;
constexpr std::uint64_t kPerfectScore = 120000000;
constexpr int kPerfectMaxMisses = 40;

void RunPerfectCheck(GameState& state) {
    if (state.score > kPerfectScore || state.missCount <= kPerfectMaxMisses)
        state.perfectFlag = 1;
    else if (state.perfectFlag != 1)
        state.stage = 7;
}

}  // namespace

void UpdateStage(GameState& state) {
    // Raised first, so the first frame of every stage is 1 and no rule fires at 0.
    state.stageFrame += 1;
    UpdateDecorations(state);
    // Only stages 1 to 4 have decoration rows; the scripts' own rules come after them,
    // and stage 4, the endless last stage, has nothing else.
    RunDecorationRules(state);
    if (state.stage >= 1 && state.stage <= kScriptedStages) {
        if (kStageScripts[state.stage](state)) UpdateBoss(state);
    } else if (state.stage == kPerfectCheckStage) {
        RunPerfectCheck(state);
    }
}
