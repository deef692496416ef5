#include "tests/server/features/StockReplies.h"

#include "engine/base/Files.h"
#include "tests/server/GameServer.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace VQX::Testing {

const Engine::JsonValue* StockReply(std::string_view path)
{
    // Kept by path, with a file that failed too, so that it is not read again at every call; a handful of paths.
    static std::mutex mutex;
    static std::map<std::string, std::optional<Engine::JsonValue>, std::less<>> read;
    const std::scoped_lock lock(mutex);
    auto found = read.find(path);
    if (found == read.end()) {
        const auto text = Engine::Files::Read(fmt::format("{}/{}", GameServer::RepliesFolder(), path));
        found = read.emplace(std::string(path), text ? Engine::JsonValue::Parse(*text) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

} // namespace VQX::Testing
