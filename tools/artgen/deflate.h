// The zlib stream inside a PNG's image data, compressed by the generator itself:
// a cross build configures the generator too (for the simulator's digests), and
// no compression library is packaged for those targets.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

// `raw` as one zlib stream: LZ77 matches over a 32 KiB window and one block of
// Huffman codes made for this data. The same bytes for the same input on every
// machine: no clock, no randomness, no library whose version could differ.
std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& raw);

}  // namespace art
