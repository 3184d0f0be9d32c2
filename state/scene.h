// The scene selector and the pass counter: the only two globals of the game. Here
// below the screens, which write the selector, so that screens/ needs nothing of
// app/, the loop that reads it.
#pragma once

#include <cstdint>

enum SceneId : std::int32_t {
    Exit = 0,
    Title = 1,
    TypeSelect = 2,
    Play = 3,
    Pause = 4,
    Result = 5
};

// Written by the scene handlers and by EndFrame; read by the scene loop after each
// handler, so a switch to a scene tested later in the loop runs in the same pass.
extern SceneId currentScene;
// Loop passes since the session started, in every scene; never reset during a game. The result
// screen's prompt bobs with it.
extern std::uint64_t frameCounter;
