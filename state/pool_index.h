// Bookkeeping that lets a large pool cost what its live objects cost, while every
// spawn, pass and clear does exactly what the plain first-free scan and full pass
// (state/pool_slots.h) would do. Two bits per slot, in 64-slot words:
//
//   live   the slot's kind is not 0: a spawn takes the lowest slot without it;
//   dirty  the slot may hold something other than zeros: it is live, or it was
//          freed and its pass has not zeroed it yet.
//
// A slot that is not dirty is free with every field zero, so a pass need not visit
// it: zeroing it again would change nothing. The bits are only kept true if every
// write of the kind array goes through these functions; code that writes kinds or
// fields by hand (tests do) must rebuild them afterwards (SyncBulletPool for the bullet pool).
#pragma once

#include <bit>
#include <cstdint>

#include "state/bit_cast.h"

template <int Capacity>
struct PoolIndex {
    static constexpr int kWords = (Capacity + 63) / 64;
    std::uint64_t live[kWords];
    std::uint64_t dirty[kWords];
    // Every word below this one is fully live, so the search for a free slot starts
    // here; a free lowers it, a search raises it.
    std::int32_t firstOpenWord;
    // No word from this one on has a dirty slot: the pool's zeroed tail, which a pass
    // and a clear never reach. A spawn raises it; the end of a pass lowers it.
    std::int32_t dirtyWordEnd;
};

namespace pool_index_detail {

constexpr std::uint64_t Bit(int slot) { return std::uint64_t(1) << (slot % 64); }

// Bit for bit, so that a -0.0 left in a slot counts as a value the pass must zero.
inline bool Held(std::int32_t value) { return value != 0; }
inline bool Held(double value) { return BitCast<std::uint64_t>(value) != 0; }

// The slots of word w that exist: all 64 but in the last word of a pool whose
// capacity is not a multiple of 64.
template <int Capacity>
constexpr std::uint64_t Existing(int w) {
    const int left = Capacity - w * 64;
    return left >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1;
}

}  // namespace pool_index_detail

// The lowest slot whose kind is 0, or -1 when every slot is taken: what a scan of
// the kind array from slot 0 would find.
template <int Capacity>
int FindOpenSlot(PoolIndex<Capacity>& index) {
    using namespace pool_index_detail;
    for (int w = index.firstOpenWord; w < PoolIndex<Capacity>::kWords; ++w) {
        const std::uint64_t open = ~index.live[w] & Existing<Capacity>(w);
        if (open != 0) {
            index.firstOpenWord = w;
            return w * 64 + std::countr_zero(open);
        }
    }
    index.firstOpenWord = PoolIndex<Capacity>::kWords;
    return -1;
}

// After a spawner has written a slot's fields and then its kind. A spawn of kind 0
// leaves the slot free but no longer clean.
template <int Capacity>
void NoteSpawned(PoolIndex<Capacity>& index, int slot, std::int32_t kind) {
    using namespace pool_index_detail;
    index.dirty[slot / 64] |= Bit(slot);
    if (kind != 0) index.live[slot / 64] |= Bit(slot);
    if (slot / 64 >= index.dirtyWordEnd) index.dirtyWordEnd = slot / 64 + 1;
}

// After a slot's kind has been set to 0 anywhere but in a pass's zeroing: its other
// fields keep their values until its pass next meets it.
template <int Capacity>
void NoteFreed(PoolIndex<Capacity>& index, int slot) {
    using namespace pool_index_detail;
    index.live[slot / 64] &= ~Bit(slot);
    if (slot / 64 < index.firstOpenWord) index.firstOpenWord = slot / 64;
}

// After every kind has been set to 0 with the other fields left as they were (the
// new-game reset): all free, nothing clean that was not clean before.
template <int Capacity>
void NoteAllFreed(PoolIndex<Capacity>& index) {
    for (std::uint64_t& word : index.live) word = 0;
    index.firstOpenWord = 0;
}

// After every kind and every field has been set to 0 (a clear).
template <int Capacity>
void NoteAllZeroed(PoolIndex<Capacity>& index) {
    NoteAllFreed(index);
    for (int w = 0; w < index.dirtyWordEnd; ++w) index.dirty[w] = 0;
    index.dirtyWordEnd = 0;
}

// Every dirty slot of word w goes through zero, in ascending order; the caller says
// what the slots are afterwards (a clear: NoteAllZeroed).
template <int Capacity, typename Zero>
void ZeroDirtySlotsOfWord(const PoolIndex<Capacity>& index, int w, Zero zero) {
    for (std::uint64_t bits = index.dirty[w]; bits != 0; bits &= bits - 1)
        zero(w * 64 + std::countr_zero(bits));
}

// The end of a pass's work on word w: every free slot that is still dirty goes
// through zero and is clean from then on.
template <int Capacity, typename Zero>
void ZeroFreeSlotsOfWord(PoolIndex<Capacity>& index, int w, Zero zero) {
    for (std::uint64_t bits = index.dirty[w] & ~index.live[w]; bits != 0; bits &= bits - 1)
        zero(w * 64 + std::countr_zero(bits));
    index.dirty[w] &= index.live[w];
}

// The end of a pass: the zeroed tail starts after the last word still dirty.
template <int Capacity>
void TrimDirtyWordEnd(PoolIndex<Capacity>& index) {
    while (index.dirtyWordEnd > 0 && index.dirty[index.dirtyWordEnd - 1] == 0) --index.dirtyWordEnd;
}

// Makes the bits true again after kinds or fields were written by hand: live from
// the kinds, dirty wherever the kind or any field is not zero.
template <int Capacity, typename... Field>
void RebuildPoolIndex(PoolIndex<Capacity>& index, const std::int32_t* kinds,
                      const Field*... fields) {
    using namespace pool_index_detail;
    for (std::uint64_t& word : index.live) word = 0;
    for (std::uint64_t& word : index.dirty) word = 0;
    index.firstOpenWord = 0;
    index.dirtyWordEnd = 0;
    for (int slot = 0; slot < Capacity; ++slot) {
        const bool used = (Held(fields[slot]) || ...);
        if (kinds[slot] != 0 || used) NoteSpawned(index, slot, kinds[slot]);
    }
}
