// The boss shared by the three stage scripts: its arrival, motion, drawing, phase
// change and the clear sequence that ends the stage.
#pragma once

struct GameState;

// When and where a stage's boss appears. It enters heading down at 1 pixel a frame
// for entryFrames frames; a boss that rises from below instead appears in a burst
// and glides up to riseToY over those frames.
struct BossEntry {
    int arrival;      // stage frame on which the boss appears
    int entryFrames;  // its entry move stops this many frames after the arrival
    double x;
    double y;
    int hp;
    bool rises;
    double riseToY;  // only for a boss that rises
};

// The boss's part of a stage script, run every frame after the waves: before the
// arrival frame nothing; on it the boss appears; after it, the entry move stops on
// the entry-stop frame. Returns true after the arrival frame, never on it: then the
// script runs its boss patterns and UpdateBoss runs this frame.
bool AdvanceBossEntry(GameState& state, const BossEntry& entry);

// Last step of UpdateStage in stages 1 to 3, every frame after the arrival frame:
// moves and draws the living boss, or runs one step of the clear sequence.
void UpdateBoss(GameState& state);

// Sets the boss on a straight glide that reaches (tx, ty) after n moves. It does
// not stop there: the script stops it.
void GlideBossTo(GameState& state, double tx, double ty, int n);

// The arrival, on the stage's arrival frame: timer and phase 0, position, full hit
// points (also the bar's scale) and the entry motion (radians).
void PlaceBoss(GameState& state, double x, double y, int hp, double speed, double angle);

// Entry stop and end of a glide.
void StopBoss(GameState& state);

// The common part of a phase change: a burst at the boss, every enemy bullet
// freed, the timer restarted and the phase raised. A glide, where the stage has
// one, is the script's own call.
void ChangeBossPhase(GameState& state);

// Direction from the boss's centre to the craft, taken when a pattern fires.
double BossAim(const GameState& state);
