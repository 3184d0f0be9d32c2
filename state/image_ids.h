// Indices into GameState::images, in load order; each name is its file's base name.
#pragma once

namespace img {
enum ImageId : int {
    titlegraphic, pausegraphic, choosegraphic, scoreboard, playergraphic, itemcols, shield,
    ampedgraphic, doll, graphic01, graphic02, graphic03, shot01, shot02, shot03, shot04,
    shot05, shot06, shot07, shot08, shot09, shot10, item01, item02, item03, effect01, bg01,
    bg02, bg03, bg04, bg05, bullet01, bullet02, bullet03, bullet04, bullet05, bullet06,
    bullet11, bullet12, bullet21, bullet22, bullet23, bullet31, bullet32, bullet33, mainflame,
    mainflamedmg, subflame,
    kCount
};
}  // namespace img
