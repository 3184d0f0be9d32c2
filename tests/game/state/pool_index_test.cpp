// The bullet pool's bookkeeping must never show: over long random runs of launches,
// passes, hits, clears, new games and hand-written slots, a launch takes exactly the
// slot a scan from slot 0 would, a pass leaves every free slot zero, and every bullet
// flies exactly as x += cos(angle) x speed says, whether its direction was reused or
// worked out again, in busy words and sparse ones.
#include "state/pool_index.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "projectile/bullets.h"
#include "state/bit_cast.h"
#include "state/play_field.h"
#include "state/pool_slots.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

bool SameBits(double a, double b) { return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b); }

// A small pool whose last word is only partly there, driven through the index as
// the bullet pool drives it, beside a copy driven by the plain scan and full pass.
TEST(PoolIndexTest, FindsTheSlotAScanFindsAndPassesZeroAsAFullPassDoes) {
    constexpr int kCap = 200;
    std::mt19937 rng(7);
    PoolIndex<kCap> index{};
    std::int32_t kinds[kCap] = {};
    double field[kCap] = {};
    std::int32_t plainKinds[kCap] = {};
    double plainField[kCap] = {};
    auto roll = [&rng](int n) { return int(rng() % unsigned(n)); };

    for (int round = 0; round < 4000; ++round) {
        const int op = roll(100);
        if (op < 70) {
            // A volley, often enough to fill the pool and have launches dropped.
            for (int k = roll(8); k >= 0; --k) {
                const int slot = FindOpenSlot(index);
                ASSERT_EQ(slot, FindFreeSlot(kinds, kCap)) << round;
                if (slot < 0) break;
                // Now and then a launch of kind 0: it leaves a free slot holding values.
                const int kind = roll(10) == 0 ? 0 : 1 + roll(30);
                field[slot] = plainField[slot] = 1.0 + roll(1000);
                kinds[slot] = plainKinds[slot] = kind;
                NoteSpawned(index, slot, kind);
            }
        } else if (op < 80) {
            // The first live slot from a random one on, if any.
            int slot = roll(kCap);
            for (int k = 0; k < kCap && kinds[slot] == 0; ++k) slot = (slot + 1) % kCap;
            kinds[slot] = plainKinds[slot] = 0;
            NoteFreed(index, slot);
        } else if (op < 99) {
            // A pass whose step frees some bullets, the same ones on both sides.
            auto freesIt = [round](int slot) { return (slot * 7 + round) % 23 == 0; };
            for (int w = 0; w < index.dirtyWordEnd; ++w) {
                for (std::uint64_t live = index.live[w] & index.dirty[w]; live != 0;
                     live &= live - 1) {
                    const int slot = w * 64 + std::countr_zero(live);
                    field[slot] += 1.0;
                    if (freesIt(slot)) {
                        kinds[slot] = 0;
                        NoteFreed(index, slot);
                    }
                }
                ZeroFreeSlotsOfWord(index, w, [&](int slot) { field[slot] = 0.0; });
            }
            TrimDirtyWordEnd(index);
            for (int slot = 0; slot < kCap; ++slot) {
                if (plainKinds[slot] != 0) {
                    plainField[slot] += 1.0;
                    if (freesIt(slot)) plainKinds[slot] = 0;
                }
                if (plainKinds[slot] == 0) plainField[slot] = 0.0;
            }
        } else if (roll(2) == 0) {
            for (int w = 0; w < index.dirtyWordEnd; ++w)
                ZeroDirtySlotsOfWord(index, w, [&](int slot) { kinds[slot] = 0, field[slot] = 0; });
            NoteAllZeroed(index);
            for (int slot = 0; slot < kCap; ++slot) plainKinds[slot] = 0, plainField[slot] = 0;
        } else {
            for (int slot = 0; slot < kCap; ++slot) kinds[slot] = plainKinds[slot] = 0;
            NoteAllFreed(index);
        }
        for (int slot = 0; slot < kCap; ++slot) {
            ASSERT_EQ(kinds[slot], plainKinds[slot]) << round << " " << slot;
            ASSERT_TRUE(SameBits(field[slot], plainField[slot])) << round << " " << slot;
            const bool live = index.live[slot / 64] >> (slot % 64) & 1;
            const bool dirty = index.dirty[slot / 64] >> (slot % 64) & 1;
            ASSERT_EQ(live, kinds[slot] != 0) << round << " " << slot;
            if (!dirty) {
                ASSERT_EQ(field[slot], 0.0) << round << " " << slot;
            }
            if (slot / 64 >= index.dirtyWordEnd) {
                ASSERT_FALSE(dirty) << round << " " << slot;
            }
        }
    }
}

class BulletPoolIndexTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        LoadStandInImages(s());
        s().stage = 5;  // no script
    }

    int Roll(int n) { return int(rng() % unsigned(n)); }

    // A volley: up to a hundred launches of one kind from one point, now and then
    // turning or speeding up, some from outside the field or right on the craft.
    void Volley() {
        static const int kKinds[] = {1, 2, 6, 11, 12, 21, 23, 31, 33, 0, 7, -4};
        const int kind = kKinds[Roll(12)];
        const double x = Roll(10) == 0 ? s().playerX : -20.0 + Roll(400);
        const double y = Roll(10) == 0 ? s().playerY : -20.0 + Roll(520);
        // Signed zeros as well: adding +0.0 turns an angle of -0.0 into +0.0, adding
        // -0.0 changes nothing, and the pass may only skip the turns that change nothing.
        static const double kTurns[] = {0.0, 0.0, 0.0, -0.0, 0.02, -1.0};
        const double turn = kTurns[Roll(6)];
        const double accel = Roll(3) == 0 ? (Roll(2) ? 0.05 : -0.1) : 0.0;
        const bool minusZero = Roll(6) == 0;
        const int count = 1 + Roll(100);
        for (int k = 0; k < count; ++k) {
            const int expected = FindFreeSlot(s().bulletKind, kBulletCap);
            const double angle = minusZero && k % 2 == 0 ? -0.0 : k * 0.1;
            ASSERT_EQ(SpawnEnemyBullet(s(), x, y, 0.5 + Roll(8), angle, kind, turn, accel, 3.0),
                      expected);
        }
    }

    // How near a bullet of this kind may come before it touches the craft; 0 for
    // the kinds the game does not know, which never touch it.
    static int HitRadius(int kind) {
        if (kind == 11 || kind == 12) return 2;
        const bool known =
            (kind >= 1 && kind <= 6) || (kind >= 21 && kind <= 23) || (kind >= 31 && kind <= 33);
        return known ? 3 : 0;
    }

    struct Flight {
        double x, y, speed, angle;
    };

    // The move as the rules state it, for every live bullet.
    std::vector<Flight> ExpectedFlights() {
        std::vector<Flight> flights(kBulletCap);
        for (int i = 0; i < kBulletCap; ++i) {
            if (s().bulletKind[i] == 0) continue;
            Flight f{s().bulletX[i], s().bulletY[i], s().bulletSpeed[i], s().bulletAngle[i]};
            f.x += std::cos(f.angle) * f.speed;
            f.y += std::sin(f.angle) * f.speed;
            const double a = s().bulletAccel[i];
            const double limit = s().bulletSpeedLimit[i];
            if ((a > 0.0 && f.speed < limit) || (a < 0.0 && f.speed > limit)) f.speed += a;
            f.angle += s().bulletTurn[i];
            flights[i] = f;
        }
        return flights;
    }

    void PassAndCheck(int round) {
        const std::vector<Flight> flights = ExpectedFlights();
        UpdateEnemyBullets(s());
        for (int i = 0; i < kBulletCap; ++i) {
            if (s().bulletKind[i] != 0) {
                // Whatever left the field or touched the craft is gone.
                ASSERT_FALSE(OutsideField(s().bulletX[i], s().bulletY[i])) << round << " " << i;
                const double dx = s().bulletX[i] - s().playerX;
                const double dy = s().bulletY[i] - s().playerY;
                if (HitRadius(s().bulletKind[i]) > 0) {
                    ASSERT_GE(std::sqrt(dx * dx + dy * dy), HitRadius(s().bulletKind[i]))
                        << round << " " << i;
                }
                ASSERT_TRUE(SameBits(s().bulletX[i], flights[i].x)) << round << " " << i;
                ASSERT_TRUE(SameBits(s().bulletY[i], flights[i].y)) << round << " " << i;
                ASSERT_TRUE(SameBits(s().bulletSpeed[i], flights[i].speed)) << round << " " << i;
                ASSERT_TRUE(SameBits(s().bulletAngle[i], flights[i].angle)) << round << " " << i;
                continue;
            }
            for (const double* field : {s().bulletX, s().bulletY, s().bulletSpeed, s().bulletAngle,
                                        s().bulletTurn, s().bulletAccel, s().bulletSpeedLimit})
                ASSERT_TRUE(SameBits(field[i], 0.0)) << round << " " << i;
        }
    }

    std::mt19937 rng{11};
};

