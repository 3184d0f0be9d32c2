// The one way the stage scripts say when a rule fires, keyed on a frame counter
// (the stage clock for waves, the boss timer for patterns): a wave is then one line,
// or one row of a table of waves.
#pragma once

// A rule's frames: every period frames, on the frames with f % period == phase,
// from `from` to `to`, both ends included.
struct Frames {
    int period;
    int phase;
    int from;
    int to;
};

constexpr Frames Every(int period, int phase, int from, int to) {
    return {period, phase, from, to};
}
constexpr Frames At(int f) { return {1, 0, f, f}; }

// from <= f <= to: both ends belong to the stretch.
constexpr bool Within(int f, int from, int to) { return from <= f && f <= to; }

// Whether frame f is one of the rule's.
constexpr bool Due(const Frames& when, int f) {
    return f % when.period == when.phase && Within(f, when.from, when.to);
}
