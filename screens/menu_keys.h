// Menus see only held keys; a press is a held key whose class lastKey does not
// remember. lastKey remembers just one class (the first held of Z, X, Up, Down),
// so a key held together with an earlier one in that order acts on every frame.
#pragma once

struct GameState;

enum MenuKeyClass : int { kNoKey = 0, kKeyZ = 1, kKeyX = 2, kKeyUp = 3, kKeyDown = 4 };

// True when the key of this class is held and lastKey is not that class.
bool MenuKeyPressed(const GameState& state, MenuKeyClass key);
// Up and Down move menuCursor over rows 1..rows, wrapping at both ends.
void MoveMenuCursor(GameState& state, int rows);
// Stores the class of the first key held in the order Z, X, Up, Down, else 0.
void RememberMenuKey(GameState& state);
