/*
 * Wraps OpenSSL's ciphers, key derivation, digests, Base64 and random bytes in functions on
 * strings, and builds GUIDs on top of them. Both directions of AES share one routine, as do both
 * digests, and new and parsed GUIDs are written by the same helper. Input that cannot be
 * decrypted, decoded or parsed gives nothing, while lengths beyond the limit and failures caught
 * by Require throw.
 */
#include "engine/base/Crypto.h"

#include "engine/base/Strings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

constexpr std::size_t GuidSize = 16;
// OpenSSL counts in ints; this leaves room for padding and for Base64's growth.
constexpr std::size_t MaxInputSize = INT_MAX / 2;

// The values are those that EVP_CipherInit_ex takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Input(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Throws where a plain cast could give a wrong length. At the limit of 1,073,741,823 bytes, Base64
// makes 1,431,655,764 characters, which an int still holds.
int Length(std::string_view bytes)
{
    if (bytes.size() > MaxInputSize)
        throw std::length_error("Too many bytes for the cryptographic library");
    return static_cast<int>(bytes.size());
}

// For calls that only fail when the library itself is broken, where going on would be unsafe.
void Require(int result)
{
    if (result != 1)
        throw std::runtime_error("The cryptographic library failed");
}

// Each algorithm is fetched from the library's providers once, and kept to the end of the process: one named by its
// old accessor (EVP_aes_256_cbc()) is looked up again at every use, which costs more than sealing a short reply.
const EVP_CIPHER* Aes256Cbc()
{
    // Initialised once even when threads race for it. A failed fetch stays null, and Aes then
    // throws when it sets up its context.
    static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

const EVP_MD* Md5Algorithm()
{
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return algorithm;
}

const EVP_MD* Sha256Algorithm()
{
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
    return algorithm;
}

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv)
{
    // OpenSSL gets the key and the IV as bare pointers and reads as many bytes as the cipher
    // needs, so their sizes must be checked here.
    if (key.size() != AesKeySize || iv.size() != AesBlockSize)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(EVP_CipherInit_ex(context.get(), Aes256Cbc(), nullptr, Input(key), Input(iv), static_cast<int>(direction)));

    // Padding adds 1 to 16 bytes. Encrypting 20 bytes gives a body of 16 and a tail of 16;
    // decrypting those 32 gives 16 and 4, and the string is cut to the sum.
    std::string output(input.size() + AesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    if (EVP_CipherUpdate(context.get(), Output(output), &bodySize, Input(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Output(output) + bodySize, &tailSize) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(bodySize + tailSize));
    return output;
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes)
{
    if (!algorithm)
        throw std::runtime_error("The cryptographic library has no such digest");
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Output(digest), nullptr, algorithm, nullptr));
    return digest;
}

// Each position counts the hyphens already put in, so the order must be ascending. 16 bytes give
// 36 characters.
std::string WriteGuid(std::string_view bytes)
{
    std::string text = Strings::ToHex(bytes);
    for (const std::size_t position : {8, 13, 18, 23})
        text.insert(position, "-");
    return text;
}

} // namespace

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    return Aes(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    return Aes(Direction::Decrypt, cipher, key, iv);
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t size)
{
    std::string derived(size, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), Input(salt), Length(salt), iterations,
                                   Length(derived), Output(derived)));
    return derived;
}

std::string Md5(std::string_view bytes)
{
    return Digest(Md5Algorithm(), bytes);
}

std::string Sha256(std::string_view bytes)
{
    return Digest(Sha256Algorithm(), bytes);
}

std::string ToBase64(std::string_view bytes)
{
    // Four characters for each group of three bytes, begun or full: 4 bytes give 8. The zero that
    // EVP_EncodeBlock adds lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Output(text), Input(bytes), Length(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return digit == ' ' || digit == '\t' || digit == '\r' || digit == '\n'; });

    // The block decoder reads "=" as a zero wherever it stands, so the padding is checked and removed here.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::string_view padding = std::string_view(digits).substr(paddingStart);
    // Only "", "=" and "==" are beginnings of "==", so "===" is refused, and so is a digit after
    // the first "=".
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    // The decoder counts whole groups of three, padding included, and gives -1 for a bad digit.
    // "QQ==" comes out as 41 00 00, of which the two bytes that stand for the padding are then cut
    // off.
    if (EVP_DecodeBlock(Output(bytes), Input(digits), Length(digits)) != Length(bytes))
        return std::nullopt;
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // A failure throws, so the zeros that the string began with are never passed off as random.
    Require(RAND_bytes(Output(bytes), Length(bytes)));
    return bytes;
}

std::string NewGuid()
{
    // Version 4, variant 1.
    std::string bytes = RandomBytes(GuidSize);
    // Byte 6 keeps its low four bits and byte 8 its low six: E7 becomes 47 and FF becomes BF. The
    // third group thus starts with 4 and the fourth with 8, 9, a or b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return WriteGuid(bytes);
}

std::optional<std::string> ParseGuid(std::string_view text)
{
    // Hyphens are dropped wherever they stand, so the grouping is not checked, only that 16 bytes
    // come out.
    const auto bytes = Strings::FromHex(Strings::Replace(Strings::Trim(Strings::Trim(text), "{}"), "-", ""));
    if (!bytes || bytes->size() != GuidSize)
        return std::nullopt;
    return WriteGuid(*bytes);
}

} // namespace Engine::Crypto
