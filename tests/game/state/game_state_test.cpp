// Construction and the new-game reset of the one game record.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/game_fixture.h"

namespace {

using GameStateTest = GameTest;

TEST_F(GameStateTest, StartsInTheMenuState) {
    EXPECT_EQ(s().menuCursor, 1);
    EXPECT_EQ(s().lastKey, 0);
    EXPECT_EQ(s().playerType, 1);
    EXPECT_EQ(s().bossHp, 1);  // not 0: nothing may read the boss as fallen
    EXPECT_EQ(s().stage, 0);
    EXPECT_EQ(s().hp, 0);
    EXPECT_EQ(s().bossHpMax, 0);
    EXPECT_EQ(s().score, 0u);
    EXPECT_EQ(s().playerX, 0.0);
    for (int i = 0; i < kBulletCap; ++i) ASSERT_EQ(s().bulletKind[i] | int(s().bulletX[i]), 0);
    for (int i = 0; i < kEnemyCap; ++i) ASSERT_EQ(s().enemyType[i] | s().enemyHp[i], 0);
}

// A game left in any state: every header field and pool slot written.
void Dirty(GameState& st) {
    st.clearTimer = 7;
    st.resultTimer = 99;
    st.perfectFlag = 1;
    st.menuCursor = 3;
    st.lastKey = 4;
    st.multiplier = 123456789012ull;
    st.score = 987654321098ull;
    st.stage = 3;
    st.stageFrame = 4000;
    st.missCount = 12;
    st.hp = 0;
    st.damageFlash = 150;
    st.hpTrail = 40;
    st.invincible = 5;
    st.dollActive = -3;
    st.shield = 77;
    st.playerType = 3;
    st.playerX = 12.5;
    st.playerY = 33.0;
    st.energy = 88.8;
    st.bossHp = -50;
    st.bossHpMax = 250000;
    st.bossTimer = 900;
    st.bossPhase = 2;
    st.bossX = 170.0;
    st.bossY = 123.0;
    st.bossSpeed = 1.5;
    st.bossAngle = 0.25;
    for (int i = 0; i < kBulletCap; ++i) {
        st.bulletKind[i] = 33;
        st.bulletX[i] = 1.0;
    }
    for (int i = 0; i < kShotCap; ++i) st.shotKind[i] = 2, st.shotX[i] = 2.0;
    for (int i = 0; i < kEnemyCap; ++i) st.enemyType[i] = 5, st.enemyHp[i] = 9;
    for (int i = 0; i < kDecoCap; ++i) st.decoKind[i] = 1, st.decoY[i] = 3.0;
    for (int i = 0; i < kPickupCap; ++i) st.pickupKind[i] = 1, st.pickupY[i] = 4.0;
    for (int i = 0; i < kEffectCap; ++i) st.effectKind[i] = 1, st.effectLife[i] = 6;
}

// The header fields, clearTimer through bossAngle, as one span of bytes.
std::vector<unsigned char> HeaderBytes(const GameState& st) {
    const auto* first = reinterpret_cast<const unsigned char*>(&st.clearTimer);
    const auto* last = reinterpret_cast<const unsigned char*>(&st.bossAngle + 1);
    return {first, last};
}

// Nothing of the last game survives the reset: from any state it leaves exactly what
// it leaves after a fresh start with the same choices, and the boss's leftovers,
// which the next arrival sets.
TEST_F(GameStateTest, NewGameClearsTheLastGameButKeepsTheChoices) {
    GameState* fresh = CreateGameState();
    fresh->menuCursor = 3;
    fresh->playerType = 3;
    fresh->bossHpMax = 250000;
    fresh->bossX = 170.0;
    fresh->bossY = 123.0;
    fresh->bossSpeed = 1.5;
    fresh->bossAngle = 0.25;
    ResetForNewGame(*fresh);

    Dirty(s());
    const int images0 = s().images[0];
    ResetForNewGame(s());

    EXPECT_EQ(HeaderBytes(s()), HeaderBytes(*fresh));
    delete fresh;
    EXPECT_EQ(s().stage, 1);
    EXPECT_EQ(s().hp, 100);
    EXPECT_EQ(s().playerType, 3);
    EXPECT_EQ(s().images[0], images0);

    // Every object is gone, by its kind alone; the passes zero the rest later.
    for (int i = 0; i < kBulletCap; ++i) ASSERT_EQ(s().bulletKind[i], 0);
    for (int i = 0; i < kShotCap; ++i) ASSERT_EQ(s().shotKind[i], 0);
    for (int i = 0; i < kEnemyCap; ++i) ASSERT_EQ(s().enemyType[i], 0);
    for (int i = 0; i < kDecoCap; ++i) ASSERT_EQ(s().decoKind[i], 0);
    for (int i = 0; i < kPickupCap; ++i) ASSERT_EQ(s().pickupKind[i], 0);
    for (int i = 0; i < kEffectCap; ++i) ASSERT_EQ(s().effectKind[i], 0);
    EXPECT_EQ(s().bulletX[kBulletCap - 1], 1.0);
    EXPECT_EQ(s().enemyHp[0], 9);
    EXPECT_EQ(s().effectLife[0], 6);
}

}  // namespace
