#include "PngEncoding.h"

#include <libdeflate.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>

#include "LargeBuffer.h"
#include "gdi/internal/BandedDeflate.h"
#include "gdi/internal/QtImage.h"

namespace gdi {
namespace {

constexpr std::array<std::uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t UpFilter = 2;  // each byte minus the byte above it
// Mid-range: on the program's pictures (large areas of one colour, rows much like the row above)
// it packs tighter than the toolkit's encoder and in less time.
constexpr int CompressionLevel = 4;
// zlib's default level packs these pictures a little tighter than libdeflate's mid-range does.
constexpr int BandedCompressionLevel = 6;
// Below this many bands libdeflate alone is done before threads would have started on them.
constexpr int MinimumBands = 4;

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: length, type, data, and the checksum of type and data.
void AppendChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::uint8_t* data,
                 std::size_t size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data, data + size);
    AppendBigEndian(out, libdeflate_crc32(0, out.data() + typeAt, out.size() - typeAt));
}

// Each byte of a less the same byte of b, with no borrow from one byte into the next.
constexpr std::uint32_t BytewiseDifference(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t High = 0x80808080u;
    return ((a | High) - (b & ~High)) ^ ((a ^ ~b) & High);
}

// One row's red, green and blue differences. In memory a COLORREF's bytes are red, green, blue
// and 0, so a pixel's four differences are stored at once and the next pixel's store overwrites
// the fourth; the row's last pixel stores three, as its fourth would land past the row.
void FilterRow(const COLORREF* row, const COLORREF* above, std::size_t width, std::uint8_t* out) {
    if constexpr (std::endian::native == std::endian::little) {
        for (std::size_t x = 0; x + 1 < width; ++x, out += 3) {
            const std::uint32_t difference = BytewiseDifference(row[x], above[x]);
            std::memcpy(out, &difference, 4);
        }
        if (width == 0) return;
        const std::uint32_t difference = BytewiseDifference(row[width - 1], above[width - 1]);
        std::memcpy(out, &difference, 3);
    } else {
        for (std::size_t x = 0; x < width; ++x, out += 3) {
            out[0] = static_cast<std::uint8_t>(GetRValue(row[x]) - GetRValue(above[x]));
            out[1] = static_cast<std::uint8_t>(GetGValue(row[x]) - GetGValue(above[x]));
            out[2] = static_cast<std::uint8_t>(GetBValue(row[x]) - GetBValue(above[x]));
        }
    }
}

// Rows first .. last - 1 of the image data before compression: per row the filter type, then each
// pixel's red, green and blue, less those of the pixel above (the row above the first is zero).
void FilterRows(const Bitmap& bitmap, int first, int last, std::uint8_t* out) {
    const auto width = static_cast<std::size_t>(bitmap.Width());
    const std::vector<COLORREF> none(first == 0 ? width : 0, 0);
    const COLORREF* above = first == 0 ? none.data() : bitmap.Scanline(first - 1);
    for (int y = first; y < last; ++y) {
        const COLORREF* row = bitmap.Scanline(y);
        *out++ = UpFilter;
        FilterRow(row, above, width, out);
        out += 3 * width;
        above = row;
    }
}

std::size_t RowBytes(const Bitmap& bitmap) {
    return 1 + 3 * static_cast<std::size_t>(bitmap.Width());
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

// The zlib stream of a picture's image data in one piece; empty when it cannot be made.
LargeBuffer<std::uint8_t> CompressedWhole(const Bitmap& bitmap) {
    LargeBuffer<std::uint8_t> data(RowBytes(bitmap) * static_cast<std::size_t>(bitmap.Height()));
    FilterRows(bitmap, 0, bitmap.Height(), data.data());
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(CompressionLevel));
    if (!compressor) return {};
    // Room for the worst case, though the pages past what is written are never touched.
    LargeBuffer<std::uint8_t> packed(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(),
                                                      packed.data(), packed.size());
    packed.resize(size);
    return packed;
}

