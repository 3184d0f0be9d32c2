// The game's keys as CheckHitKey reads them, for the tests of what holds them
// (pads, the page's touch controls).
#pragma once

#include <vector>

#include "platform/kit.h"

constexpr int kGameKeys[] = {KEY_INPUT_UP, KEY_INPUT_DOWN, KEY_INPUT_LEFT,   KEY_INPUT_RIGHT,
                             KEY_INPUT_Z,  KEY_INPUT_X,    KEY_INPUT_LSHIFT, KEY_INPUT_ESCAPE};

// Every game key that CheckHitKey reports held, in the order above.
inline std::vector<int> HeldKeys() {
    std::vector<int> held;
    for (int key : kGameKeys)
        if (CheckHitKey(key) == 1) held.push_back(key);
    return held;
}
