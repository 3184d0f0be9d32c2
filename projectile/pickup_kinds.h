// The pickup kinds, as pickupKind holds them; 0 is a free slot. What each pays is
// the kind table in projectile/pickups.cpp.
#pragma once

namespace pickup {
enum Kind : int {
    kPoint = 1,       // dropped by enemies: a tenth of the bonus and some energy
    kRepair = 2,      // half the hit points
    kFullRepair = 3,  // full hit points and full energy
};
}  // namespace pickup
