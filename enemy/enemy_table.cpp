#include "enemy/enemy_table.h"

#include "state/image_ids.h"

namespace {

using namespace img;

// Not drawn, no hit points, no drops.
constexpr EnemyInfo kNoEnemy = {0, 0, {-1, 0.0, -1, 0.0}, {}, 0};

// Indexed by type. Types 20 and 21 are the stage 3 boss's escorts, 22 its minion.
// Columns: hit points, hit radius, look {image A, scale A, image B, scale B}, drops
// in the order they are made, the boss's loss.
// clang-format off
constexpr EnemyInfo kEnemyInfo[kEnemyTypeCount + 1] = {
    kNoEnemy,                                                                           // 0
    {  600, 30, {graphic01, 0.4,  graphic01, 0.3},  {DropOne(1)}, 0},                   // 1
    {  250, 20, {graphic01, 0.3,  graphic01, 0.2},  {DropOne(1)}, 0},                   // 2
    {  600, 30, {graphic01, 0.4,  graphic01, 0.3},  {DropRing(4, 15)}, 0},              // 3
    {  300, 20, {graphic02, 0.3,  graphic02, 0.2},  {DropOne(1), DropOne(1, 15)}, 0},   // 4
    {  600, 30, {graphic01, 0.4,  graphic03, 0.3},  {DropRing(3, 15)}, 0},              // 5
    {  450, 25, {graphic03, 0.3,  graphic03, 0.2},  {DropRing(4, 15)}, 0},              // 6
    {  300, 20, {graphic02, 0.3,  graphic01, 0.2},  {DropOne(1), DropOne(1, 15)}, 0},   // 7
    {  500, 30, {graphic01, 0.4,  graphic02, 0.3},  {DropRing(4, 15)}, 0},              // 8
    { 1000, 35, {graphic03, 0.45, graphic02, 0.35}, {DropRing(6, 20)}, 0},              // 9
    {  300, 20, {graphic01, 0.3,  graphic01, 0.2},  {DropOne(1)}, 0},                   // 10
    { 3000, 30, {graphic01, 0.4,  graphic02, 0.3},  {DropRing(8, 30)}, 0},              // 11
    {  700, 30, {graphic01, 0.4,  graphic02, 0.3},  {DropRing(3, 15)}, 0},              // 12
    {  200, 20, {graphic01, 0.3,  graphic01, 0.2},  {DropRing(2, 15)}, 0},              // 13
    {  350, 25, {graphic02, 0.3,  graphic01, 0.2},  {DropRing(2, 15)}, 0},              // 14
    { 1500, 30, {graphic03, 0.4,  graphic02, 0.3},  {DropRing(5, 15)}, 0},              // 15
    { 8000, 40, {graphic02, 0.5,  graphic03, 0.35}, {DropRing(6, 20), DropRing(8, 30)}, 0},  // 16
    {  600, 20, {graphic01, 0.3,  graphic02, 0.2},  {DropRing(2, 15)}, 0},              // 17
    {  500, 20, {graphic01, 0.3,  graphic02, 0.2},  {DropRing(2, 15)}, 0},              // 18
    {10000, 40, {graphic02, 0.5,  graphic03, 0.35},
     {DropRing(6, 20), DropRing(8, 30), DropOne(2)}, 0},                                // 19
    {30000, 30, {graphic02, 0.4,  graphic02, 0.3},  {DropRing(4, 20), DropRing(6, 30)}, 0},  // 20
    {30000, 30, {graphic03, 0.4,  graphic03, 0.3},  {DropRing(4, 20), DropRing(6, 30)}, 0},  // 21
    { 2000, 30, {graphic01, 0.4,  graphic01, 0.3},  {DropRing(2, 15)}, 1000},           // 22
};
// clang-format on

}  // namespace

const EnemyInfo& EnemyInfoOf(int type) {
    return type > 0 && type <= kEnemyTypeCount ? kEnemyInfo[type] : kNoEnemy;
}
