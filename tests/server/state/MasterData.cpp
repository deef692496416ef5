#include "tests/server/state/MasterData.h"

#include "tests/server/state/PartyPower.h"

#include <stdexcept>

namespace VQX::Testing {
namespace {

JsonValue ParseMasterData(const std::string& text)
{
    if (std::optional<JsonValue> value = JsonValue::Parse(text))
        return *value;
    throw std::runtime_error("The packed master data is not JSON");
}

} // namespace

MasterData::MasterData(std::string contentFolder, std::string text)
    : contentFolder(std::move(contentFolder)), text(std::move(text)), root(ParseMasterData(this->text))
{
    for (const auto& [table, rows] : root.Members()) {
        if (rows.IsArray())
            members.try_emplace(table, JsonValue(table).ToString() + ":" + rows.ToString());
    }
}

MasterData::~MasterData() = default;

const JsonValue::Array& MasterData::Rows(std::string_view table) const
{
    return root[table].Items();
}

const SharedText* MasterData::Member(std::string_view table) const
{
    const auto found = members.find(table);
    return found != members.end() ? &found->second : nullptr;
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

int MasterData::PartyPowerOf(const JsonValue& party) const
{
    std::call_once(powersMade, [this] { powers = std::make_unique<PartyPower>(contentFolder, text); });
    return powers->Of(party);
}

int MasterData::FixedPartyPowerOf(std::int64_t owner, const std::function<JsonValue()>& party) const
{
    {
        const std::scoped_lock lock(fixedPowersLock);
        if (const auto found = fixedPowers.find(owner); found != fixedPowers.end())
            return found->second;
    }
    // Reckoned outside the lock, so that other owners' need not wait; two threads that reckon one owner at once come
    // to the same figure.
    const int power = PartyPowerOf(party());
    const std::scoped_lock lock(fixedPowersLock);
    return fixedPowers.try_emplace(owner, power).first->second;
}

} // namespace VQX::Testing
