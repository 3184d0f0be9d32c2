// The picture-handle contract of platform/kit.h against the SDL kit, the one
// players see: the same numbers the headless kit gives every test.
#include "tests/kit/sdl/sdl_fixture.h"
#include "tests/support/picture_handle_contract.h"

class PictureHandles : public SdlBackend {};

TEST_F(PictureHandles, SdlKitKeepsTheContract) { handle_contract::Check(); }
