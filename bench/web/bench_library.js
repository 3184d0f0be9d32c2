// The frame bench's module (bench/web/CMakeLists.txt) links the game's own
// library (platform/web/module_library.js) and then this file, whose entries
// replace the game's. The page calls the module once per animation frame, so the
// flip must not wait for one: the wait hands back a clock that moves on one
// sixtieth of a second at every call, which the kit's frame pacing takes as a
// 60 Hz display and lets every flip through at once.
mergeInto(LibraryManager.library, {
  $quivalineBenchClock: { now: 0 },
  quivaline_next_animation_frame__deps: ["$quivalineBenchClock"],
  quivaline_next_animation_frame: function () {
    quivalineBenchClock.now += 1000 / 60;
    return quivalineBenchClock.now;
  },
  // The kit hands the thread back while it loads; the bench loads before its
  // first frame is asked for and times no loading, so it keeps the thread (and
  // needs no unwinding to be linked).
  quivaline_hand_back__deps: [],
  quivaline_hand_back: function () {},
});
