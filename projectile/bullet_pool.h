// The enemy bullet pool's bookkeeping and every write to a bullet slot, in one place.
//
// The pool is 65536 slots of GameState's bullet arrays (bulletKind, bulletX, ...).
// The game's rules for it are those of every pool (state/pool_slots.h): a launch
// takes the lowest free slot, the pass visits the slots in ascending order and
// leaves every free slot zero. BulletBook (state/bullet_book.h) lets the launch,
// the pass and the clear cost what the live bullets cost instead of what 65536 slots
// cost, and lets a bullet that does not turn keep the cos and sin of its heading for
// its whole flight. None of it changes what is played, and the state digest leaves
// it out.
//
// It stays true only if every write of a bullet's kind or fields goes through the
// functions below (the bullet pass's own moves included, projectile/bullet_motion.h).
// Code that writes the arrays by hand, as tests do, must call SyncBulletPool after:
// a launch into a slot written by hand stops the program.
//
// The invariants, for every slot i of 64-slot word w = i / 64:
//   1. live bit of i set exactly when bulletKind[i] != 0.
//   2. dirty bit clear: the slot is clean, kind and every field bitwise +0.0 and
//      the cached direction that of angle 0 (dirAngle 0, dirCos 1, dirSin 0); the
//      pass may move it along with its busy neighbours, which leaves it zero.
//   3. every live slot is dirty; no word from index.dirtyWordEnd on has a dirty slot.
//   4. every word below index.firstOpenWord is fully live.
//   5. live: if the pass would change the angle (angle + turn differs from angle
//      in its bits), the turning bit is set; if the speed rule would change the
//      speed, the speeding bit is set. A set bit only costs the pass a look.
//   6. live and not unaimed: dirCos and dirSin are the cos and sin of dirAngle, and
//      dirAngle is the angle itself unless the turning bit is set.
// CheckBulletPool tests all six; the tests, the simulator's soak and every debug
// build (after each pass and clear) call it.
#pragma once

struct GameState;

// The book of a value-initialised record, before anything is launched: every slot
// free and clean, so its cached direction is that of angle 0. Called once, by
// CreateGameState.
void InitBulletPool(GameState& state);

// Launches a bullet into the lowest free slot and returns it, or -1 when the pool
// is full (the launch is then dropped and nothing changes).
int SpawnEnemyBullet(GameState& state, double x, double y, double speed, double angle, int kind,
                     double turn = 0.0, double accel = 0.0, double limit = 0.0);

// Frees bullet i, leaving its fields for its pass to zero.
void FreeBullet(GameState& state, int i);

// What the pass does to a free slot: every field zero, the direction that of angle 0.
void ZeroBulletSlot(GameState& state, int i);

// Frees and zeroes every bullet at once: on a hit and at the bosses' big moments.
void ClearEnemyBullets(GameState& state);

// The new-game reset: every bullet freed by its kind alone.
void FreeAllBullets(GameState& state);

// Brings the book back in line with the arrays after they were written by hand: a
// live bullet counts as newly launched, whatever was written into it. Reads every
// slot.
void SyncBulletPool(GameState& state);

// The first slot that breaks an invariant above, with which one; slot -1 and what
// nullptr when the book agrees with the arrays. Reads every slot.
struct PoolFault {
    int slot;
    const char* what;
};
PoolFault CheckBulletPool(const GameState& state);

// CheckBulletPool, and on a fault a message on stderr and abort.
void AbortOnPoolFault(const GameState& state);

// In debug builds (NDEBUG not set) AbortOnPoolFault, in others nothing. Run after
// every pass and clear.
inline void DebugCheckBulletPool([[maybe_unused]] const GameState& state) {
#ifndef NDEBUG
    AbortOnPoolFault(state);
#endif
}
