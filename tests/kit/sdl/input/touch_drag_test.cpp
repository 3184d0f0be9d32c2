// A finger dragged over the page steers the real game's craft on the SDL backend:
// the craft goes the finger's travel and stops on that point in every craft, never
// swinging around it, never pressing against the game's walls; the drag steers
// only in play, where auto-fire holds Fire too, and a swipe in a menu moves the
// cursor as a stick would.
#include <cmath>
#include <vector>

#include "app/session.h"
#include "platform/sdl/browser/exports.h"
#include "platform/sdl/input/craft_place.h"
#include "screens/type_select.h"
#include "state/craft_types.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "tests/kit/sdl/held_keys.h"
#include "tests/kit/sdl/sdl_fixture.h"

namespace {

constexpr int Bit(SDL_GameControllerButton button) { return 1 << button; }

struct Point {
    double x, y;
};

// The game started as the program starts it, its frame wait cut short by a stepped
// clock and its drawing skipped, since only the craft's place matters here.
class SteeringByTouch : public SdlBackend {
protected:
    void SetUp() override {
        UseDummyDriver();
        // Before the session: its frame timer's first readings must come from the
        // same clock as every later one, or the first frame's time runs backwards.
        sdlkit::UseSteppedClock(1);
        ASSERT_TRUE(StartSession(game)) << DxLib_LastError();
        sdlkit::SkipDrawing(true);
    }
    void TearDown() override {
        quivaline_touch_drag(0, 0, 0);
        quivaline_touch_auto_fire(0);
        quivaline_touch_pad(0, 0, 0);
        sdlkit::SkipDrawing(false);
        sdlkit::UseSteppedClock(0);
        EndSession(game);
        currentScene = Title;
    }
    GameState& s() { return *game.state; }
    // A new game of this type in a stage with no script (nothing shoots), the
    // craft at `at`, and one pass that tells the kit where it is.
    void StartPlay(int type, Point at) {
        s().playerType = type;
        ResetForNewGame(s());
        s().stage = 5;
        s().playerX = at.x;
        s().playerY = at.y;
        currentScene = Play;
        Pass();
    }
    void Pass() { ASSERT_TRUE(RunPass(game)); }
    Point Craft() { return {s().playerX, s().playerY}; }
    // A finger put down, then moved by (dx, dy) frame pixels, as the page reports
    // it; a fast finger goes part of the way before the first pass sees it down.
    void Drag(double dx, double dy) {
        quivaline_touch_drag(1, dx / 4, dy / 4);
        Pass();
        quivaline_touch_drag(1, dx, dy);
    }
    // Passes until one holds no key (at most `most`); how many held one.
    int PassesWhileHeld(int most) {
        for (int n = 0; n < most; ++n) {
            Pass();
            if (HeldKeys().empty()) return n;
        }
        return most;
    }
    Session game;
};

struct Travel {
    const char* what;
    double dx, dy;
};

TEST_F(SteeringByTouch, TheCraftGoesTheFingersTravelAndStopsOnThePoint) {
    const Travel travels[] = {
        {"up and right", 37, -23},
        {"left", -61, 0},
        {"a little down", 0, 3},
        {"down and left, mostly down", -4, 29},
        {"within half a slow step", 0.7, -0.5},
    };
    for (int type = craft::kTypeA; type <= craft::kTypeD; ++type) {
        for (const Travel& t : travels) {
            StartPlay(type, {180, 300});
            const Point from = Craft();
            const double slowStep = sdlkit::LastCraftPlace().slowStep;
            const double fullStep = sdlkit::LastCraftPlace().step;
            Drag(t.dx, t.dy);
            // On each axis the craft only ever moves one way: it never swings
            // around the point.
            Point before = from, way = {0, 0};
            int moving = 0;
            for (; moving < 60; ++moving) {
                Pass();
                const Point now = Craft();
                const Point step = {now.x - before.x, now.y - before.y};
                EXPECT_GE(step.x * way.x, 0) << t.what << ", type " << type;
                EXPECT_GE(step.y * way.y, 0) << t.what << ", type " << type;
                if (step.x != 0) way.x = step.x;
                if (step.y != 0) way.y = step.y;
                before = now;
                if (HeldKeys().empty()) break;
            }
            // At full speed while far: a pass or two of the slow steps at the end.
            EXPECT_LE(moving, (std::fabs(t.dx) + std::fabs(t.dy)) / fullStep + 4)
                << t.what << ", type " << type;
            const Point end = Craft();
            EXPECT_LE(std::fabs(end.x - (from.x + t.dx)), slowStep / 2 + 1e-9)
                << t.what << ", type " << type;
            EXPECT_LE(std::fabs(end.y - (from.y + t.dy)), slowStep / 2 + 1e-9)
                << t.what << ", type " << type;
            // Held still: the craft stays, and nothing is held while it does.
            for (int k = 0; k < 5; ++k) {
                Pass();
                EXPECT_TRUE(HeldKeys().empty()) << t.what << ", type " << type;
            }
            EXPECT_EQ(Craft().x, end.x) << t.what << ", type " << type;
            EXPECT_EQ(Craft().y, end.y) << t.what << ", type " << type;
            quivaline_touch_drag(0, 0, 0);
        }
    }
}

// The steering holds its own copy of the game's walls; where the game's keys stop
// the craft, the drag must stop it too, and then let go.
TEST_F(SteeringByTouch, ADragPastTheFieldEndsAtTheGamesWallHoldingNothing) {
    struct Corner {
        const char* what;
        Point from;
        double stickX, stickY;  // the way to it, for the keys
        double dx, dy;          // the drag, well past it
    };
    const Corner corners[] = {
        {"top left", {40, 44}, -1, -1, -200, -200},
        {"bottom right", {322, 437}, 1, 1, 150, 180},
        {"top, straight up", {180, 47}, 0, -1, 3, -120},
    };
    for (const Corner& c : corners) {
        StartPlay(craft::kTypeA, c.from);
        quivaline_touch_pad(0, c.stickX, c.stickY);
        for (int k = 0; k < 10; ++k) Pass();
        quivaline_touch_pad(0, 0, 0);
        const Point wall = Craft();

        StartPlay(craft::kTypeA, c.from);
        Drag(c.dx, c.dy);
        EXPECT_LT(PassesWhileHeld(30), 30) << c.what << ": keys held against the wall";
        EXPECT_NEAR(Craft().x, c.stickX == 0 ? c.from.x + c.dx : wall.x, 1.0) << c.what;
        EXPECT_NEAR(Craft().y, wall.y, 1.0) << c.what;
        quivaline_touch_drag(0, 0, 0);
    }
}

TEST_F(SteeringByTouch, LiftingTheFingerReleasesEverything) {
    StartPlay(craft::kTypeB, {180, 300});
    quivaline_touch_auto_fire(1);
    Drag(-80, 0);
    for (int k = 0; k < 3; ++k) Pass();
    EXPECT_EQ(HeldKeys(), (std::vector<int>{KEY_INPUT_LEFT, KEY_INPUT_Z}));
    quivaline_touch_drag(0, 0, 0);
    quivaline_touch_auto_fire(0);
    const Point lifted = Craft();
    Pass();
    EXPECT_TRUE(HeldKeys().empty());
    EXPECT_EQ(Craft().x, lifted.x);
}

// In a menu the craft's place steers nothing: a swipe reads as the stick, one
// cursor step per swipe, and auto-fire chooses nothing.
TEST_F(SteeringByTouch, InAMenuASwipeMovesTheCursorAndAutoFireHoldsNothing) {
    currentScene = Title;
    Pass();
    quivaline_touch_auto_fire(1);
    quivaline_touch_drag(1, 0, 0);
    Pass();
    EXPECT_TRUE(HeldKeys().empty());
    quivaline_touch_drag(1, 3, 30);
    Pass();
    EXPECT_EQ(HeldKeys(), std::vector<int>{KEY_INPUT_DOWN});
    Pass();
    EXPECT_EQ(s().menuCursor, 2);
    EXPECT_EQ(currentScene, Title);
    quivaline_touch_drag(0, 0, 0);
    Pass();
    EXPECT_TRUE(HeldKeys().empty());
}

// Play left while a finger steers, by the Pause button under the other thumb or by
// the game's end: the menu that follows takes no Fire from auto-fire (which would
// resume the pause at once, or skip the result) and no steering.
TEST_F(SteeringByTouch, PlayLeftUnderAFingerHoldsNothing) {
    struct Leaving {
        const char* what;
        SceneId after;
    };
    for (const Leaving& c : {Leaving{"paused", Pause}, Leaving{"game over", Result}}) {
        StartPlay(craft::kTypeA, {180, 300});
        quivaline_touch_auto_fire(1);
        Drag(0, -40);
        Pass();
        if (c.after == Pause) quivaline_touch_pad(Bit(SDL_CONTROLLER_BUTTON_START), 0, 0);
        if (c.after == Result) {
            s().hp = 0;
            s().resultTimer = 150;  // the game-over notice's last frame
        }
        Pass();
        quivaline_touch_pad(0, 0, 0);
        for (int k = 0; k < 3; ++k) {
            Pass();
            EXPECT_EQ(currentScene, c.after) << c.what;
            EXPECT_TRUE(HeldKeys().empty()) << c.what;
        }
        quivaline_touch_drag(0, 0, 0);
    }
}

// Play resumed under a finger still down steers from where the craft is by the
// finger's travel from then on.
TEST_F(SteeringByTouch, PlayResumedSteersAfresh) {
    StartPlay(craft::kTypeA, {180, 300});
    quivaline_touch_auto_fire(1);
    Drag(0, -40);
    Pass();
    quivaline_touch_pad(Bit(SDL_CONTROLLER_BUTTON_START), 0, 0);
    Pass();
    quivaline_touch_pad(0, 0, 0);
    Pass();
    ASSERT_EQ(currentScene, Pause);
    const Point paused = Craft();
    quivaline_touch_pad(Bit(SDL_CONTROLLER_BUTTON_A), 0, 0);
    Pass();
    quivaline_touch_pad(0, 0, 0);
    ASSERT_EQ(currentScene, Play);
    Pass();
    EXPECT_EQ(HeldKeys(), std::vector<int>{KEY_INPUT_Z});
    quivaline_touch_auto_fire(0);
    quivaline_touch_drag(1, 20, -40);
    EXPECT_LT(PassesWhileHeld(30), 30);
    EXPECT_NEAR(Craft().x, paused.x + 20, 1.0);
    EXPECT_NEAR(Craft().y, paused.y, 1.0);
}

}  // namespace
