#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VQX::SysUtil {

// AES-256 in CBC mode, with the key and the IV derived from a password.
class SysEncryption {
public:
    SysEncryption(std::string_view password, std::string_view salt, int iterations);

    std::optional<std::string> EncryptBytes(std::string_view plain) const;
    // Gives nothing when the length or the padding is wrong.
    std::optional<std::string> DecryptBytes(std::string_view cipher) const;

private:
    void GenerateKeyFromPassword(std::string_view password, std::string_view salt, int iterations);

    std::string key;
    std::string iv;
};

} // namespace VQX::SysUtil
