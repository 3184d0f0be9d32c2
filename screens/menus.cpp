/*
 * Runs the title and pause menus, which share a two-row layout, menuCursor and lastKey. Each
 * handler draws the picture and rows, moves the cursor and acts on Z before it draws the arrow, so
 * the arrow shows this frame's move.
 */
#include "screens/menus.h"

#include "platform/kit.h"
#include "screens/menu_keys.h"
#include "state/game_state.h"
#include "state/scene.h"

namespace {

struct TwoRowMenu {
    int picture;
    const char* rows[2];
};

constexpr TwoRowMenu kTitleMenu = {img::titlegraphic, {"START GAME", "QUIT"}};
constexpr TwoRowMenu kPauseMenu = {img::pausegraphic, {"RESUME", "QUIT"}};

void DrawMenu(const GameState& state, const TwoRowMenu& menu) {
    const unsigned white = GetColor(255, 255, 255);
    DrawRotaGraph(320, 240, 1.0, 0.0, state.images[menu.picture], TRUE, FALSE, FALSE);
    DrawFormatString(480, 320, white, "%s", menu.rows[0]);
    DrawFormatString(480, 340, white, "%s", menu.rows[1]);
}

void DrawCursor(const GameState& state) {
    // Row 1 lands at y 320 and row 2 at 340, level with the texts of DrawMenu.
    DrawFormatString(440, 300 + 20 * state.menuCursor, GetColor(255, 255, 255), "->");
}

}  // namespace

void TitleScene(GameState& state) {
    DrawMenu(state, kTitleMenu);
    MoveMenuCursor(state, 2);
    if (MenuKeyPressed(state, kKeyZ)) currentScene = state.menuCursor == 1 ? TypeSelect : Exit;
    DrawCursor(state);
    RememberMenuKey(state);
}

void PauseScene(GameState& state) {
    DrawMenu(state, kPauseMenu);
    MoveMenuCursor(state, 2);
    if (MenuKeyPressed(state, kKeyZ)) {
        if (state.menuCursor == 1) {
            // Play reads keys directly; lastKey 0 keeps a later pause from
            // mistaking this Z for one still held.
            currentScene = Play;
            state.lastKey = kNoKey;
            return;
        }
        currentScene = Title;
        // The title uses the same cursor and so opens on START GAME; RememberMenuKey below stores
        // this Z, which keeps the title from acting on it.
        state.menuCursor = 1;
    }
    DrawCursor(state);
    RememberMenuKey(state);
}
