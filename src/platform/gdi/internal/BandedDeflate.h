#pragma once
// A zlib stream compressed in bands of rows on several threads. Each band is a run of deflate
// blocks ending on a byte boundary (a sync flush), its compressor primed with the last 32 KiB
// before it, so that the bands joined in order are one stream as a single compressor would have
// made it, only a little larger; the checksums of the bands are combined into the stream's.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "gdi/LargeBuffer.h"

namespace gdi::detail {

struct DeflateBands {
    // Bytes of input a band holds at least; 0 is the default, large enough that the bands cost
    // the stream a fraction of a percent.
    std::size_t bandBytes = 0;
    // Threads that share the bands; 0 uses every processor.
    int threads = 0;
};

DeflateBands CurrentDeflateBands();
void SetDeflateBands(const DeflateBands& settings);

// Writes rows first .. last - 1 of the input, each rowBytes long, to `out`; called from several
// threads at once, for rows anywhere, more than once for some rows.
using RowWriter = std::function<void(int first, int last, std::uint8_t* out)>;

// Rows in a band of the input `rowBytes` a row (at least one).
int DeflateBandRows(std::size_t rowBytes);

// The zlib stream of `rows` rows of input, at the compression level given; empty when it could
// not be made.
LargeBuffer<std::uint8_t> DeflateInBands(std::size_t rowBytes, int rows, int level,
                                         const RowWriter& write);

}  // namespace gdi::detail
