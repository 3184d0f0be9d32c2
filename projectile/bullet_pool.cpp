#include "projectile/bullet_pool.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "state/bit_cast.h"
#include "state/game_state.h"
#include "state/trig.h"

namespace {

constexpr std::uint64_t kMinusZero = 0x8000000000000000u;

bool BitOf(const std::uint64_t* words, int i) { return (words[i / 64] >> (i % 64) & 1) != 0; }

bool SameBits(double a, double b) { return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b); }

// Whether angle += turn can change the angle's bits. Adding -0.0 never does; adding
// +0.0 only turns -0.0 into +0.0. A NaN angle is left to the full rule.
bool AngleMayChange(double angle, double turn) {
    const std::uint64_t t = BitCast<std::uint64_t>(turn);
    if (t == kMinusZero) return false;
    if (t == 0) return BitCast<std::uint64_t>(angle) == kMinusZero || angle != angle;
    return true;
}

// Whether the speed rule can change the speed: only with an acceleration of either
// sign, never with 0 or NaN, whatever the limit.
bool SpeedMayChange(double accel) { return accel > 0.0 || accel < 0.0; }

// After a bullet's fields and kind were written: sorts it by the work its flight
// needs and has its direction worked out by the next pass.
void NoteLaunched(BulletBook<kBulletCap>& book, const GameState& state, int i) {
    const int w = i / 64;
    const std::uint64_t bit = pool_index_detail::Bit(i);
    const bool turning = AngleMayChange(state.bulletAngle[i], state.bulletTurn[i]);
    const bool speeding = SpeedMayChange(state.bulletAccel[i]);
    book.turning[w] = turning ? book.turning[w] | bit : book.turning[w] & ~bit;
    book.speeding[w] = speeding ? book.speeding[w] | bit : book.speeding[w] & ~bit;
    book.unaimed[w] |= bit;
}

void ResetDirection(BulletBook<kBulletCap>& book, int i) {
    book.dirAngle[i] = 0.0;
    book.dirCos[i] = 1.0;
    book.dirSin[i] = 0.0;
}

// A launch into a slot the book holds free but whose kind is not 0: the arrays were
// written by hand and the book not brought back in line.
[[noreturn]] void HandWrittenSlot(int slot) {
    std::fprintf(stderr,
                 "bullet slot %d holds a bullet the pool's book does not know of: code that "
                 "writes bullet arrays by hand must call SyncBulletPool\n",
                 slot);
    std::abort();
}

PoolFault CheckSlot(const GameState& s, int i) {
    const BulletBook<kBulletCap>& book = s.bulletBook;
    const bool live = BitOf(book.index.live, i);
    const bool dirty = BitOf(book.index.dirty, i);
    if (live != (s.bulletKind[i] != 0)) return {i, "live bit differs from the kind"};
    if (!dirty) {
        bool zero = true;
        WithBulletArrays(
            s, [&](const auto&... arrays) { zero = (!pool_index_detail::Held(arrays[i]) && ...); });
        if (!zero) return {i, "a clean slot holds a value"};
        if (!SameBits(book.dirAngle[i], 0.0) || !SameBits(book.dirCos[i], 1.0) ||
            !SameBits(book.dirSin[i], 0.0))
            return {i, "a clean slot's direction is not that of angle 0"};
        return {-1, nullptr};
    }
    if (i / 64 >= book.index.dirtyWordEnd) return {i, "a dirty slot past dirtyWordEnd"};
    if (!live) return {-1, nullptr};
    const double angle = s.bulletAngle[i];
    const bool turning = BitOf(book.turning, i);
    if (!turning && !SameBits(angle + s.bulletTurn[i], angle))
        return {i, "the angle turns but the turning bit is clear"};
    const double v = s.bulletSpeed[i];
    const double accel = s.bulletAccel[i];
    const double limit = s.bulletSpeedLimit[i];
    if (!BitOf(book.speeding, i) && ((accel > 0 && v < limit) || (accel < 0 && v > limit)))
        return {i, "the speed changes but the speeding bit is clear"};
    if (BitOf(book.unaimed, i)) return {-1, nullptr};
    if (!SameBits(book.dirCos[i], Cos(book.dirAngle[i])) ||
        !SameBits(book.dirSin[i], Sin(book.dirAngle[i])))
        return {i, "the cached cos and sin are not those of dirAngle"};
    if (!turning && !SameBits(book.dirAngle[i], angle))
        return {i, "the cached direction is not the angle of a bullet that does not turn"};
    return {-1, nullptr};
}

}  // namespace

