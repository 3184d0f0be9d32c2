// The enemy bullet kinds, as bulletKind holds them, named for their picture, and the
// one table of what each kind is. The tens digit groups the kinds into families
// (1-6 plain orbs, 11-12 spinning with the stage clock, 21-23 drawn twice an eighth
// of a turn apart, 31-33 pointing where they fly); the table's spin column is what
// the pass reads to turn a bullet on screen. 0 is a free slot. The bullet pass
// (projectile/bullets.cpp) and the reference pool of the benchmarks
// (bench/literal_bullets.cpp) both read the table through BulletInfoOf.
#pragma once

#include <array>

#include "state/image_ids.h"

namespace bullet {
enum Kind : int {
    kRedOrb = 1,
    kOrangeOrb = 2,
    kYellowOrb = 3,
    kPinkOrb = 4,
    kMagentaOrb = 5,
    kPaleOrb = 6,
    kDiamond = 11,
    kShard = 12,
    kSquare = 21,
    kCross = 22,
    kCog = 23,
    kNeedle = 31,
    kDart = 32,
    kComet = 33,
};
// Kinds run below this; the gaps between the families are no kind at all.
constexpr int kKindEnd = 34;
}  // namespace bullet

// How a kind is turned on screen. The spinning families take their angle from the
// stage clock, so every bullet of a kind turns in step.
enum class BulletSpin {
    None,     // never rotated
    Clock,    // (3 x stageFrame) mod 360 degrees
    Twin,     // drawn twice: 45 degrees ahead of Clock, then at Clock
    Heading,  // along its own direction of flight
};

struct BulletInfo {
    int image;  // -1: no such kind (not drawn, never hits)
    BulletSpin spin;
    int hitRadius;  // the whole collision distance: the craft has no size of its own
    int damage;
};

struct BulletKindRow {
    int kind;
    BulletInfo info;
};

namespace bullet {
constexpr BulletKindRow kKindRows[] = {
    {kRedOrb, {img::bullet01, BulletSpin::None, 3, 30}},
    {kOrangeOrb, {img::bullet02, BulletSpin::None, 3, 32}},
    {kYellowOrb, {img::bullet03, BulletSpin::None, 3, 34}},
    {kPinkOrb, {img::bullet04, BulletSpin::None, 3, 36}},
    {kMagentaOrb, {img::bullet05, BulletSpin::None, 3, 38}},
    {kPaleOrb, {img::bullet06, BulletSpin::None, 3, 40}},
    {kDiamond, {img::bullet11, BulletSpin::Clock, 2, 30}},
    {kShard, {img::bullet12, BulletSpin::Clock, 2, 34}},
    {kSquare, {img::bullet21, BulletSpin::Twin, 3, 32}},
    {kCross, {img::bullet22, BulletSpin::Twin, 3, 36}},
    {kCog, {img::bullet23, BulletSpin::Twin, 3, 42}},
    {kNeedle, {img::bullet31, BulletSpin::Heading, 3, 37}},
    {kDart, {img::bullet32, BulletSpin::Heading, 3, 45}},
    {kComet, {img::bullet33, BulletSpin::Heading, 3, 70}},
};

// What a slot holding no kind, or a number that is no kind, reads as.
inline constexpr BulletInfo kNoKind = {-1, BulletSpin::None, 0, 0};

// The rows spread out into a table indexed by kind; the gaps are no kind at all.
inline constexpr std::array<BulletInfo, kKindEnd> kInfoByKind = [] {
    std::array<BulletInfo, kKindEnd> table{};
    table.fill(kNoKind);
    for (const BulletKindRow& row : kKindRows) table[row.kind] = row.info;
    return table;
}();
}  // namespace bullet

// The row of any number a slot may hold; kNoKind for 0 and for numbers past the table.
constexpr const BulletInfo& BulletInfoOf(int kind) {
    return kind > 0 && kind < bullet::kKindEnd ? bullet::kInfoByKind[kind] : bullet::kNoKind;
}
