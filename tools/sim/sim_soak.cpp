#include "tools/sim/sim_soak.h"

#include <cstring>

#include "platform/kit.h"
#include "projectile/bullet_pool.h"
#include "state/game_state.h"

namespace {

bool Chance(std::uint64_t& rng, int percent) { return int(NextSoakRandom(rng) % 100) < percent; }

struct Pool {
    const char* name;
    int capacity;
    const std::int32_t* kind;
    const double* fields[5];
};

// For a free slot that holds anything but zeros, a hash of its values; else 0.
std::uint64_t StaleHash(const Pool& pool, int i) {
    if (pool.kind[i] != 0) return 0;
    std::uint64_t hash = 0;
    bool any = false;
    for (const double* field : pool.fields) {
        if (field == nullptr) continue;
        any = any || field[i] != 0.0;
        std::uint64_t bits = 0;
        std::memcpy(&bits, &field[i], sizeof bits);
        hash = (hash ^ bits) * 0x100000001B3ull + 1;
    }
    return any ? hash | 1 : 0;
}

}  // namespace

unsigned SoakKeys(const GameState& state, SoakRun& run) {
    std::uint64_t& rng = run.rng;
    unsigned& held = run.held;
    int& runLeft = run.runLeft;
    if (runLeft-- <= 0) {
        runLeft = int(NextSoakRandom(rng) % 40);
        held = 0;
        if (Chance(rng, 60)) held |= kZBit;
        if (Chance(rng, 10)) held |= kXBit;
        if (Chance(rng, 25)) held |= kUpBit;
        if (Chance(rng, 25)) held |= kDownBit;
        if (Chance(rng, 25)) held |= kLeftBit;
        if (Chance(rng, 25)) held |= kRightBit;
        if (Chance(rng, 20)) held |= kShiftBit;
        if (Chance(rng, 3)) held |= kEscBit;
    }
    unsigned keys = held;
    // Menus act on presses: let go now and then so a held key acts again.
    if (currentScene != Play && Chance(rng, 30)) keys = 0;
    if (currentScene == Title) {
        // The cursor moves before Z acts, so Z never rides with Up or Down here, and
        // never stands on QUIT.
        if (keys & kZBit) keys &= ~(kUpBit | kDownBit);
        if (state.menuCursor == 2) keys &= ~kZBit;
    }
    return keys;
}

bool CheckInvariants(const GameState& s, SceneId sceneBefore, SoakRun& watch, std::string& error) {
    if (currentScene < Title || currentScene > Result) {
        error = "scene " + std::to_string(int(currentScene)) + " is not a scene";
        return false;
    }
    const struct {
        const char* name;
        std::int32_t value;
    } counters[] = {{"stageFrame", s.stageFrame}, {"resultTimer", s.resultTimer},
                    {"clearTimer", s.clearTimer}, {"missCount", s.missCount},
                    {"invincible", s.invincible}, {"damageFlash", s.damageFlash},
                    {"bossTimer", s.bossTimer},   {"bossPhase", s.bossPhase},
                    {"shield", s.shield},         {"hpTrail", s.hpTrail}};
    for (const auto& counter : counters) {
        if (counter.value < 0) {
            error = std::string(counter.name) + " is " + std::to_string(counter.value);
            return false;
        }
    }
    if (s.hp < 0 || s.hp > 100) {
        error = "hp is " + std::to_string(s.hp);
        return false;
    }
    if (!(s.energy >= 0.0 && s.energy <= 100.0)) {
        error = "energy is " + std::to_string(s.energy);
        return false;
    }
    for (int i = 0; i < kEnemyCap; ++i) {
        if (s.enemyType[i] != 0 && s.enemyAge[i] < 0) {
            error = "enemy " + std::to_string(i) + " has a negative age";
            return false;
        }
    }
    for (int i = 0; i < kEffectCap; ++i) {
        if (s.effectKind[i] != 0 && s.effectLife[i] < 0) {
            error = "effect " + std::to_string(i) + " has a negative life";
            return false;
        }
    }

    // The bullet pool's book agrees with its arrays (projectile/bullet_pool.h).
    const PoolFault fault = CheckBulletPool(s);
    if (fault.what != nullptr) {
        error = "bullet slot " + std::to_string(fault.slot) + ": " + fault.what;
        return false;
    }

    // A free slot may keep its values for the rest of the pass that freed it, but
    // the next pass over its pool must zero it. So a free slot still holding the very
    // same values after two passes in a row that both ran the play frame is a fault.
    const Pool pools[] = {
        {"bullet",
         kBulletCap,
         s.bulletKind,
         {s.bulletX, s.bulletY, s.bulletSpeed, s.bulletAngle, s.bulletAccel}},
        {"shot", kShotCap, s.shotKind, {s.shotX, s.shotY, s.shotSpeed, s.shotAngle, nullptr}},
        {"enemy",
         kEnemyCap,
         s.enemyType,
         {s.enemyX, s.enemyY, s.enemySpeed1, s.enemySpeed2, s.enemyAngle2}},
        {"decoration", kDecoCap, s.decoKind, {s.decoX, s.decoY, s.decoAngle, s.decoSpeed, nullptr}},
        {"pickup",
         kPickupCap,
         s.pickupKind,
         {s.pickupX, s.pickupY, s.pickupSpeed, s.pickupAngle, nullptr}},
        {"effect",
         kEffectCap,
         s.effectKind,
         {s.effectX, s.effectY, s.effectSpeed, s.effectAngle, nullptr}},
    };
    const bool ranPlay = sceneBefore == Play;
    for (int p = 0; p < 6; ++p) {
        const Pool& pool = pools[p];
        std::uint64_t* stale = p == 0 ? watch.staleBullet : watch.staleOther[p - 1];
        for (int i = 0; i < pool.capacity; ++i) {
            const std::uint64_t now = StaleHash(pool, i);
            if (now != 0 && now == stale[i] && ranPlay && watch.lastPassRanPlay) {
                error = std::string("free ") + pool.name + " slot " + std::to_string(i) +
                        " was not zeroed by its pass";
                return false;
            }
            stale[i] = now;
        }
    }
    watch.lastPassRanPlay = ranPlay;
    if (ranPlay) ++watch.playFrames;
    if (sceneBefore == TypeSelect && currentScene == Play) {
        ++watch.gamesStarted;
        watch.typesPlayed |= 1 << s.playerType;
    }
    if (sceneBefore != Result && currentScene == Result) ++watch.resultScreens;
    if (sceneBefore == Play && currentScene == Pause) ++watch.pauses;
    return true;
}
