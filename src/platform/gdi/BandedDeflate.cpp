#include "gdi/internal/BandedDeflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "gdi/internal/SharedWork.h"

namespace gdi::detail {
namespace {

// Bands of a quarter megabyte or more, as parallel gzip makes them: the blocks cut at each band's
// end cost the stream little, since matches still reach back into the band before, and a 4K
// picture has several bands for every processor, so that none waits long for the last.
constexpr std::size_t DefaultBandBytes = std::size_t{1} << 18;
constexpr std::size_t Window = std::size_t{32} << 10;  // how far back deflate matches reach
constexpr int RawDeflate = -15;  // the window's bits; negative: no zlib header or checksum
constexpr int MemoryLevel = 8;

DeflateBands& Settings() {
    static DeflateBands settings;
    return settings;
}

int ThreadCount(int bands) {
    const int chosen = Settings().threads;
    const int available =
        chosen > 0 ? chosen : static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    return std::clamp(available, 1, bands);
}

// One band compressed: its deflate blocks and the checksum of its input.
struct PackedBand {
    std::vector<std::uint8_t> bytes;
    uLong adler = 0;
    std::size_t inputBytes = 0;
    bool ok = false;
};

// A compressor of one thread, reset for each band it takes.
class BandCompressor {
public:
    explicit BandCompressor(int level) {
        ready_ = deflateInit2(&stream_, level, Z_DEFLATED, RawDeflate, MemoryLevel,
                              Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~BandCompressor() {
        if (ready_) deflateEnd(&stream_);
    }
    BandCompressor(const BandCompressor&) = delete;
    BandCompressor& operator=(const BandCompressor&) = delete;

    // `input` holds `primed` bytes that only prime the compressor, then the band itself.
    PackedBand Pack(const std::vector<std::uint8_t>& input, std::size_t primed, bool last) {
        PackedBand band;
        if (!ready_ || deflateReset(&stream_) != Z_OK) return band;
        const std::size_t dictionary = std::min(primed, Window);
        if (dictionary > 0 && deflateSetDictionary(&stream_, input.data() + primed - dictionary,
                                                   static_cast<uInt>(dictionary)) != Z_OK)
            return band;
        band.inputBytes = input.size() - primed;
        // The same checksum zlib would keep, in wide vector steps instead of zlib's bytewise
        // loop: it is a tenth of a band's time there.
        band.adler = libdeflate_adler32(1, input.data() + primed, band.inputBytes);
        // The bound of a whole stream, and room for the sync flush's empty block; the band keeps
        // only what was written, so that the bands waiting to be joined hold no more.
        out_.resize(deflateBound(&stream_, static_cast<uLong>(band.inputBytes)) + 16);
        stream_.next_in = const_cast<Bytef*>(input.data() + primed);
        stream_.avail_in = static_cast<uInt>(band.inputBytes);
        stream_.next_out = out_.data();
        stream_.avail_out = static_cast<uInt>(out_.size());
        const int result = deflate(&stream_, last ? Z_FINISH : Z_SYNC_FLUSH);
        const bool done = last ? result == Z_STREAM_END : result == Z_OK;
        if (!done || stream_.avail_in != 0 || stream_.avail_out == 0) return band;
        band.bytes.assign(out_.begin(), out_.end() - stream_.avail_out);
        band.ok = true;
        return band;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
    std::vector<std::uint8_t> out_;
};

void AppendBigEndian(LargeBuffer<std::uint8_t>& out, uLong value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The zlib header of a stream with a 32 KiB window made at the default level.
constexpr std::uint8_t StreamMethod = 0x78;
constexpr std::uint8_t StreamFlags = 0x9C;

LargeBuffer<std::uint8_t> Joined(const std::vector<PackedBand>& bands) {
    std::size_t size = 6;
    for (const PackedBand& band : bands) {
        if (!band.ok) return {};
        size += band.bytes.size();
    }
    LargeBuffer<std::uint8_t> stream;
    stream.reserve(size);
    stream.push_back(StreamMethod);
    stream.push_back(StreamFlags);
    uLong adler = adler32(0, nullptr, 0);
    for (const PackedBand& band : bands) {
        stream.insert(stream.end(), band.bytes.begin(), band.bytes.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.inputBytes));
    }
    AppendBigEndian(stream, adler);
    return stream;
}

}  // namespace

DeflateBands CurrentDeflateBands() {
    return Settings();
}

void SetDeflateBands(const DeflateBands& settings) {
    Settings() = settings;
}

int DeflateBandRows(std::size_t rowBytes) {
    const std::size_t bandBytes =
        Settings().bandBytes > 0 ? Settings().bandBytes : DefaultBandBytes;
    const std::size_t rows = (bandBytes + rowBytes - 1) / std::max<std::size_t>(rowBytes, 1);
    return static_cast<int>(std::clamp<std::size_t>(rows, 1, 1 << 30));
}

LargeBuffer<std::uint8_t> DeflateInBands(std::size_t rowBytes, int rows, int level,
                                         const RowWriter& write) {
    if (rows <= 0 || rowBytes == 0) return {};
    const int bandRows = DeflateBandRows(rowBytes);
    const int bandCount = (rows + bandRows - 1) / bandRows;
    // The rows before a band that cover the window its compressor is primed with.
    const int primingRows = static_cast<int>((Window + rowBytes - 1) / rowBytes);
    std::vector<PackedBand> bands(static_cast<std::size_t>(bandCount));
    std::atomic<int> next{0};
    const auto work = [&] {
        BandCompressor compressor(level);
        std::vector<std::uint8_t> input;
        for (int b = next++; b < bandCount; b = next++) {
            const int top = b * bandRows;
            const int bottom = std::min(rows, top + bandRows);
            const int first = std::max(0, top - primingRows);
            input.resize(rowBytes * static_cast<std::size_t>(bottom - first));
            write(first, bottom, input.data());
            bands[static_cast<std::size_t>(b)] = compressor.Pack(
                input, rowBytes * static_cast<std::size_t>(top - first), b == bandCount - 1);
        }
    };
    ShareWork(ThreadCount(bandCount) - 1, work);
    return Joined(bands);
}

}  // namespace gdi::detail
