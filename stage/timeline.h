// Frame tests for the stage timelines, so that each rule of a script is one line
// keyed on the stage clock.
#pragma once

// from <= f <= to: both ends belong to the stretch.
constexpr bool Within(int f, int from, int to) { return from <= f && f <= to; }

// Every period frames, on frames with f % period == phase, from from to to.
constexpr bool Every(int f, int period, int phase, int from, int to) {
    return f % period == phase && Within(f, from, to);
}
