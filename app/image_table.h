#pragma once

struct GameState;

// Loads the 48 pictures from the img folder of the working directory into
// state.images, in table order. A picture that cannot be loaded leaves -1 and the
// game runs on without it. Called once, by CreateGameState.
void LoadGameImages(GameState& state);

// The stored path of image index i, as the kit receives it ("img\\name.bmp").
const char* GameImagePath(int index);
