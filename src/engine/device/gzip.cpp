/*
 * Packs and unpacks whole strings in gzip format with zlib. Both directions set up a z_stream over
 * the input and call Pump until the stream ends, adding up to 16384 bytes to the result each time.
 * Check turns zlib's status codes into exceptions, and a StreamCloser frees zlib's state on every
 * way out.
 */
#include "engine/device/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace switchback::Gzip {
namespace {

/// The largest window, plus the 16 that asks zlib for gzip's header and checksum.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr std::string_view MemberSignature = "\x1F\x8B";

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_streamp)>;

// The stream points into `input`, which must outlive it. Zeroed allocator fields ask zlib for its
// own allocator. The size test comes first because `avail_in` is a uInt and the cast would drop
// the high bits.
z_stream StreamOver(std::string_view input) {
    if (input.size() > std::numeric_limits<uInt>::max()) {
        throw std::runtime_error("Too much data for one gzip stream.");
    }
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void Check(int status, const z_stream& stream) {
    // The status means that no progress was possible. Pump offers an empty block each time, so
    // when unpacking it is the input that has run out.
    if (status == Z_BUF_ERROR) {
        throw std::runtime_error("The gzip data is cut short.");
    }
    if (status != Z_OK && status != Z_STREAM_END) {
        throw std::runtime_error(std::string("Bad gzip data: ") +
                                 (stream.msg != nullptr ? stream.msg : zError(status)));
    }
}

/// Appends one more block of the stream's output; true at the end of the stream.
bool Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string& output) {
    std::array<char, 16384> block;
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = static_cast<uInt>(block.size());
    const int status = step(&stream, flush);
    Check(status, stream);
    output.append(block.data(), block.size() - stream.avail_out);
    return status == Z_STREAM_END;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY),
          stream);
    // Made only once the init has succeeded, so the end function never gets a stream that was not
    // set up.
    const StreamCloser closer(&stream, &deflateEnd);
    std::string compressed;
    while (!Pump(stream, &deflate, Z_FINISH, compressed)) {
    }
    return compressed;
}

std::string Decompress(std::string_view compressed, std::size_t maxSize) {
    z_stream stream = StreamOver(compressed);
    Check(inflateInit2(&stream, GzipWindowBits), stream);
    const StreamCloser closer(&stream, &inflateEnd);
    std::string bytes;
    while (true) {
        const bool memberEnded = Pump(stream, &inflate, Z_NO_FLUSH, bytes);
        // Tested after each block, so a small input that unpacks to something huge is stopped at
        // most one block past the limit.
        if (bytes.size() > maxSize) {
            throw std::runtime_error("The gzip data unpacks to more than " + std::to_string(maxSize) + " bytes.");
        }
        if (!memberEnded) {
            continue;
        }
        // A gzip file may be several members in a row.
        if (!compressed.substr(compressed.size() - stream.avail_in).starts_with(MemberSignature)) {
            return bytes;
        }
        // The reset keeps `next_in` and `avail_in`, so the next member is read from where this one
        // ended.
        Check(inflateReset(&stream), stream);
    }
}

}  // namespace switchback::Gzip
