/*
 * Hooks the headless kit's flip to count passes and hand each one to the test, while WinMain runs
 * the whole program inside this one call.
 */
#include "tests/support/run_game.h"

#include "app/winmain.h"
#include "platform/headless.h"
#include "platform/kit.h"

int RunGame(const std::function<void()>& atFlip, int maxFrames) {
    int frames = 0;
    headless::OnScreenFlip([&] {
        atFlip();
        headless::ClearDrawLog();
        if (++frames >= maxFrames) headless::CloseWindow();
    });
    const int result = WinMain(nullptr, nullptr, nullptr, 0);
    // The hook captures this call's locals by reference, so it must be removed before they go.
    headless::OnScreenFlip(nullptr);
    return result;
}

void HoldOnly(std::initializer_list<int> keyCodes) {
    constexpr int kKeys[] = {KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT, KEY_INPUT_Z,     KEY_INPUT_X,
                             KEY_INPUT_UP,     KEY_INPUT_LEFT,   KEY_INPUT_RIGHT, KEY_INPUT_DOWN};
    for (int key : kKeys) headless::SetKey(key, false);
    for (int key : keyCodes) headless::SetKey(key, true);
}
