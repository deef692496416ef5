/*
 * Derives an AES key and initialization vector from a password and salt once, in the constructor,
 * and then uses that pair for each call. Neither encrypting nor decrypting changes the object, so
 * one instance can be kept and reused.
 */
#include "game/core/save/SysEncryption.h"

#include "engine/base/Crypto.h"
#include "game/Prelude.h"

namespace VQX::SysUtil {

SysEncryption::SysEncryption(std::string_view password, std::string_view salt, int iterations)
{
    GenerateKeyFromPassword(password, salt, iterations);
}

std::optional<std::string> SysEncryption::EncryptBytes(std::string_view plain) const
{
    return Crypto::AesEncrypt(plain, key, iv);
}

std::optional<std::string> SysEncryption::DecryptBytes(std::string_view cipher) const
{
    return Crypto::AesDecrypt(cipher, key, iv);
}

void SysEncryption::GenerateKeyFromPassword(std::string_view password, std::string_view salt, int iterations)
{
    const std::string derived =
        Crypto::Pbkdf2Sha1(password, salt, iterations, Crypto::AesKeySize + Crypto::AesBlockSize);
    // One derivation supplies both parts: the first `AesKeySize` bytes are the key and the
    // remaining `AesBlockSize` the vector. Another split or iteration count would make existing
    // files undecipherable.
    key = derived.substr(0, Crypto::AesKeySize);
    iv = derived.substr(Crypto::AesKeySize);
}

} // namespace VQX::SysUtil
