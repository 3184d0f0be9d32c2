// Per-type constants of the 22 enemy types, one row per type in the manner of a
// DOOM info table: hit points, size, look and what a defeat leaves behind.
#pragma once

constexpr int kEnemyTypeCount = 22;

// The common look: image A spins one way, image B the other, both on the enemy.
struct EnemyLook {
    int imageA;
    double scaleA;
    int imageB;
    double scaleB;
};

// One entry of a defeat's drops: a single pickup of a kind (risen above the enemy
// by rise pixels), or a ring of count kind-1 pickups of the given radius.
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
    return {EnemyDrop::Ring, 1, 0, count, radius};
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
};

// The row of a type 1..22; any other value gets an empty row (0 hit points, no
// look, no drops).
const EnemyInfo& EnemyInfoOf(int type);
