#include "tests/server/state/MasterData.h"

namespace VQX::Testing {

const JsonValue::Array& MasterData::Rows(std::string_view table) const
{
    return root[table].Items();
}

namespace {

// Ids are texts in most tables and numbers in a few (the ranks).
std::string IdText(const JsonValue& value)
{
    return value.IsInteger() ? std::to_string(value.AsInt64()) : value.AsText();
}

} // namespace

std::optional<JsonValue> MasterData::Row(std::string_view table, std::string_view key, std::string_view id) const
{
    for (const JsonValue& row : Rows(table)) {
        if (IdText(row[key]) == id)
            return row;
    }
    return std::nullopt;
}

int MasterData::IntProperty(std::string_view name, int fallback) const
{
    const std::optional<JsonValue> row = Row("MASTER_DATA_INT_PROPERTY", "int_property_master_id", name);
    return row ? row->operator[]("value").AsInt(fallback) : fallback;
}

} // namespace VQX::Testing
