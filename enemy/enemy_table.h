// Everything about each of the 22 enemy types (enemy/enemy_types.h), one row per
// type: hit points, size, look, what a defeat leaves behind and its attack step.
#pragma once

#include "projectile/pickup_kinds.h"

struct GameState;

// The common look: image A spins one way, image B the other, both on the enemy.
struct EnemyLook {
    int imageA;
    double scaleA;
    int imageB;
    double scaleB;
};

// One entry of a defeat's drops: a single pickup of a kind (risen above the enemy
// by rise pixels), or a ring of count point pickups of the given radius.
struct EnemyDrop {
    enum Shape { None, Single, Ring } shape;
    int kind;
    int rise;
    int count;
    int radius;
};

constexpr EnemyDrop DropOne(int kind, int rise = 0) {
    return {EnemyDrop::Single, kind, rise, 0, 0};
}
constexpr EnemyDrop DropRing(int count, int radius) {
    return {EnemyDrop::Ring, pickup::kPoint, 0, count, radius};
}

constexpr int kMaxEnemyDrops = 3;

struct EnemyInfo {
    int hp;
    // Added by the player's attacks to their own reach; also the specials' target size.
    int hitRadius;
    EnemyLook look;
    EnemyDrop drops[kMaxEnemyDrops];  // made in order; unused entries are None
    // Hit points the boss loses when this enemy is destroyed (the stage 3 minions).
    int bossHpCost;
    // Run by the enemy pass after the move (enemy/enemy_attacks.h); none for no type.
    void (*attack)(GameState& state, int slot);
};

// The row of a type; any other value gets an empty row (0 hit points, no
// look, no drops, no attack).
const EnemyInfo& EnemyInfoOf(int type);
