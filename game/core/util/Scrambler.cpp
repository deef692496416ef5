/*
 * Scrambles bytes by XOR with two repeating keys at once, the caller's and a built-in table. XOR
 * undoes itself, so one function serves both directions; EncryptStringHex applies it to a copy of
 * the text.
 */
#include "game/core/util/Scrambler.h"

#include "engine/base/Strings.h"

#include <array>

namespace VQX::Util {
namespace {

// Both tables are part of the bundle format: content packed with other values cannot be found or read.
using Table = std::array<unsigned char, 32>;
constexpr Table FilenameEncPass = {0x78, 0x90, 0x19, 0x56, 0x19, 0x54, 0x0c, 0x1b, 0xac, 0x51, 0xac,
                                   0x34, 0x37, 0x75, 0xac, 0xfd, 0x25, 0x69, 0x6d, 0xa5, 0x1a, 0x70,
                                   0x18, 0x3b, 0x3d, 0x47, 0x3f, 0x98, 0x43, 0x60, 0x5c, 0xb6};
constexpr Table XorEmbKey = {0x70, 0x10, 0x3d, 0xe1, 0xaa, 0xda, 0xd6, 0x99, 0xfd, 0x74, 0x5c,
                             0x50, 0x93, 0xa7, 0xb0, 0x07, 0x26, 0xf1, 0x4f, 0x7d, 0x91, 0xaa,
                             0x96, 0x76, 0xdc, 0x28, 0x24, 0xc0, 0x03, 0xba, 0x56, 0x60};

} // namespace

void XOrEncrypt(std::string_view key, std::span<char> data)
{
    // Also keeps the remainder below from dividing by zero.
    if (key.empty())
        return;
    // Each key wraps at its own length: with a key of 5 bytes, byte 33 uses key[3] and
    // XorEmbKey[1].
    for (std::size_t index = 0; index < data.size(); ++index)
        data[index] ^= static_cast<char>(key[index % key.size()] ^ XorEmbKey[index % XorEmbKey.size()]);
}

std::string EncryptStringHex(std::string_view text)
{
    std::string bytes(text);
    // Built from the table's two ends, so its length is 32 whatever bytes it holds.
    XOrEncrypt(std::string(FilenameEncPass.begin(), FilenameEncPass.end()), bytes);
    return Engine::Strings::ToHex(bytes);
}

} // namespace VQX::Util
