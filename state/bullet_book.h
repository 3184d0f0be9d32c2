// The bullet pool's bookkeeping record, held at the end of GameState. Its invariants
// and the only code that writes it: projectile/bullet_pool.h.
#pragma once

#include <cstdint>

#include "state/pool_index.h"

template <int Capacity>
struct BulletBook {
    static constexpr int kWords = PoolIndex<Capacity>::kWords;
    // Which slots are live and which may hold values (state/pool_index.h).
    PoolIndex<Capacity> index;
    // cos and sin of dirAngle, which the pass reuses while a bullet's angle is
    // dirAngle, bit for bit.
    double dirAngle[Capacity];
    double dirCos[Capacity];
    double dirSin[Capacity];
    // Per word, bits of live bullets: those whose angle the pass changes, those
    // whose speed it changes, and those launched since the last pass, whose
    // direction is not worked out yet.
    std::uint64_t turning[kWords];
    std::uint64_t speeding[kWords];
    std::uint64_t unaimed[kWords];
};
