#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and encodings. As everywhere in the engine, raw bytes travel in strings.
namespace Engine::Crypto {

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesBlockSize = 16;

// AES-256 in CBC mode with PKCS#7 padding. A key or an IV of the wrong size gives nothing.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Also gives nothing when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// `size` bytes of PBKDF2 with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t size);

// The raw digests; `Strings::ToHex` writes them out.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// The standard alphabet with padding. Decoding skips white space and refuses anything else that does not belong.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// Bytes from the system's cryptographic source.
std::string RandomBytes(std::size_t count);

inline constexpr std::string_view EmptyGuid = "00000000-0000-0000-0000-000000000000";

// A random GUID in the standard form: 32 lower-case digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();
// The standard form of a GUID written in any case, with or without its hyphens and braces.
std::optional<std::string> ParseGuid(std::string_view text);

} // namespace Engine::Crypto
