// The four craft a player can choose, as playerType holds them. The type selection
// writes the row number, so the values are the menu's rows; 0 is no craft at all.
#pragma once

namespace craft {
enum Type : int {
    kTypeA = 1,  // quick, heals twice as fast; special: a wide laser
    kTypeB = 2,  // special: a barrier that soaks hits
    kTypeC = 3,  // gathers energy all the time; special: a bomb placed ahead
    kTypeD = 4,  // the fastest; special: amped state, slow-mode beam, a doll at full hp
};
constexpr int kCount = kTypeD;
}  // namespace craft