int SpawnEnemyBullet(GameState& state, double x, double y, double speed, double angle, int kind,
                     double turn, double accel, double limit) {
    BulletBook<kBulletCap>& book = state.bulletBook;
    const int slot = FindOpenSlot(book.index);
    if (slot < 0) return -1;
    if (state.bulletKind[slot] != 0) HandWrittenSlot(slot);
    state.bulletX[slot] = x;
    state.bulletY[slot] = y;
    state.bulletSpeed[slot] = speed;
    state.bulletAngle[slot] = angle;
    state.bulletTurn[slot] = turn;
    state.bulletAccel[slot] = accel;
    state.bulletSpeedLimit[slot] = limit;
    state.bulletKind[slot] = kind;
    NoteSpawned(book.index, slot, kind);
    NoteLaunched(book, state, slot);
    return slot;
}

void FreeBullet(GameState& state, int i) {
    state.bulletKind[i] = 0;
    NoteFreed(state.bulletBook.index, i);
}

void ZeroBulletSlot(GameState& state, int i) {
    WithBulletArrays(state, ZeroFieldsOf(i));
    ResetDirection(state.bulletBook, i);
}

void ClearEnemyBullets(GameState& state) {
    // Every field, not just the kinds: a bullet launched before the next pass must
    // not inherit a turn or an acceleration from the one it replaces. The slots that
    // are not dirty hold zeros already.
    PoolIndex<kBulletCap>& index = state.bulletBook.index;
    for (int w = 0; w < index.dirtyWordEnd; ++w)
        ZeroDirtySlotsOfWord(index, w, [&](int i) {
            state.bulletKind[i] = 0;
            ZeroBulletSlot(state, i);
        });
    NoteAllZeroed(index);
    DebugCheckBulletPool(state);
}

void InitBulletPool(GameState& state) {
    std::fill(std::begin(state.bulletBook.dirCos), std::end(state.bulletBook.dirCos), 1.0);
}

void FreeAllBullets(GameState& state) {
    for (std::int32_t& kind : state.bulletKind) kind = 0;
    NoteAllFreed(state.bulletBook.index);
}

void SyncBulletPool(GameState& state) {
    BulletBook<kBulletCap>& book = state.bulletBook;
    WithBulletArrays(state,
                     [&book](const auto&... arrays) { RebuildPoolIndex(book.index, arrays...); });
    for (int i = 0; i < kBulletCap; ++i) {
        if (state.bulletKind[i] != 0) NoteLaunched(book, state, i);
        if (!BitOf(book.index.dirty, i)) ResetDirection(book, i);
    }
}

PoolFault CheckBulletPool(const GameState& state) {
    const PoolIndex<kBulletCap>& index = state.bulletBook.index;
    for (int w = 0; w < index.firstOpenWord && w < BulletBook<kBulletCap>::kWords; ++w)
        if (index.live[w] != ~std::uint64_t(0))
            return {w * 64, "a word below firstOpenWord is not full"};
    for (int i = 0; i < kBulletCap; ++i) {
        const PoolFault fault = CheckSlot(state, i);
        if (fault.what != nullptr) return fault;
    }
    return {-1, nullptr};
}

void AbortOnPoolFault(const GameState& state) {
    const PoolFault fault = CheckBulletPool(state);
    if (fault.what == nullptr) return;
    std::fprintf(stderr, "bullet pool, slot %d: %s\n", fault.slot, fault.what);
    std::abort();
}