TEST_F(BulletPoolIndexTest, LaunchesPassesHitsClearsAndNewGamesMatchThePlainRules) {
    for (int round = 0; round < 400; ++round) {
        const int op = Roll(100);
        if (op < 45) {
            Volley();
        } else if (op < 85) {
            // Mostly invulnerable, so touching bullets are only absorbed; sometimes
            // not, and a hit clears the pool in the middle of the pass.
            s().invincible = Roll(6) == 0 ? 0 : 5;
            PassAndCheck(round);
        } else if (op < 90) {
            ClearEnemyBullets(s());
        } else if (op < 94) {
            ResetForNewGame(s());
            s().stage = 5;
        } else {
            // Slots written by hand, as tests do, then the bookkeeping brought back.
            for (int k = 0; k < 20; ++k) {
                const int slot = Roll(kBulletCap / 8);
                s().bulletKind[slot] = Roll(3) == 0 ? 0 : 1;
                s().bulletY[slot] = Roll(480);
                s().bulletSpeed[slot] = Roll(3);
                // A new heading and flight for a bullet that may have flown for a while.
                s().bulletAngle[slot] = Roll(7) * 0.5;
                s().bulletTurn[slot] = Roll(2) ? 0.0 : 0.01;
                s().bulletAccel[slot] = Roll(2) ? 0.0 : 0.05;
                s().bulletSpeedLimit[slot] = 2.0;
            }
            SyncBulletPool(s());
        }
        if (HasFatalFailure()) return;
        const PoolFault fault = CheckBulletPool(s());
        ASSERT_EQ(fault.what, nullptr) << round << ", slot " << fault.slot << ": " << fault.what;
    }
}

// Drawn in slot order, each at its position after this frame's move; twice for the
// twin-drawn kinds. Busy words move all at once, so the order is worth checking.
TEST_F(BulletPoolIndexTest, PassDrawsInSlotOrderAtTheMovedPositions) {
    for (int k = 0; k < 30; ++k) Volley();
    s().invincible = 5;
    const std::vector<Flight> flights = ExpectedFlights();
    std::vector<std::pair<float, float>> expected;
    for (int i = 0; i < kBulletCap; ++i) {
        const int kind = s().bulletKind[i];
        const bool drawn = (kind >= 1 && kind <= 6) || kind == 11 || kind == 12 ||
                           (kind >= 21 && kind <= 23) || (kind >= 31 && kind <= 33);
        if (!drawn) continue;
        const int times = kind >= 21 && kind <= 23 ? 2 : 1;
        for (int t = 0; t < times; ++t)
            expected.push_back({float(flights[i].x), float(flights[i].y)});
    }
    headless::ClearDrawLog();
    UpdateEnemyBullets(s());
    std::vector<std::pair<float, float>> drawn;
    for (const headless::DrawCall& call : headless::DrawLog())
        drawn.push_back({float(call.x), float(call.y)});
    EXPECT_EQ(drawn, expected);
}

// A hand-written slot the book was not told of is found at that very slot, whichever
// rule it breaks; and a launch into one stops the program instead of handing out a
// slot that holds a bullet.
TEST_F(BulletPoolIndexTest, CheckFindsTheFirstSlotWrittenByHand) {
    struct Case {
        const char* name;
        void (*write)(GameState&);
        int slot;
    };
    const Case cases[] = {
        {"a kind in a free slot", [](GameState& g) { g.bulletKind[300] = 1; }, 300},
        {"a value in a clean slot", [](GameState& g) { g.bulletY[5000] = 1.0; }, 5000},
        {"a turn given to a straight bullet", [](GameState& g) { g.bulletTurn[1] = 0.1; }, 1},
        {"an acceleration given to a steady bullet",
         [](GameState& g) { g.bulletAccel[1] = 0.1, g.bulletSpeedLimit[1] = 9.0; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEnemyBullets(s());
        for (int k = 0; k < 3; ++k) SpawnEnemyBullet(s(), 100.0, 100.0, 1.0, 0.5, 1);
        s().invincible = 5;
        UpdateEnemyBullets(s());
        ASSERT_EQ(CheckBulletPool(s()).what, nullptr);
        c.write(s());
        EXPECT_EQ(CheckBulletPool(s()).slot, c.slot);
        SyncBulletPool(s());
        EXPECT_EQ(CheckBulletPool(s()).what, nullptr);
    }
}

TEST_F(BulletPoolIndexTest, LaunchIntoASlotWrittenByHandStops) {
    ClearEnemyBullets(s());
    s().bulletKind[0] = 1;
    EXPECT_DEATH(SpawnEnemyBullet(s(), 100.0, 100.0, 1.0, 0.5, 1), "SyncBulletPool");
}

}  // namespace
