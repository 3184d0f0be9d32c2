// The craft hit, told to the page (WebAssembly builds only), which vibrates a
// phone where the browser and the player allow it: the game has no sound, and a
// hit felt in the hand is the one the player does not miss while watching the
// bullets. On the desktop nothing happens.
#include "platform/kit.h"

#ifdef __EMSCRIPTEN__

// In platform/web/module_library.js.
extern "C" void quivaline_craft_hit();

int SignalCraftHit() {
    quivaline_craft_hit();
    return 0;
}

#else

int SignalCraftHit() { return 0; }

#endif
