#pragma once

#include <optional>
#include <string>

namespace Engine::Url {

// "scheme://host:port" of an http or https address, in lower case and always with the port; nothing for other text.
std::optional<std::string> Origin(const std::string& url);
bool IsWebAddress(const std::string& url);
// Whether both are web addresses with the same scheme, host and port.
bool IsSameOrigin(const std::string& first, const std::string& second);
// The absolute form of a link that was found at the address `base`.
std::optional<std::string> Resolve(const std::string& base, const std::string& link);

} // namespace Engine::Url
