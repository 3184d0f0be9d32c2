/*
 * Makes a game record ready for play: start-up values, then the bullet pool, then pictures.
 */
#include "app/game_setup.h"

#include "app/image_table.h"
#include "projectile/bullet_pool.h"
#include "state/game_state.h"

GameState* CreateGameState() {
    GameState* state = new GameState();
    InitGameState(*state);
    InitBulletPool(*state);
    LoadGameImages(*state);
    return state;
}
