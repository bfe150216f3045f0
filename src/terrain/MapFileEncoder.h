#pragma once
// Encoding of one map file: 600 x 300 samples into the compressed byte stream the decoder reads.

#include <cstdint>
#include <span>
#include <vector>

// samples: GridSamples codes in file order (rows north to south, each row west to east).
// The result decodes back to exactly these samples, whatever the carry value was before the
// file, and no code in it runs past the end of a row. A span of the wrong length is a caller
// mistake (asserted); in release builds missing samples count as 0 and extra ones are ignored.
std::vector<std::uint8_t> EncodeMapFile(std::span<const std::uint8_t> samples);
