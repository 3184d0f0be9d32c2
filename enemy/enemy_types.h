// The 22 enemy types, as enemyType holds them, named for how they attack; 0 is a free
// slot. Everything about a type is its row of the table in enemy/enemy_table.cpp.
#pragma once

namespace enemy {
enum Type : int {
    kAimedShot = 1,            // one aimed bullet at a time
    kThreeWay = 2,             // aimed three-way volleys, then quiet
    kWheel = 3,                // a nine-bullet wheel turning with the stage
    kRing = 4,                 // one full ring
    kSpray = 5,                // a random three-way spray every frame
    kDenseRing = 6,            // one dense ring of 72
    kRingAndFans = 7,          // a ring and two aimed fans
    kTwinStream = 8,           // a two-way stream turning fast
    kTripleStream = 9,         // a three-way stream turning slowly
    kBurst = 10,               // one random double burst
    kCross = 11,               // a four-way cross on the stage clock
    kRingAndTwinFans = 12,     // a ring, then two parallel aimed fans
    kAcceleratingStream = 13,  // an aimed stream of bullets that speed up
    kSlowRing = 14,            // one slow ring
    kFlippingSpiral = 15,      // a spiral whose sense flips with the stage clock
    kHeavySprayer = 16,        // all six orbs down one line, and aimed fans
    kClockedFourWay = 17,      // an aimed four-way on the stage clock
    kBoomerang = 18,           // exhaust that stops and comes back
    kFourGroupSpray = 19,      // four random groups of four
    kEscortRight = 20,         // the stage 3 boss's escort on its right
    kEscortLeft = 21,          // and on its left
    kMinion = 22,              // the stage 3 boss's minion, which dies with it
};
constexpr int kCount = kMinion;
}  // namespace enemy
