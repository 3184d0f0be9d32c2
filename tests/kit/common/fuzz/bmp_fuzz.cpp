// libFuzzer entry for the picture decoder: every byte string must decode or be
// refused without a crash, a leak or an allocation beyond what the bytes justify.
#include <cstddef>
#include <cstdint>

#include "platform/common/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kit::BmpImage image;
    if (kit::DecodeBmp(data, size, image)) {
        // A decoded picture must be exactly as large as it says.
        if (image.argb.size() != std::size_t(image.width) * std::size_t(image.height))
            __builtin_trap();
    }
    return 0;
}
