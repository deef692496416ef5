#pragma once

#include <span>
#include <string>
#include <string_view>

// The scrambling of wrapped bundles and of their names, shared by the packer and the game. It keeps pictures and
// scripts from a casual look and is no cipher.
namespace VQX::Util {

// Scrambles in place; a second pass with the same key restores the data. An empty key changes nothing.
void XOrEncrypt(std::string_view key, std::span<char> data);

// The text, scrambled with the built-in key, as two lower-case hexadecimal digits for each byte.
std::string EncryptStringHex(std::string_view text);

} // namespace VQX::Util
