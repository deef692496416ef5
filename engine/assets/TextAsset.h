#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace Engine {

// A file's bytes, text or not.
class TextAsset : public Resource {
public:
    explicit TextAsset(std::string bytes) : bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes; }
    // The bytes as valid UTF-8, without a byte-order mark.
    std::string Text() const;

private:
    std::string bytes;
};

} // namespace Engine
