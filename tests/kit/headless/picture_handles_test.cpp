// The picture-handle contract of platform/kit.h against the headless kit, which
// every test and tool draws through.
#include "platform/headless.h"
#include "tests/support/picture_handle_contract.h"

TEST(PictureHandles, HeadlessKitKeepsTheContract) {
    headless::Reset(1);
    handle_contract::Check();
}
