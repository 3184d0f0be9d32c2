// Choosing a type: Z on a row starts a new game with that row's craft.
#include "screens/type_select.h"

#include <gtest/gtest.h>

#include "platform/kit.h"
#include "state/scene.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr int Z = KEY_INPUT_Z;

// In the menus' suite: type selection reads Z through their key memory (lastKey).
using MenuTest = GameTest;

TEST_F(MenuTest, EachRowStartsItsOwnType) {
    for (int row = 1; row <= 4; ++row) {
        currentScene = TypeSelect;
        s().menuCursor = row;
        s().lastKey = 0;
        s().stage = 3;
        s().score = 55;
        Hold({Z});
        TypeSelectScene(s());
        EXPECT_EQ(currentScene, Play);
        EXPECT_EQ(s().playerType, row);
        EXPECT_EQ(s().menuCursor, 1);
        EXPECT_EQ(s().stage, 1);
        EXPECT_EQ(s().score, 0u);
        EXPECT_EQ(s().lastKey, 0);
    }
}

}  // namespace
