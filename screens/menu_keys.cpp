/*
 * Turns held keys into menu presses by comparing them with lastKey, so a menu must make its tests
 * before RememberMenuKey overwrites that value for the next frame.
 */
#include "screens/menu_keys.h"

#include "platform/kit.h"
#include "state/game_state.h"

namespace {

// Indexed by MenuKeyClass; the order is also the priority of RememberMenuKey.
constexpr int kClassKeys[] = {0, KEY_INPUT_Z, KEY_INPUT_X, KEY_INPUT_UP, KEY_INPUT_DOWN};

}  // namespace

bool MenuKeyPressed(const GameState& state, MenuKeyClass key) {
    return CheckHitKey(kClassKeys[key]) == 1 && state.lastKey != key;
}

void MoveMenuCursor(GameState& state, int rows) {
    if (MenuKeyPressed(state, kKeyUp)) state.menuCursor -= 1;
    if (MenuKeyPressed(state, kKeyDown)) state.menuCursor += 1;
    // From row 1 of 4, Up gives 0 and wraps to 4; Down from 4 gives 5 and wraps to 1.
    if (state.menuCursor < 1) state.menuCursor = rows;
    else if (state.menuCursor > rows) state.menuCursor = 1;
}

void RememberMenuKey(GameState& state) {
    state.lastKey = kNoKey;
    for (int key = kKeyZ; key <= kKeyDown; ++key) {
        if (CheckHitKey(kClassKeys[key]) == 1) {
            state.lastKey = key;
            return;
        }
    }
}
