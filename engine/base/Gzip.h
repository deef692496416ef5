#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine::Gzip {

// Far above any real payload; it only keeps a hostile stream from filling the memory.
inline constexpr std::size_t DefaultSizeLimit = std::size_t{256} << 20;

std::string Compress(std::string_view bytes);
// Gives nothing for a stream that is not gzip, is damaged or cut short, or unpacks to more than `sizeLimit` bytes.
std::optional<std::string> Decompress(std::string_view stream, std::size_t sizeLimit = DefaultSizeLimit);

// A text deflated on its own, ending on a whole byte and with no final block, so that a stream may take it among other
// pieces: a text that many streams carry is compressed once.
struct Piece {
    std::string deflated;
    std::uint32_t crc = 0;
    std::size_t size = 0;
};
Piece Deflated(std::string_view text);
// As it is, for a short text of one stream's own, which compressing would not pay for.
Piece Stored(std::string_view text);
// One gzip stream of the pieces' texts in turn, as `Compress` of them joined would give, in other bytes. No piece
// reaches back into the one before it, so a stream of many short pieces compresses a little less.
std::string Joined(std::span<const Piece* const> pieces);

// The CRC-32 of gzip, zip and PNG. Pass the earlier result as `previous` to go on over further bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);

} // namespace Engine::Gzip
