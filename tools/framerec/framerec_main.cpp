// quivaline-framerec <out-folder> [frames]: plays the real scene loop on the headless
// kit with the simulator's autopilot, the craft kept invulnerable and the seed fixed,
// and writes the draws of `frames` consecutive passes (default 4) of each heavy
// stretch of play to <out-folder>/<scenario>.frames.
// quivaline-framerec --store <out-folder>: the same play, one pass at each of the
// moments of the README's screenshots (kStoreMoments), to <out-folder>/<moment>.frames
// for quivaline-frameshot to draw.
// Run it from a folder whose img/ holds the game's art: the headless kit logs only
// draws of pictures it loaded.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/session.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "tools/framerec/frame_recording.h"
#include "tools/sim/sim_input.h"

namespace {

constexpr unsigned kSeed = 1;
constexpr int kPlayerType = 3;
constexpr long long kFrameLimit = 60000;

// The image index of a kit handle, or -1: handles differ between kits, indices do not.
int ImageOf(const GameState& state, int handle) {
    for (int i = 0; i < img::kCount; ++i)
        if (state.images[i] == handle) return i;
    return -1;
}

// The stretches recorded, in the order of kRecordedScenarios, each from the first
// pass after which this holds.
bool ScenarioReached(const GameState& s, int scenario) {
    switch (scenario) {
        // The stage 1 boss's fourth pattern, its two sheets filling the field.
        case 0:
            return s.stage == 1 && s.bossHp > 0 && s.bossTimer >= 1100;
        // Stage 2's timeout: twelve rows of rain a frame over the boss's cycle.
        case 1:
            return s.stage == 2 && s.bossTimer >= 8050;
        // The stage 3 boss's double rings every 40 frames, with the rain.
        case 2:
            return s.stage == 3 && s.stageFrame >= 5450;
        default:
            return false;
    }
}

// The screenshots of the README's store page, in the order play reaches them,
// each from the first pass after its stage's clock (stageFrame) or its living
// boss's timer (bossTimer) reaches `from`. Chosen by eye, each on a pass where the
// sweeping autopilot has the craft in view and clear of the boss.
struct StoreMoment {
    const char* name;
    int stage;
    bool boss;
    int from;
};
constexpr StoreMoment kStoreMoments[] = {
    // Stage 1's waves: rings of enemies and their bullets over the whole field.
    {"stage-1", 1, false, 1500},
    // The stage 1 boss's first pattern: its fans and rings, before the sheets.
    {"boss-1", 1, true, 900},
    // Stage 2's waves: a lattice of enemies and their bullets.
    {"stage-2", 2, false, 2000},
    // The stage 2 boss on its climb-and-dive cycle, its rings spreading down the field.
    {"boss-2", 2, true, 900},
    // Stage 3's waves: the enemy types met only there, firing every way.
    {"stage-3", 3, false, 2000},
    // The stage 3 boss risen, sweeping its curved streams through the rain.
    {"boss-3", 3, true, 600},
    // The endless stage: the craft alone over the rising backdrop.
    {"stage-4", 4, false, 1200},
};
constexpr int kStoreMomentCount = int(sizeof kStoreMoments / sizeof kStoreMoments[0]);

bool StoreMomentReached(const GameState& s, int moment) {
    const StoreMoment& m = kStoreMoments[moment];
    if (s.stage != m.stage) return false;
    return m.boss ? s.bossHp > 0 && s.bossTimer >= m.from : s.stageFrame >= m.from;
}

// What one run records: the moments' file names, when each is reached, how many
// passes of each, and whether the craft holds fire through the stage 2 boss.
struct Recording {
    const char* (*name)(int);
    int count;
    bool (*reached)(const GameState&, int);
    int framesEach;
    bool holdFireOnStage2Boss;
};

bool WriteFrames(const GameState& state, FILE* out, int frame) {
    std::fprintf(out, "frame %d\n", frame);
    for (const headless::DrawCall& call : headless::DrawLog()) {
        switch (call.kind) {
            case headless::DrawKind::Image:
                WriteImageDraw(out, ImageOf(state, call.handle), call.x, call.y, call.scale,
                               call.angle);
                break;
            case headless::DrawKind::Box:
            case headless::DrawKind::BoxAA:
                WriteBoxDraw(out, call.kind == headless::DrawKind::BoxAA, call.x, call.y, call.x2,
                             call.y2, call.color, call.fill);
                break;
            case headless::DrawKind::Text:
                WriteTextDraw(out, int(call.x), int(call.y), call.color, call.text.c_str());
                break;
        }
    }
    return std::ferror(out) == 0;
}

// Plays from the title until every moment of `rec` is written; 0, or 1 on a failed
// write or a moment the autopilot never reached.
int Record(const std::string& folder, const Recording& rec) {
    headless::Reset(kSeed);
    Session game;
    if (!StartSession(game)) {
        std::fprintf(stderr, "quivaline-framerec: the game did not start\n");
        return 1;
    }
    GameState* state = game.state;
    int status = 0;

    int scenario = 0;
    int recorded = 0;
    FILE* out = nullptr;
    long long frame = 0;
    while (scenario < rec.count && frame < kFrameLimit) {
        ++frame;
        ApplyKeys(AutopilotKeys(*state, kPlayerType, frame));
        // Every craft brings the stage 2 boss down long before its timeout; holding
        // fire through that fight lets the timeout come.
        if (rec.holdFireOnStage2Boss && currentScene == Play && state->stage == 2 &&
            state->bossTimer > 0) {
            headless::SetKey(KEY_INPUT_Z, false);
            headless::SetKey(KEY_INPUT_X, false);
        }
        if (currentScene == Play) state->invincible = 2;
        const bool recording = out != nullptr;
        headless::SetRecordDraws(recording);
        headless::ClearDrawLog();
        if (!RunPass(game)) break;
        if (recording) {
            if (!WriteFrames(*state, out, recorded)) status = 1;
            if (++recorded == rec.framesEach) {
                if (std::fclose(out) != 0) status = 1;
                out = nullptr;
                recorded = 0;
                ++scenario;
            }
        } else if (currentScene == Play && rec.reached(*state, scenario)) {
            const std::string path = folder + "/" + rec.name(scenario) + ".frames";
            out = std::fopen(path.c_str(), "w");
            if (out == nullptr) {
                std::perror(path.c_str());
                status = 1;
                break;
            }
        }
    }
    if (out != nullptr) std::fclose(out);
    if (status == 0 && scenario < rec.count) {
        std::fprintf(stderr, "quivaline-framerec: the autopilot never reached %s\n",
                     rec.name(scenario));
        status = 1;
    }
    EndSession(game);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // The screenshots keep the craft firing all through, its shots part of the picture.
    if (argc == 3 && std::string(argv[1]) == "--store")
        return Record(argv[2], Recording{[](int i) { return kStoreMoments[i].name; },
                                         kStoreMomentCount, StoreMomentReached, 1, false});
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr,
                     "usage: quivaline-framerec <out-folder> [frames]\n"
                     "       quivaline-framerec --store <out-folder>\n");
        return 2;
    }
    const int framesEach = argc == 3 ? std::atoi(argv[2]) : 4;
    if (framesEach < 1) {
        std::fprintf(stderr, "quivaline-framerec: frames must be at least 1\n");
        return 2;
    }
    return Record(argv[1], Recording{[](int i) { return kRecordedScenarios[i]; },
                                     kRecordedScenarioCount, ScenarioReached, framesEach, true});
}
