// Every pool's pass leaves its free slots all zero, whatever they held, so a
// spawner may write only the fields it needs. A pool's fields are parallel arrays
// laid out one after another, so all of them together are one span of the state.
#include <cstddef>
#include <cstring>

#include "enemy/enemy_pool.h"
#include "projectile/bullets.h"
#include "projectile/effects.h"
#include "projectile/pickups.h"
#include "stage/decorations.h"
#include "tests/support/game_fixture.h"

namespace {

struct Span {
    unsigned char* begin;
    unsigned char* end;
};

template <typename First, typename Last>
Span FieldSpan(First* first, Last* last, int capacity) {
    return {reinterpret_cast<unsigned char*>(first),
            reinterpret_cast<unsigned char*>(last + capacity)};
}

struct PoolPass {
    const char* name;
    void (*pass)(GameState&);
    // The fields after the kind array.
    Span (*fields)(GameState&);
};

const PoolPass kPools[] = {
    {"enemies", UpdateEnemies,
     [](GameState& g) { return FieldSpan(g.enemyTurnFrame, g.enemyAngle2, kEnemyCap); }},
    {"bullets", UpdateEnemyBullets,
     [](GameState& g) { return FieldSpan(g.bulletX, g.bulletSpeedLimit, kBulletCap); }},
    {"pickups", UpdatePickups,
     [](GameState& g) { return FieldSpan(g.pickupX, g.pickupAngle, kPickupCap); }},
    {"effects", UpdateEffects,
     [](GameState& g) { return FieldSpan(g.effectLife, g.effectAngle, kEffectCap); }},
    {"decorations", UpdateDecorations,
     [](GameState& g) { return FieldSpan(g.decoX, g.decoSpeed, kDecoCap); }},
};

class PoolPassesTest : public GameTest {};

TEST_F(PoolPassesTest, PassZeroesEveryFieldOfEveryFreeSlot) {
    for (const PoolPass& pool : kPools) {
        StartGame(1);
        const Span span = pool.fields(s());
        std::memset(span.begin, 0xA5, span.end - span.begin);
        SyncBulletPool(s());
        pool.pass(s());
        std::size_t dirty = 0;
        for (unsigned char* byte = span.begin; byte < span.end; ++byte) dirty += *byte != 0;
        EXPECT_EQ(dirty, 0u) << pool.name;
    }
}

}  // namespace
