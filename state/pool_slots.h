// The two operations every object pool is built from. Which slot a spawn takes and
// the order in which a pass visits slots are part of the game's determinism (they
// decide draw order and which spawn a full pool drops), so every pool goes through
// these two and a faster version of either must keep exactly this behaviour.
#pragma once

#include <cstdint>

// The lowest slot whose kind is 0, scanning from slot 0, or -1 when every slot is
// taken (the caller then drops its spawn without notice).
inline int FindFreeSlot(const std::int32_t* kinds, int capacity) {
    for (int slot = 0; slot < capacity; ++slot)
        if (kinds[slot] == 0) return slot;
    return -1;
}

// One pass over a pool, slots in ascending order: a live slot goes through step
// (which may free it, or free later slots), and every slot that is free after that
// goes through zero, so the pool ends the pass with all its free slots clean.
template <typename Step, typename Zero>
void RunPoolPass(const std::int32_t* kinds, int capacity, Step step, Zero zero) {
    for (int slot = 0; slot < capacity; ++slot) {
        if (kinds[slot] != 0) step(slot);
        if (kinds[slot] == 0) zero(slot);
    }
}
