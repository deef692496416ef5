#include "tools/packer/Problems.h"

#include <algorithm>

namespace Packer {

void Problems::Guard(const Engine::SourcePlace& place, const std::function<void()>& step)
{
    try {
        step();
    } catch (const Engine::ContentError& error) {
        Note(error.what(), place);
    } catch (const std::exception& error) {
        Note(Engine::ContentError(place, error.what()).what(), place);
    }
}

void Problems::Note(std::string message, const Engine::SourcePlace& place)
{
    // A mistake in a template comes up again in every scene that uses it.
    if (std::ranges::any_of(messages, [&](const std::string& earlier) { return earlier.starts_with(message); }))
        return;
    if (place.file && !message.starts_with(*place.file))
        message += "\n  while packing " + place.ToString();
    messages.push_back(std::move(message));
}

} // namespace Packer
