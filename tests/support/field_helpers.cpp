/*
 * Picks image draws out of the log by the handle state.images holds for an id, and counts pool
 * slots whose kind is not zero.
 */
#include "tests/support/field_helpers.h"

std::vector<headless::DrawCall> ImageDraws(const GameState& state, int imageId) {
    std::vector<headless::DrawCall> draws;
    for (const auto& call : headless::DrawLog())
        if (call.kind == headless::DrawKind::Image && call.handle == state.images[imageId])
            draws.push_back(call);
    return draws;
}

int CountLive(const std::int32_t* kinds, int capacity) {
    int n = 0;
    for (int i = 0; i < capacity; ++i) n += kinds[i] != 0;
    return n;
}
