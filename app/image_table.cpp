#include "app/image_table.h"

#include "platform/kit.h"
#include "state/game_state.h"

namespace {

// In the order of img::ImageId, from the one picture list. The kit maps the
// backslash to the local separator.
constexpr const char* kImagePaths[img::kCount] = {
#define QUIVALINE_PICTURE_PATH(name) "img\\" #name ".bmp",
    QUIVALINE_PICTURES(QUIVALINE_PICTURE_PATH)
#undef QUIVALINE_PICTURE_PATH
};

}  // namespace

void LoadGameImages(GameState& state) {
    for (int index = 0; index < img::kCount; ++index)
        state.images[index] = LoadGraph(kImagePaths[index], FALSE);
}

const char* GameImagePath(int index) {
    return index >= 0 && index < img::kCount ? kImagePaths[index] : "";
}