// The compressed image data of a picture; empty when it cannot be made or would not fit a chunk
// (which holds less than 2^31 bytes). A picture of several bands is filtered and compressed
// band by band on every processor, and never held whole before compression.
LargeBuffer<std::uint8_t> PackedImage(const Bitmap& bitmap) {
    const std::size_t rowBytes = RowBytes(bitmap);
    (void)bitmap.Scanline(0);  // pending work written out here, before threads read the rows
    LargeBuffer<std::uint8_t> packed =
        bitmap.Height() < MinimumBands * detail::DeflateBandRows(rowBytes)
            ? CompressedWhole(bitmap)
            : detail::DeflateInBands(rowBytes, bitmap.Height(), BandedCompressionLevel,
                                     [&](int first, int last, std::uint8_t* out) {
                                         FilterRows(bitmap, first, last, out);
                                     });
    if (packed.size() >= (std::size_t{1} << 31)) return {};
    return packed;
}

// The signature and the header chunk of an opaque 8-bit RGB picture.
std::vector<std::uint8_t> FileStart(const Bitmap& bitmap) {
    std::vector<std::uint8_t> png(Signature.begin(), Signature.end());
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(bitmap.Width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(bitmap.Height()));
    // 8 bits a channel, red-green-blue (no transparency to keep), deflate, filtered, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    AppendChunk(png, "IHDR", header.data(), header.size());
    return png;
}

// A frame's control chunk: the whole picture at (0, 0), shown for delayMs / 1000 seconds, left as
// it is for the next frame (which covers it whole, replacing it).
std::vector<std::uint8_t> FrameControl(std::uint32_t sequence, const Bitmap& frame, int delayMs) {
    std::vector<std::uint8_t> control;
    AppendBigEndian(control, sequence);
    AppendBigEndian(control, static_cast<std::uint32_t>(frame.Width()));
    AppendBigEndian(control, static_cast<std::uint32_t>(frame.Height()));
    AppendBigEndian(control, 0);  // x offset
    AppendBigEndian(control, 0);  // y offset
    const auto delay = static_cast<std::uint16_t>(delayMs);
    control.insert(control.end(), {static_cast<std::uint8_t>(delay >> 8),
                                   static_cast<std::uint8_t>(delay & 0xFF), 0x03, 0xE8});
    control.insert(control.end(), {0, 0});  // dispose: none; blend: source
    return control;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return {};
    const LargeBuffer<std::uint8_t> packed = PackedImage(bitmap);
    if (packed.empty()) return {};
    std::vector<std::uint8_t> png = FileStart(bitmap);
    AppendChunk(png, "IDAT", packed.data(), packed.size());
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}

AnimatedPng::AnimatedPng(int frames, int delayMs)
    : frames_(frames), delayMs_(delayMs), failed_(frames <= 0 || delayMs < 0 || delayMs > 65535) {}

bool AnimatedPng::AddFrame(const Bitmap& frame) {
    if (failed_) return false;
    const bool first = added_ == 0;
    if (added_ == frames_ || frame.Width() == 0 || frame.Height() == 0 ||
        (!first && (frame.Width() != width_ || frame.Height() != height_))) {
        failed_ = true;
        return false;
    }
    const LargeBuffer<std::uint8_t> packed = PackedImage(frame);
    // An fdAT chunk holds the sequence number too.
    if (packed.empty() || packed.size() + 4 >= (std::size_t{1} << 31)) {
        failed_ = true;
        return false;
    }
    if (first) {
        width_ = frame.Width();
        height_ = frame.Height();
        bytes_ = FileStart(frame);
        std::vector<std::uint8_t> animation;
        AppendBigEndian(animation, static_cast<std::uint32_t>(frames_));
        AppendBigEndian(animation, 0);  // played without end
        AppendChunk(bytes_, "acTL", animation.data(), animation.size());
    }
    const std::vector<std::uint8_t> control = FrameControl(sequence_++, frame, delayMs_);
    AppendChunk(bytes_, "fcTL", control.data(), control.size());
    if (first) {
        // The first frame is the still picture as well.
        AppendChunk(bytes_, "IDAT", packed.data(), packed.size());
    } else {
        std::vector<std::uint8_t> data;
        data.reserve(packed.size() + 4);
        AppendBigEndian(data, sequence_++);
        data.insert(data.end(), packed.data(), packed.data() + packed.size());
        AppendChunk(bytes_, "fdAT", data.data(), data.size());
    }
    ++added_;
    return true;
}

std::vector<std::uint8_t> AnimatedPng::Finish() {
    if (failed_ || added_ != frames_) return {};
    AppendChunk(bytes_, "IEND", nullptr, 0);
    return std::move(bytes_);
}

std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return FromQImage(image);
}

}  // namespace gdi
