// Test builds have no art folder, and the kit neither draws nor logs an image whose
// file did not load. These stand-ins give every image its own valid handle so the
// draw log shows which picture went where.
#pragma once

struct GameState;

// Points every entry of state.images at its own freshly loaded 1x1 picture.
void LoadStandInImages(GameState& state);
