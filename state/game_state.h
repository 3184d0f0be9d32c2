// The one record that holds all play state: a header of scalars, six fixed pools
// as parallel arrays, and the image handles. Created once at start-up and reset in
// place for every new game; never copied, never grown.
//
// Pool rule: a slot is free when its kind field is 0. A spawn takes the lowest free
// slot or is dropped silently; each pool's pass zeroes the other fields of the free
// slots it visits, so spawners write only what they need.
#pragma once

#include <cstdint>

#include "state/bullet_book.h"
#include "state/image_ids.h"

constexpr int kBulletCap = 65536;
constexpr int kShotCap = 128;
constexpr int kEnemyCap = 128;
constexpr int kDecoCap = 32;
constexpr int kPickupCap = 1024;
constexpr int kEffectCap = 256;

struct GameState {
    // UpdateBoss calls since the boss fell: the clear sequence's clock; 0 while it lives.
    std::int32_t clearTimer;
    // Frames of the game-over notice, then of the result screen; Z returns to the title
    // only past a delay.
    std::int32_t resultTimer;
    // 1 once the perfect check (stage/stage.cpp) has passed; the result screen then reads
    // PERFECT CLEAR.
    std::int32_t perfectFlag;
    // The row under the cursor of whichever menu is showing, from 1; the type selection's
    // row becomes playerType.
    std::int32_t menuCursor;
    // The menu key held in the last frame (screens/menu_keys.cpp), so a held key counts as
    // one press. In play it is also type C's slow-mode latch (a value no menu key uses).
    std::int32_t lastKey;
    // The running bonus: grows by every point of damage dealt, halves on every hit taken,
    // paid into score.
    std::uint64_t multiplier;
    // Points: bonus paid in by defeats, boss damage, point pickups and stage clears.
    std::uint64_t score;
    // 1 to 3 the scripted stages, 4 the endless last one; 0 before the first game.
    std::int32_t stage;
    // The stage clock: frames since the stage began, raised first thing in UpdateStage.
    std::int32_t stageFrame;
    // Hits taken this game.
    std::int32_t missCount;
    // Hit points, up to 100 (the HUD caps them); 0 or less is a lost game.
    std::int32_t hp;
    // Frames left of the damage state after a hit: the frame shows red, regeneration
    // waits.
    std::int32_t damageFlash;
    // The HUD's trailing bar: hp from before the last hit until the damage state ends.
    std::int32_t hpTrail;
    // Frames left in which bullets cannot hurt the craft.
    std::int32_t invincible;
    // Type D: 1 while its doll waits to save it from one loss. Type C: its stream's aim
    // and the slow fan's lock counter.
    std::int32_t dollActive;
    // The charge of whichever special is running (laser, barrier, bomb or amped state); 0
    // when none is.
    std::int32_t shield;
    // The chosen craft, craft::kTypeA to kTypeD (state/craft_types.h).
    std::int32_t playerType;
    // The craft's centre in the play field (x 30..330, y 30..450).
    double playerX;
    double playerY;
    // The special's store, 0 to 100 (the HUD caps it); a special spends all of it.
    double energy;
    // The boss's hit points; 1 before the first arrival so nothing reads a fallen boss.
    std::int32_t bossHp;
    // Its hit points on arrival: the scale of its bar.
    std::int32_t bossHpMax;
    // Frames since the arrival or the last phase change, raised by UpdateBoss.
    std::int32_t bossTimer;
    // Phase changes so far, from 0.
    std::int32_t bossPhase;
    // The boss's centre, and its straight motion (pixels a frame, radians): set by
    // its entry or a glide, stopped by the stage script.
    double bossX;
    double bossY;
    double bossSpeed;
    double bossAngle;

    // The pools, each a kind array and parallel field arrays indexed by slot; a slot
    // is free when its kind is 0 (see the pool rule above). Their field lists are
    // written once, in WithBulletArrays and the others below.
    //
    // Enemy bullets: kind (projectile/bullet_kinds.h), position, speed and angle of
    // flight; the angle grows by turn every frame, the speed by accel until it
    // passes the limit. Every write goes through projectile/bullet_pool.h (see
    // bulletBook below).
    std::int32_t bulletKind[kBulletCap];
    double bulletX[kBulletCap];
    double bulletY[kBulletCap];
    double bulletSpeed[kBulletCap];
    double bulletAngle[kBulletCap];
    double bulletTurn[kBulletCap];
    double bulletAccel[kBulletCap];
    double bulletSpeedLimit[kBulletCap];

    // The craft's shots: kind (player/shot_kinds.h), position, speed and angle.
    std::int32_t shotKind[kShotCap];
    double shotX[kShotCap];
    double shotY[kShotCap];
    double shotSpeed[kShotCap];
    double shotAngle[kShotCap];

