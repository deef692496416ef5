#include "engine/base/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <climits>
#include <memory>
#include <new>
#include <stdexcept>

namespace Engine::Gzip {
namespace {

// Adding 16 to the window size asks zlib for the gzip wrapper; a negative size, for bare deflate blocks.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int BareWindowBits = -MAX_WBITS;
constexpr int MemoryLevel = 8;
constexpr int SmallestMemoryLevel = 1;
// zlib keeps 2^(level + 6) matches and literals of a memory level before it writes a block.
constexpr int SymbolBufferShift = 6;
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

// RFC 1952: the magic, deflate, no flags, no time, no extra flags, made on Unix.
constexpr std::string_view GzipHeader{"\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10};
// A stored block's head once the stream is on a whole byte: its type bits (final or not) padded to the byte, then
// its length and the length's complement.
constexpr std::size_t StoredBlockMost = 0xFFFF;
constexpr char StoredBlock = 0x00;
constexpr char FinalStoredBlock = 0x01;

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendStoredBlock(std::string& bytes, char type, std::string_view text)
{
    bytes += type;
    const auto length = static_cast<std::uint32_t>(text.size());
    AppendLittleEndian(bytes, length, 2);
    AppendLittleEndian(bytes, ~length & 0xFFFF, 2);
    bytes += text;
}

// A gzip compressor kept for reuse; `Fresh` also brings back one that a failed compression left part way.
class GzipCompressor {
public:
    explicit GzipCompressor(int memoryLevel)
    {
        if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY))
            throw std::bad_alloc();
    }
    ~GzipCompressor() { deflateEnd(&stream); }
    GzipCompressor(const GzipCompressor&) = delete;
    GzipCompressor& operator=(const GzipCompressor&) = delete;

    z_stream& Fresh()
    {
        if (deflateReset(&stream) != Z_OK)
            throw std::runtime_error("deflate refused its stream");
        return stream;
    }

private:
    z_stream stream{};
};

// The least memory level whose buffer of matches and literals holds a whole text of this size, so that it goes in one
// block, as it would at the default level: its hash table has twice as many entries, and a new stream clears that
// table, 2^(level + 8) bytes, which for a reply of some hundred bytes cost more than compressing it.
int MemoryLevelFor(std::size_t size)
{
    int level = SmallestMemoryLevel;
    while (level < MemoryLevel && (std::size_t{1} << (level + SymbolBufferShift)) < size)
        ++level;
    return level;
}

} // namespace

Piece Deflated(std::string_view text)
{
    if (text.size() > UINT_MAX)
        throw std::length_error("A piece of more than 4 GiB");
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, BareWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    const StreamGuard guard(&stream, deflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    // A sync flush ends the piece on a whole byte without a final block; it is done once the output has room left.
    Piece piece{.crc = Crc32(text), .size = text.size()};
    std::array<char, ChunkSize> chunk;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkSize;
        if (deflate(&stream, Z_SYNC_FLUSH) == Z_STREAM_ERROR)
            throw std::runtime_error("deflate refused its stream");
        piece.deflated.append(chunk.data(), ChunkSize - stream.avail_out);
    } while (stream.avail_out == 0);
    return piece;
}

Piece Stored(std::string_view text)
{
    Piece piece{.crc = Crc32(text), .size = text.size()};
    for (std::size_t start = 0; start < text.size(); start += StoredBlockMost)
        AppendStoredBlock(piece.deflated, StoredBlock, text.substr(start, StoredBlockMost));
    return piece;
}

std::string Joined(std::span<const Piece* const> pieces)
{
    std::size_t length = GzipHeader.size();
    for (const Piece* piece : pieces)
        length += piece->deflated.size();
    std::string stream;
    stream.reserve(length + 5 + 8);
    stream += GzipHeader;
    std::uint32_t crc = 0;
    std::uint64_t size = 0;
    for (const Piece* piece : pieces) {
        stream += piece->deflated;
        crc = static_cast<std::uint32_t>(crc32_combine(crc, piece->crc, static_cast<z_off_t>(piece->size)));
        size += piece->size;
    }
    AppendStoredBlock(stream, FinalStoredBlock, {});
    AppendLittleEndian(stream, crc, 4);
    // The size is kept modulo 2^32.
    AppendLittleEndian(stream, static_cast<std::uint32_t>(size), 4);
    return stream;
}

std::string Compress(std::string_view bytes)
{
    // Setting a compressor up (its window and tables allocated) costs about as much as a short reply's compression, so
    // each thread keeps one of each memory level that it has needed and resets it; a reset stream writes the same
    // bytes as a new one.
    thread_local std::array<std::unique_ptr<GzipCompressor>, MemoryLevel + 1> compressors;
    const int memoryLevel = MemoryLevelFor(bytes.size());
    std::unique_ptr<GzipCompressor>& compressor = compressors[memoryLevel];
    if (!compressor)
        compressor = std::make_unique<GzipCompressor>(memoryLevel);
    z_stream& stream = compressor->Fresh();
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
