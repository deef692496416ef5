#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Gzip {

// Far above any real payload; it only keeps a hostile stream from filling the memory.
inline constexpr std::size_t DefaultSizeLimit = std::size_t{256} << 20;

std::string Compress(std::string_view bytes);
// Gives nothing for a stream that is not gzip, is damaged or cut short, or unpacks to more than `sizeLimit` bytes.
std::optional<std::string> Decompress(std::string_view stream, std::size_t sizeLimit = DefaultSizeLimit);

// The CRC-32 of gzip, zip and PNG. Pass the earlier result as `previous` to go on over further bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);

} // namespace Engine::Gzip