    // Enemies: type (enemy/enemy_types.h); the age at which the first motion
    // (speed1, angle1) gives way to the second; age in frames; hit points; position.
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

    // Backdrop decorations: kind 1 to 5, position, spin angle, rising speed.
    std::int32_t decoKind[kDecoCap];
    double decoX[kDecoCap];
    double decoY[kDecoCap];
    double decoAngle[kDecoCap];
    double decoSpeed[kDecoCap];

    // Pickups: kind (projectile/pickup_kinds.h), position, speed and angle.
    std::int32_t pickupKind[kPickupCap];
    double pickupX[kPickupCap];
    double pickupY[kPickupCap];
    double pickupSpeed[kPickupCap];
    double pickupAngle[kPickupCap];

    // Sparks: kind, frames left to live, position, speed and angle.
    std::int32_t effectKind[kEffectCap];
    std::int32_t effectLife[kEffectCap];
    double effectX[kEffectCap];
    double effectY[kEffectCap];
    double effectSpeed[kEffectCap];
    double effectAngle[kEffectCap];

    // Kit handles of the pictures, indexed by img::ImageId; -1 for one that did not load.
    std::int32_t images[img::kCount];

    // Bookkeeping of the bullet pool, for speed alone, after everything the game is
    // made of: none of it changes what is played, and the state digest leaves it out.
    // Its invariants and the only code that writes bullets: projectile/bullet_pool.h.
    BulletBook<kBulletCap> bulletBook;
};

// Each pool's arrays, the kind array first and then the fields in the order the
// state digest reads them: the one list of a pool's fields. The digest, the passes'
// zeroing of free slots, the new-game reset and SyncBulletPool take them from here,
// so a field added to a pool is added here and nowhere else. fn receives every array
// by reference; State is GameState or const GameState.
template <typename State, typename Fn>
void WithBulletArrays(State& s, Fn fn) {
    fn(s.bulletKind, s.bulletX, s.bulletY, s.bulletSpeed, s.bulletAngle, s.bulletTurn,
       s.bulletAccel, s.bulletSpeedLimit);
}
template <typename State, typename Fn>
void WithShotArrays(State& s, Fn fn) {
    fn(s.shotKind, s.shotX, s.shotY, s.shotSpeed, s.shotAngle);
}
template <typename State, typename Fn>
void WithEnemyArrays(State& s, Fn fn) {
    fn(s.enemyType, s.enemyTurnFrame, s.enemyAge, s.enemyHp, s.enemyX, s.enemyY, s.enemySpeed1,
       s.enemyAngle1, s.enemySpeed2, s.enemyAngle2);
}
template <typename State, typename Fn>
void WithDecoArrays(State& s, Fn fn) {
    fn(s.decoKind, s.decoX, s.decoY, s.decoAngle, s.decoSpeed);
}
template <typename State, typename Fn>
void WithPickupArrays(State& s, Fn fn) {
    fn(s.pickupKind, s.pickupX, s.pickupY, s.pickupSpeed, s.pickupAngle);
}
template <typename State, typename Fn>
void WithEffectArrays(State& s, Fn fn) {
    fn(s.effectKind, s.effectLife, s.effectX, s.effectY, s.effectSpeed, s.effectAngle);
}

// All six pools, in the digest's order; fn is called once a pool with its arrays.
template <typename State, typename Fn>
void WithEveryPool(State& s, Fn fn) {
    WithBulletArrays(s, fn);
    WithShotArrays(s, fn);
    WithEnemyArrays(s, fn);
    WithDecoArrays(s, fn);
    WithPickupArrays(s, fn);
    WithEffectArrays(s, fn);
}

// Writes 0 into slot i of every field of a pool, leaving its kind: how a pass cleans
// a free slot. Use as WithXxxArrays(state, ZeroFieldsOf(i)).
inline auto ZeroFieldsOf(int i) {
    return [i](auto& /*kinds*/, auto&... fields) { ((fields[i] = {}), ...); };
}

// The record's own start-up values, on a value-initialised record (which zeroes every
// header field and every pool array, the start-up value of all but the three set
// here). The bullet pool's book and the pictures are set by CreateGameState
// (app/game_setup.h), which calls this first.
void InitGameState(GameState& state);

// The record's part of the new-game reset (ResetForNewGame, screens/type_select.h): the
// header's values for a new game, and every object of the pools without a book freed
// by its kind alone; the other pool fields are zeroed by the passes as they meet the
// free slots. The bullets, whose pool keeps a book, are freed by FreeAllBullets.
void ClearStateForNewGame(GameState& state);
