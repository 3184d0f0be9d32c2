/*
 * Lets the player pick one of four craft types, then clears the last game's state and bullets and
 * hands over to Play. The rows are drawn first and the cursor moved after them.
 */
#include "screens/type_select.h"

#include "platform/kit.h"
#include "projectile/bullet_pool.h"
#include "screens/menu_keys.h"
#include "state/game_state.h"
#include "state/scene.h"

namespace {

struct TypeRow {
    const char* name;
    int r, g, b;
};

// Row k (1-based) chooses playerType k and stands at y = 200 + 40 k.
constexpr TypeRow kTypeRows[4] = {
    {"type A", 0, 255, 0},
    {"type B", 64, 128, 255},
    {"type C", 255, 255, 0},
    {"type D", 255, 0, 255},
};

// Row 1 stands at y 240 and row 4 at 360, both inside the grey box from 220 to 400.
int RowY(int row) { return 200 + 40 * row; }

}  // namespace

void TypeSelectScene(GameState& state) {
    DrawRotaGraph(320, 240, 1.0, 0.0, state.images[img::choosegraphic], TRUE, FALSE, FALSE);
    DrawBox(420, 220, 560, 400, GetColor(64, 64, 64), TRUE);
    for (int row = 1; row <= 4; ++row) {
        const TypeRow& type = kTypeRows[row - 1];
        DrawFormatString(480, RowY(row), GetColor(type.r, type.g, type.b), "%s", type.name);
    }

    MoveMenuCursor(state, 4);
    if (MenuKeyPressed(state, kKeyZ)) {
        state.playerType = state.menuCursor;
        currentScene = Play;
        state.menuCursor = 1;
        ResetForNewGame(state);
        // Skips RememberMenuKey, so this Z is not written into lastKey after the reset.
        return;
    }
    if (MenuKeyPressed(state, kKeyX)) {
        currentScene = Title;
        // No return here: the arrow is drawn once more, at row 1, and the held X goes into
        // lastKey.
        state.menuCursor = 1;
    }
    DrawFormatString(440, RowY(state.menuCursor), GetColor(255, 255, 255), "->");
    RememberMenuKey(state);
}

void ResetForNewGame(GameState& state) {
    ClearStateForNewGame(state);
    FreeAllBullets(state);
}
