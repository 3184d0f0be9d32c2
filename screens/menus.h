// Title and pause menus, and the key memory all menus share.
#pragma once

struct GameState;

// Scene handlers, run by the scene loop while the scene is Title or Pause.
void TitleScene(GameState& state);
void PauseScene(GameState& state);
