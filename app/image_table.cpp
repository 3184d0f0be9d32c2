#include "app/image_table.h"

#include "platform/kit.h"
#include "state/game_state.h"

namespace {

// Load order is the index order of img::ImageId. The kit maps the backslash to the
// local separator.
constexpr const char* kImagePaths[img::kCount] = {
    "img\\titlegraphic.bmp", "img\\pausegraphic.bmp", "img\\choosegraphic.bmp",
    "img\\scoreboard.bmp",   "img\\playergraphic.bmp", "img\\itemcols.bmp",
    "img\\shield.bmp",       "img\\ampedgraphic.bmp",  "img\\doll.bmp",
    "img\\graphic01.bmp",    "img\\graphic02.bmp",     "img\\graphic03.bmp",
    "img\\shot01.bmp",       "img\\shot02.bmp",        "img\\shot03.bmp",
    "img\\shot04.bmp",       "img\\shot05.bmp",        "img\\shot06.bmp",
    "img\\shot07.bmp",       "img\\shot08.bmp",        "img\\shot09.bmp",
    "img\\shot10.bmp",       "img\\item01.bmp",        "img\\item02.bmp",
    "img\\item03.bmp",       "img\\effect01.bmp",      "img\\bg01.bmp",
    "img\\bg02.bmp",         "img\\bg03.bmp",          "img\\bg04.bmp",
    "img\\bg05.bmp",         "img\\bullet01.bmp",      "img\\bullet02.bmp",
    "img\\bullet03.bmp",     "img\\bullet04.bmp",      "img\\bullet05.bmp",
    "img\\bullet06.bmp",     "img\\bullet11.bmp",      "img\\bullet12.bmp",
    "img\\bullet21.bmp",     "img\\bullet22.bmp",      "img\\bullet23.bmp",
    "img\\bullet31.bmp",     "img\\bullet32.bmp",      "img\\bullet33.bmp",
    "img\\mainflame.bmp",    "img\\mainflamedmg.bmp",  "img\\subflame.bmp",
};

}  // namespace

void LoadGameImages(GameState& state) {
    for (int index = 0; index < img::kCount; ++index)
        state.images[index] = LoadGraph(kImagePaths[index], FALSE);
}

const char* GameImagePath(int index) {
    return index >= 0 && index < img::kCount ? kImagePaths[index] : "";
}
