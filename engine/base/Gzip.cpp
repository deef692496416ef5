#include "engine/base/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <climits>
#include <memory>
#include <new>

namespace Engine::Gzip {
namespace {

// Adding 16 to the window size asks zlib for the gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr std::size_t ChunkSize = 16 * 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Passes all of the input through `step`, which is `deflate` or `inflate`, until the stream ends.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, std::size_t sizeLimit,
                                int (*step)(z_stream*, int), int flush)
{
    if (input.size() > UINT_MAX)
        return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, ChunkSize> chunk;
    int status = Z_OK;
    while (status == Z_OK && output.size() <= sizeLimit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkSize;
        status = step(&stream, flush);
        output.append(chunk.data(), ChunkSize - stream.avail_out);
    }
    if (status != Z_STREAM_END || output.size() > sizeLimit)
        return std::nullopt;
    return output;
}

} // namespace

std::string Compress(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    const StreamGuard guard(&stream, deflateEnd);
    return Pump(stream, bytes, SIZE_MAX, deflate, Z_FINISH).value();
}

std::optional<std::string> Decompress(std::string_view stream, std::size_t sizeLimit)
{
    z_stream state{};
    if (inflateInit2(&state, GzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&state, inflateEnd);
    return Pump(state, stream, sizeLimit, inflate, Z_NO_FLUSH);
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous)
{
    // To zlib a null pointer, which an empty view may hold, means "start again".
    if (bytes.empty())
        return previous;
    return static_cast<std::uint32_t>(crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace Engine::Gzip
