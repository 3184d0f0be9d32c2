#pragma once

// std::bit_cast is missing from emscripten 3.1.6's C++ library; this is the builtin it wraps.
template <class To, class From>
constexpr To BitCast(const From& from) {
    return __builtin_bit_cast(To, from);
}
