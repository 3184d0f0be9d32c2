// The menus' key memory: presses made from held keys with lastKey, the cursor's
// wrap, and what Z and X do on the title, pause and type selection screens.
#include "screens/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit.h"
#include "screens/type_select.h"
#include "tests/support/game_fixture.h"

namespace {

using Keys = std::vector<int>;

// One key sequence, with the state before it and the state it must leave. The expected values hold
// after the last frame or, if a handler changes the scene earlier, after the frame that did so.
struct MenuCase {
    const char* name;
    SceneId scene;
    int startCursor;
    // The key remembered from the frame before: 0 for none, 1 for Z, 2 for X, 3 for Up and 4 for
    // Down. A key acts only if it is not the remembered one. When several are held, the lowest
    // number is stored.
    int startLastKey;
    std::vector<Keys> frames;  // keys held in each frame, one handler call per frame
    int cursor;                // after the last frame
    int lastKey;
    SceneId sceneAfter;
};

constexpr int Z = KEY_INPUT_Z, X = KEY_INPUT_X, UP = KEY_INPUT_UP, DOWN = KEY_INPUT_DOWN;

// Only one key is remembered, which explains the odd rows. With Up and Down held, 3 is stored, so
// Down counts as new in every frame: from row 1, Up wraps to 4 and Down back to 1, then Down alone
// gives 2 and 3. With Z held, 1 is stored, so Up repeats: 4, 3, 2. The cursor moves before Z is
// read, so Up and Z together choose the row just reached.
const MenuCase kCases[] = {
    {"held Up moves once", Title, 1, 0, {{UP}, {UP}, {UP}}, 2, 3, Title},
    {"Up again after release", Title, 1, 0, {{UP}, {}, {UP}}, 1, 3, Title},
    {"Down wraps from the last row", Title, 2, 0, {{DOWN}}, 1, 4, Title},
    {"Up and Down cancel, then Down repeats", Title, 1, 0, {{UP, DOWN}}, 1, 3, Title},
    {"Down acts every frame with Up",
     TypeSelect,
     1,
     0,
     {{UP, DOWN}, {UP, DOWN}, {UP, DOWN}},
     3,
     3,
     TypeSelect},
    {"Z held makes Up repeat", TypeSelect, 1, 1, {{Z, UP}, {Z, UP}, {Z, UP}}, 2, 1, TypeSelect},
    {"Z held from before does not act", Title, 1, 1, {{Z}, {Z}}, 1, 1, Title},
    {"Up then Z on the same frame chooses QUIT", Title, 1, 0, {{Z, UP}}, 2, 1, Exit},
    {"START GAME", Title, 1, 0, {{Z}}, 1, 1, TypeSelect},
    {"X does nothing on the title", Title, 1, 0, {{X}}, 1, 2, Title},
    {"RESUME stores no key and draws no cursor", Pause, 1, 0, {{Z}}, 1, 0, Play},
    {"pause QUIT returns to the title on row 1", Pause, 2, 0, {{Z}}, 1, 1, Title},
    {"Up from type A wraps to type D", TypeSelect, 1, 0, {{UP}}, 4, 3, TypeSelect},
    {"X returns to the title", TypeSelect, 3, 0, {{X}}, 1, 2, Title},
    {"Z wins over X", TypeSelect, 2, 0, {{Z, X}}, 1, 0, Play},
};

// Calls one handler directly instead of running a whole pass, so each frame of a case reads the
// keys exactly once. Play and Exit have no menu handler and do nothing here.
void RunHandler(GameState& state) {
    switch (currentScene) {
        case Title:
            TitleScene(state);
            break;
        case Pause:
            PauseScene(state);
            break;
        case TypeSelect:
            TypeSelectScene(state);
            break;
        default:
            break;
    }
}

using MenuTest = GameTest;

TEST_F(MenuTest, KeySequences) {
    for (const MenuCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cases share one game state, so scene, cursor and key memory are all set again before
        // each of them.
        currentScene = c.scene;
        s().menuCursor = c.startCursor;
        s().lastKey = c.startLastKey;
        for (const Keys& keys : c.frames) {
            // Only the handler of the scene the case started in; a switch ends the run.
            if (currentScene != c.scene) break;
            // Keys of the previous frame are released first; otherwise an empty frame could not
            // stand for letting go.
            Hold({});
            for (int key : keys) headless::SetKey(key, true);
            RunHandler(s());
        }
        EXPECT_EQ(s().menuCursor, c.cursor);
        EXPECT_EQ(s().lastKey, c.lastKey);
        EXPECT_EQ(currentScene, c.sceneAfter);
    }
}

// Compares the complete list of texts in draw order, so an added, lost or moved line fails. No key
// is pressed, so the cursor is drawn on the row set here.
TEST_F(MenuTest, ScreensDrawTheirTextsAndCursor) {
    struct Screen {
        SceneId scene;
        int cursor;
        std::vector<std::string> texts;
        int cursorY;
    };
    const Screen screens[] = {
        {Title, 2, {"START GAME", "QUIT", "->"}, 340},
        {Pause, 1, {"RESUME", "QUIT", "->"}, 320},
        {TypeSelect, 3, {"type A", "type B", "type C", "type D", "->"}, 320},
    };
    for (const Screen& screen : screens) {
        headless::ClearDrawLog();
        currentScene = screen.scene;
        s().menuCursor = screen.cursor;
        RunHandler(s());
        std::vector<std::string> texts;
        for (const auto& call : headless::DrawLog())
            if (call.kind == headless::DrawKind::Text) texts.push_back(call.text);
        EXPECT_EQ(texts, screen.texts);
        // The arrow is the last draw of each screen, and its height depends on the chosen row.
        const auto& cursor = headless::DrawLog().back();
        EXPECT_EQ(cursor.x, 440);
        EXPECT_EQ(cursor.y, screen.cursorY);
    }
}

}  // namespace
