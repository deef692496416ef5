#pragma once

#include "engine/base/JsonValue.h"

#include <optional>
#include <string>

namespace VQX::Testing {

using namespace Engine;

// The packed master data that the client reads too, so that the server's prices, costs and tables are the game's.
class MasterData {
public:
    explicit MasterData(JsonValue root) : root(std::move(root)) {}

    // The rows of a table, by its name in the file ("MASTER_DATA_ITEM"); empty for a table that is not there.
    const JsonValue::Array& Rows(std::string_view table) const;
    // The row whose `key` is `id`.
    std::optional<JsonValue> Row(std::string_view table, std::string_view key, std::string_view id) const;
    // An integer property of the property table; the fallback when it is not there.
    int IntProperty(std::string_view name, int fallback) const;

private:
    JsonValue root;
};

} // namespace VQX::Testing
