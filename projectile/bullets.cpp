#include "projectile/bullets.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/kit.h"
#include "projectile/bullet_kinds.h"
#include "projectile/bullet_motion.h"
#include "projectile/effects.h"
#include "state/craft_types.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/play_field.h"
#include "state/pool_index.h"
#include "state/pool_slots.h"

namespace {

// The pass looks closer at a bullet this near the craft after its move.
constexpr int kWidestHitRadius = [] {
    int widest = 0;
    for (const BulletKindRow& row : bullet::kKindRows)
        widest = row.info.hitRadius > widest ? row.info.hitRadius : widest;
    return widest;
}();

constexpr int kBulletSpinDegPerFrame = 3;
constexpr int kTwinLeadDeg = 45;

// Type B's barrier covers this much of every hit before it takes the rest.
constexpr int kBarrierSoak = 5;
constexpr int kDamageFlashFrames = 200;
constexpr int kInvincibleAfterHit = 45;

// How the pass draws each kind this frame: its picture's handle, the angle of its
// first picture (the spinning families' come from the stage clock, the same for every
// bullet), and how many pictures (0 for no such kind, 2 for the twin-drawn rings,
// whose second is at the clock angle). Worked out once a pass, so that drawing a
// bullet is a table lookup and a store or two.
struct KindLook {
    int handle;
    int pictures;
    bool heading;  // the first picture points along the bullet's own angle
    double angle;
};

struct PassLooks {
    std::array<KindLook, bullet::kKindEnd> kinds;
    double clock;
};

PassLooks LooksAt(const GameState& state) {
    const int f = state.stageFrame;
    const double clock = SpinAngle(f, kBulletSpinDegPerFrame);
    const double twinLead = DegToRad((f % 360) * kBulletSpinDegPerFrame + kTwinLeadDeg);
    PassLooks looks{};
    looks.clock = clock;
    for (int kind = 0; kind < bullet::kKindEnd; ++kind) {
        const BulletInfo& info = BulletInfoOf(kind);
        KindLook& look = looks.kinds[kind];
        if (info.image < 0) continue;
        look.handle = state.images[info.image];
        look.pictures = info.spin == BulletSpin::Twin ? 2 : 1;
        look.heading = info.spin == BulletSpin::Heading;
        look.angle = info.spin == BulletSpin::Clock  ? clock
                     : info.spin == BulletSpin::Twin ? twinLead
                                                     : 0.0;
    }
    return looks;
}

// Appends the pictures of bullet i to sprites[n...] and returns the new count. The
// count stays in a register: kept in memory beside the sprites it would be read
// back after every store.
int AddBulletSprites(const GameState& state, int i, const PassLooks& looks, RotaSprite* sprites,
                     int n) {
    const unsigned kind = unsigned(state.bulletKind[i]);
    const KindLook& look = looks.kinds[kind < unsigned(bullet::kKindEnd) ? kind : 0];
    if (look.pictures == 0) return n;
    const float x = float(state.bulletX[i]);
    const float y = float(state.bulletY[i]);
    const double first = look.heading ? state.bulletAngle[i] : look.angle;
    sprites[n++] = {x, y, first, look.handle};
    if (look.pictures == 2) sprites[n++] = {x, y, looks.clock, look.handle};
    return n;
}

// The cost of a hit: type B's barrier soaks it first, everyone else pays in hp.
void TakeDamage(GameState& state, int damage) {
    if (state.playerType == craft::kTypeB) {
        const int left = state.shield - damage + kBarrierSoak;
        if (left > 0) {
            state.shield = left;
            return;
        }
        state.damageFlash = kDamageFlashFrames;
        state.hp += left;
        state.shield = 0;
        return;
    }
    state.hp -= damage;
    state.damageFlash = kDamageFlashFrames;
}

// Far from the craft nothing can touch it: a distance whose square is at least the
// radius squared has a square root of at least the radius, so ResolveBulletHit would
// return at once. Only the rest go through its exact test.
bool MayTouchCraft(const GameState& state, int i, int radius) {
    const double dx = state.bulletX[i] - state.playerX;
    const double dy = state.bulletY[i] - state.playerY;
    return !(dx * dx + dy * dy >= double(radius) * double(radius));
}

// The hit and the field's edge, for a bullet whose move brought it near the craft
// or out of the field; the others can meet neither this frame.
void TestBullet(GameState& state, int i) {
    const BulletInfo& info = BulletInfoOf(state.bulletKind[i]);
    // A hit clears every bullet, this one and all later slots included.
    if (info.image >= 0 && MayTouchCraft(state, i, info.hitRadius))
        ResolveBulletHit(state, i, info.hitRadius, info.damage);
    if (OutsideField(state.bulletX[i], state.bulletY[i])) FreeBullet(state, i);
}

}  // namespace

void ResolveBulletHit(GameState& state, int i, int radius, int damage) {
    const double dx = state.bulletX[i] - state.playerX;
    const double dy = state.bulletY[i] - state.playerY;
    if (std::sqrt(dx * dx + dy * dy) >= radius) return;
    if (state.invincible == 0) {
        TakeDamage(state, damage);
        SpawnBurst(state, state.playerX, state.playerY);
        state.multiplier >>= 1;
        state.missCount += 1;
        state.invincible = kInvincibleAfterHit;
        ClearEnemyBullets(state);
    }
    // Even an invulnerable craft absorbs the bullet that touches it.
    FreeBullet(state, i);
}

// Word by word, as the plain pass over all 65536 slots would do it slot by slot: the
// word's bullets move (MoveBulletWord), then in slot order each is drawn and tested,
// then the word's free slots are zeroed. Clean words are skipped, the zeroed tail is
// never reached, and a hit that clears the pool leaves nothing dirty, so the pass
// ends there.
void UpdateEnemyBullets(GameState& state) {
    const PassLooks looks = LooksAt(state);
    PoolIndex<kBulletCap>& index = state.bulletBook.index;
    // The pictures of one word's bullets, handed to the kit in one call once the word
    // is done: a call a bullet would cost more than moving it. Nothing else draws
    // while the pass runs, so the kit sees the same pictures in the same order.
    RotaSprite sprites[2 * 64];  // every slot of a word twin-drawn
    // Re-read every round: a clear ends the pass.
    for (int w = 0; w < index.dirtyWordEnd; ++w) {
        if (index.dirty[w] == 0) continue;
        const std::uint64_t lookCloser = MoveBulletWord(state, w, index.dirty[w], kWidestHitRadius);
        int pictures = 0;
        for (std::uint64_t live = index.live[w]; live != 0; live &= live - 1) {
            const int bit = std::countr_zero(live);
            const int i = w * 64 + bit;
            pictures = AddBulletSprites(state, i, looks, sprites, pictures);
            if ((lookCloser >> bit & 1) == 0) continue;
            TestBullet(state, i);
            // The test may have freed later slots too, or all of them.
            live &= index.live[w] | std::uint64_t(1) << bit;
        }
        if (pictures > 0) DrawRotaGraphFRun(sprites, pictures);
        ZeroFreeSlotsOfWord(index, w, [&](int i) { ZeroBulletSlot(state, i); });
    }
    TrimDirtyWordEnd(index);
    DebugCheckBulletPool(state);
}
