#pragma once

#include "engine/base/Gzip.h"

#include <mutex>
#include <string>

namespace VQX::Testing {

// A text that many replies pass on as it is, written once, and deflated once at its first use by whichever reply needs
// it first.
class SharedText {
public:
    explicit SharedText(std::string text) : text(std::move(text)) {}
    const std::string& Text() const { return text; }
    const Engine::Gzip::Piece& Deflated() const;

private:
    std::string text;
    mutable std::once_flag deflatedOnce;
    mutable Engine::Gzip::Piece deflated;
};

} // namespace VQX::Testing
