// What the module exports to the page, declared for the tests that call it as the
// page would.
#pragma once

// How the page's touch controls (platform/web/touch.js) report what they hold,
// between two game frames: buttons is a bit set of SDL_GameControllerButton values,
// x and y the stick's deflection, -1..1 each way, down positive.
extern "C" void quivaline_touch_pad(int buttons, double x, double y);
// How a finger dragged over the page steers the craft (touch.js): held 1 while it
// is down, dx and dy its travel since it came down in frame pixels, down positive.
extern "C" void quivaline_touch_drag(int held, double dx, double dy);
// Auto-fire: 1 while a finger steers (drag or stick) and the player has it on;
// Fire is then held in play, never in a menu.
extern "C" void quivaline_touch_auto_fire(int on);

// How the page shows the game (platform/web/page.js's fit()), one of the layout-*
// numbers of platform/shared_numbers.txt; told again whenever it may have changed.
extern "C" void quivaline_page_layout(int layout);

#ifdef __EMSCRIPTEN__
// The bytes the module's allocator has handed out and not had back.
extern "C" int quivaline_heap_in_use();
#endif
