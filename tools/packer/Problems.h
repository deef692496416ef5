#pragma once

#include "engine/assets/Markup.h"

#include <functional>

namespace Packer {

// Collects the mistakes of a run, so that one does not hide the others.
class Problems {
public:
    // Runs a step of the work on what was declared at `place`, and notes the error that ends it.
    void Guard(const Engine::SourcePlace& place, const std::function<void()>& step);

    bool Any() const { return !messages.empty(); }
    const std::vector<std::string>& Messages() const { return messages; }

private:
    void Note(std::string message, const Engine::SourcePlace& place);

    std::vector<std::string> messages;
};

} // namespace Packer
