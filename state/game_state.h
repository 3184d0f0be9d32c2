// The one record that holds all play state: a header of scalars, six fixed pools
// as parallel arrays, and the image handles. Created once at start-up and reset in
// place for every new game; never copied, never grown.
//
// Pool rule: a slot is free when its kind field is 0. A spawn takes the lowest free
// slot or is dropped silently; each pool's pass zeroes the other fields of the free
// slots it visits, so spawners write only what they need.
#pragma once

#include <cstdint>

#include "state/image_ids.h"
#include "state/pool_index.h"

constexpr int kBulletCap = 65536;
constexpr int kShotCap = 128;
constexpr int kEnemyCap = 128;
constexpr int kDecoCap = 32;
constexpr int kPickupCap = 1024;
constexpr int kEffectCap = 256;

struct GameState {
    std::int32_t clearTimer;
    std::int32_t resultTimer;
    std::int32_t perfectFlag;
    std::int32_t menuCursor;
    std::int32_t lastKey;
    std::uint64_t multiplier;
    std::uint64_t score;
    std::int32_t stage;
    std::int32_t stageFrame;
    std::int32_t missCount;
    std::int32_t hp;
    std::int32_t damageFlash;
    std::int32_t hpTrail;
    std::int32_t invincible;
    std::int32_t dollActive;
    std::int32_t shield;
    std::int32_t playerType;
    double playerX;
    double playerY;
    double energy;
    std::int32_t bossHp;
    std::int32_t bossHpMax;
    std::int32_t bossTimer;
    std::int32_t bossPhase;
    double bossX;
    double bossY;
    double bossSpeed;
    double bossAngle;

    std::int32_t bulletKind[kBulletCap];
    double bulletX[kBulletCap];
    double bulletY[kBulletCap];
    double bulletSpeed[kBulletCap];
    double bulletAngle[kBulletCap];
    double bulletTurn[kBulletCap];
    double bulletAccel[kBulletCap];
    double bulletSpeedLimit[kBulletCap];

    std::int32_t shotKind[kShotCap];
    double shotX[kShotCap];
    double shotY[kShotCap];
    double shotSpeed[kShotCap];
    double shotAngle[kShotCap];

    std::int32_t enemyType[kEnemyCap];
    std::int32_t enemyTurnFrame[kEnemyCap];
    std::int32_t enemyAge[kEnemyCap];
    std::int32_t enemyHp[kEnemyCap];
    double enemyX[kEnemyCap];
    double enemyY[kEnemyCap];
    double enemySpeed1[kEnemyCap];
    double enemyAngle1[kEnemyCap];
    double enemySpeed2[kEnemyCap];
    double enemyAngle2[kEnemyCap];

    std::int32_t decoKind[kDecoCap];
    double decoX[kDecoCap];
    double decoY[kDecoCap];
    double decoAngle[kDecoCap];
    double decoSpeed[kDecoCap];

    std::int32_t pickupKind[kPickupCap];
    double pickupX[kPickupCap];
    double pickupY[kPickupCap];
    double pickupSpeed[kPickupCap];
    double pickupAngle[kPickupCap];

    std::int32_t effectKind[kEffectCap];
    std::int32_t effectLife[kEffectCap];
    double effectX[kEffectCap];
    double effectY[kEffectCap];
    double effectSpeed[kEffectCap];
    double effectAngle[kEffectCap];

    std::int32_t images[img::kCount];

    // Bookkeeping for speed alone, after everything the game is made of: none of it
    // changes what is played, and the state digest leaves it out.
    //
    // Which bullet slots are live and which may still hold values, so that spawns,
    // the pass and the clear cost what the live bullets cost. Kept by the bullet
    // pool's own code and the new-game reset; anything else that writes bullet kinds
    // or fields must rebuild it (SyncPoolIndexes).
    PoolIndex<kBulletCap> bulletIndex;
    // cos and sin of bulletDirAngle, for the pass to reuse while a bullet's angle has
    // not changed, which for a bullet that does not turn is its whole flight. The
    // three always belong together; zeroing a slot sets them to angle 0's.
    double bulletDirAngle[kBulletCap];
    double bulletDirCos[kBulletCap];
    double bulletDirSin[kBulletCap];
    // Per 64-slot word, bits of bullets as they were launched: those whose angle the
    // pass changes, those whose speed it changes, and those launched since the last
    // pass, whose direction is not worked out yet. Meaningful only where the slot is
    // live. The pass does only the work these call for; every other bullet just moves
    // along its cached direction.
    std::uint64_t bulletTurning[PoolIndex<kBulletCap>::kWords];
    std::uint64_t bulletSpeeding[PoolIndex<kBulletCap>::kWords];
    std::uint64_t bulletUnaimed[PoolIndex<kBulletCap>::kWords];
};

// Allocates the record, sets the start-up values, frees every pool slot and loads
// the images. Called once by WinMain after the frame timer exists; WinMain deletes
// the record at exit.
GameState* CreateGameState();

// The new-game reset, called by the type selection once it has set playerType and
// menuCursor. Frees every object of the last game by its kind array only; the
// other pool fields are zeroed by the passes as they meet the free slots.
void ResetForNewGame(GameState& state);

// Brings the pools' bookkeeping back in line with their kind and field arrays after
// code outside the pools' own files has written them by hand, as tests do. Reads
// every pool in full.
void SyncPoolIndexes(GameState& state);
