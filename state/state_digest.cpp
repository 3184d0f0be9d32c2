/*
 * Folds the game record into one running 64-bit hash: the individually named fields first, then
 * the pool arrays, then images. Each step depends on the value so far, so reordering, adding or
 * dropping a field makes digests incomparable with earlier ones.
 */
#include "state/state_digest.h"

#include "state/game_state.h"

namespace {

struct Digest {
    std::uint64_t value = 14695981039346656037ull;

    void Bytes(const void* data, std::size_t size) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (std::size_t k = 0; k < size; ++k) {
            // The product wraps modulo 2^64, which unsigned arithmetic defines.
            value ^= p[k];
            value *= 1099511628211ull;
        }
    }
    // Taken by reference, an array keeps its type, so sizeof covers every element; a pointer would
    // add only its address.
    template <typename T>
    void Field(const T& field) {
        Bytes(&field, sizeof field);
    }
};

}  // namespace

std::uint64_t DigestGameState(const GameState& s) {
    Digest d;
    d.Field(s.clearTimer);
    d.Field(s.resultTimer);
    d.Field(s.perfectFlag);
    d.Field(s.menuCursor);
    d.Field(s.lastKey);
    d.Field(s.multiplier);
    d.Field(s.score);
    d.Field(s.stage);
    d.Field(s.stageFrame);
    d.Field(s.missCount);
    d.Field(s.hp);
    d.Field(s.damageFlash);
    d.Field(s.hpTrail);
    d.Field(s.invincible);
    d.Field(s.dollActive);
    d.Field(s.shield);
    d.Field(s.playerType);
    d.Field(s.playerX);
    d.Field(s.playerY);
    d.Field(s.energy);
    d.Field(s.bossHp);
    d.Field(s.bossHpMax);
    d.Field(s.bossTimer);
    d.Field(s.bossPhase);
    d.Field(s.bossX);
    d.Field(s.bossY);
    d.Field(s.bossSpeed);
    d.Field(s.bossAngle);

    // The comma fold runs left to right, so arrays are hashed in the order they are passed.
    WithEveryPool(s, [&d](const auto&... arrays) { (d.Field(arrays), ...); });

    d.Field(s.images);
    return d.value;
}
