#include "app/play_frame.h"

#include "enemy/enemy_pool.h"
#include "player/attack.h"
#include "player/player.h"
#include "projectile/bullets.h"
#include "projectile/effects.h"
#include "projectile/pickups.h"
#include "screens/hud.h"
#include "state/game_state.h"

void UpdatePlay(GameState& state) {
    if (state.hp > 0) UpdatePlayer(state);
    UpdateEnemies(state);
    UpdateEffects(state);
    // A lost craft has no special, but its shots already in flight still land.
    if (state.hp > 0) ResolvePlayerAttack(state, -1, 0, 0);
    UpdateShots(state);
    UpdatePickups(state);
    UpdateEnemyBullets(state);
    UpdateHud(state);
}
