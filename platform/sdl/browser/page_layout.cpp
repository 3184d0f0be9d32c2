/*
 * Keeps the layout last set in one variable and, in browser builds only, passes word the other
 * way, telling the page whether play frames are shown.
 */
#include "platform/sdl/browser/page_layout.h"

#include "shared_numbers.h"

// The header writes these numbers out by hand, so a change on one side alone stops the build here.
static_assert(int(sdlkit::PageLayout::Desktop) == shared_numbers::kLayoutDesktop &&
                  int(sdlkit::PageLayout::Sideways) == shared_numbers::kLayoutSideways &&
                  int(sdlkit::PageLayout::Upright) == shared_numbers::kLayoutUpright,
              "page_layout.h's layouts are not platform/shared_numbers.txt's");

#ifdef __EMSCRIPTEN__
// In platform/web/module_library.js.
extern "C" void quivaline_play_frame_shown(int shown);
#endif

namespace {

sdlkit::PageLayout pageLayout = sdlkit::PageLayout::Desktop;

}  // namespace

namespace sdlkit {

void SetPageLayout(int layout) {
    // Matched before the cast, so pageLayout holds only named enumerators: 7, say, ends in
    // default.
    switch (layout) {
        case int(PageLayout::Sideways):
        case int(PageLayout::Upright):
            pageLayout = PageLayout(layout);
            break;
        default:
            pageLayout = PageLayout::Desktop;
            break;
    }
}

PageLayout CurrentPageLayout() { return pageLayout; }

void TellPlayFrameShown([[maybe_unused]] bool shown) {
#ifdef __EMSCRIPTEN__
    quivaline_play_frame_shown(shown ? 1 : 0);
#endif
}

}  // namespace sdlkit
