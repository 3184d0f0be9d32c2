/*
 * Spreads a list of rows, one per enemy type, into a constant table indexed by type number, so a
 * lookup is just a range check and an index. A spawn copies its starting hit points from here,
 * while the enemy pass reads the look, the attack, the drops and the boss's loss on each step. The
 * table is built at compile time and does not change during play; an enemy's remaining hit points
 * live in the game state. Each row carries its own type number, so the order of the list has no
 * effect on lookups.
 */
#include "enemy/enemy_table.h"

#include <array>
#include <iterator>

#include "enemy/enemy_attacks.h"
#include "enemy/enemy_types.h"
#include "state/image_ids.h"

namespace {

using namespace img;
using namespace enemy;
using pickup::kPoint;
using pickup::kRepair;

// Pairs a row with the index it will take in the finished table.
struct EnemyRow {
    int type;
    EnemyInfo info;
};

// Not drawn, no hit points, no drops.
constexpr EnemyInfo kNoEnemy = {0, 0, {-1, 0.0, -1, 0.0}, {}, 0, nullptr};

// Columns: the type; hit points, hit radius, look {image A, scale A, image B,
// scale B}, drops in the order they are made, the boss's loss, the attack step.
// clang-format off
constexpr EnemyRow kEnemyRows[] = {
    {kAimedShot, {600, 30, {graphic01, 0.4,  graphic01, 0.3},
        {DropOne(kPoint)}, 0, FireTypeFans}},
    {kThreeWay, {250, 20, {graphic01, 0.3,  graphic01, 0.2},
        {DropOne(kPoint)}, 0, FireTypeFans}},
    {kWheel, {600, 30, {graphic01, 0.4,  graphic01, 0.3},
        {DropRing(4, 15)}, 0, FireTypeFans}},
    {kRing, {300, 20, {graphic02, 0.3,  graphic02, 0.2},
        {DropOne(kPoint), DropOne(kPoint, 15)}, 0, FireTypeFans}},
    {kSpray, {600, 30, {graphic01, 0.4,  graphic03, 0.3},
        {DropRing(3, 15)}, 0, FireTypeFans}},
    {kDenseRing, {450, 25, {graphic03, 0.3,  graphic03, 0.2},
        {DropRing(4, 15)}, 0, FireTypeFans}},
    {kRingAndFans, {300, 20, {graphic02, 0.3,  graphic01, 0.2},
        {DropOne(kPoint), DropOne(kPoint, 15)}, 0, FireTypeFans}},
    {kTwinStream, {500, 30, {graphic01, 0.4,  graphic02, 0.3},
        {DropRing(4, 15)}, 0, FireTypeFans}},
    {kTripleStream, {1000, 35, {graphic03, 0.45, graphic02, 0.35},
        {DropRing(6, 20)}, 0, FireTypeFans}},
    {kBurst, {300, 20, {graphic01, 0.3,  graphic01, 0.2},
        {DropOne(kPoint)}, 0, FireTypeFans}},
    {kCross, {3000, 30, {graphic01, 0.4,  graphic02, 0.3},
        {DropRing(8, 30)}, 0, FireTypeFans}},
    {kRingAndTwinFans, {700, 30, {graphic01, 0.4,  graphic02, 0.3},
        {DropRing(3, 15)}, 0, RingAndTwinFans}},
    {kAcceleratingStream, {200, 20, {graphic01, 0.3,  graphic01, 0.2},
        {DropRing(2, 15)}, 0, AcceleratingStream}},
    {kSlowRing, {350, 25, {graphic02, 0.3,  graphic01, 0.2},
        {DropRing(2, 15)}, 0, SlowRing}},
    {kFlippingSpiral, {1500, 30, {graphic03, 0.4,  graphic02, 0.3},
        {DropRing(5, 15)}, 0, FlippingSpiral}},
    {kHeavySprayer, {8000, 40, {graphic02, 0.5,  graphic03, 0.35},
        {DropRing(6, 20), DropRing(8, 30)}, 0, HeavySprayer}},
    {kClockedFourWay, {600, 20, {graphic01, 0.3,  graphic02, 0.2},
        {DropRing(2, 15)}, 0, ClockedFourWay}},
    {kBoomerang, {500, 20, {graphic01, 0.3,  graphic02, 0.2},
        {DropRing(2, 15)}, 0, BoomerangExhaust}},
    {kFourGroupSpray, {10000, 40, {graphic02, 0.5,  graphic03, 0.35},
        {DropRing(6, 20), DropRing(8, 30), DropOne(kRepair)}, 0, FourGroupSpray}},
    {kEscortRight, {30000, 30, {graphic02, 0.4,  graphic02, 0.3},
        {DropRing(4, 20), DropRing(6, 30)}, 0, Escort}},
    {kEscortLeft, {30000, 30, {graphic03, 0.4,  graphic03, 0.3},
        {DropRing(4, 20), DropRing(6, 30)}, 0, Escort}},
    {kMinion, {2000, 30, {graphic01, 0.4,  graphic01, 0.3},
        {DropRing(2, 15)}, 1000, Minion}},
};
// clang-format on

// The rows spread out into a table indexed by type; every type has its row.
constexpr std::array<EnemyInfo, enemy::kCount + 1> kEnemyInfo = [] {
    std::array<EnemyInfo, enemy::kCount + 1> table{};
    // The fill matters for entry 0, which no row claims: a zeroed entry would have imageA 0, which
    // counts as an image to draw, whereas kNoEnemy has -1.
    table.fill(kNoEnemy);
    // A later row with the same type would replace the earlier one. An index past the table's end
    // fails to compile, as this runs in a constant expression.
    for (const EnemyRow& row : kEnemyRows) table[row.type] = row.info;
    return table;
}();
// This compares only the number of rows, so each type must also appear exactly once; a repeated
// type would leave another with the empty row.
static_assert(std::size(kEnemyRows) == enemy::kCount, "one row per enemy type");

}  // namespace

// The reference points at constant data, so it stays valid after the enemy's slot is freed. Types
// 1 to 22 reach the table; 0, negatives and 23 upward get kNoEnemy.
const EnemyInfo& EnemyInfoOf(int type) {
    return type > 0 && type <= enemy::kCount ? kEnemyInfo[type] : kNoEnemy;
}
