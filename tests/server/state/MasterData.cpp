/*
 * Answers lookups in the packed rules tables, which are parsed once, at construction. What is
 * derived from them later, such as row indexes, made values and party powers, is reckoned at its
 * first request and then kept, so that many threads can share one object. The caches follow one
 * pattern: look under the lock, reckon without it, then insert, where the first result to arrive
 * wins. The references and pointers handed out lead into the parsed tree or the caches, so they
 * must not outlive the object, and neither may drop or move an entry.
 */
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

// Parses `this->text`, since the parameter of the same name has been moved from by then; the
// member must therefore be initialized before `root`.
MasterData::MasterData(std::string contentFolder, std::string text)
    : contentFolder(std::move(contentFolder)), text(std::move(text)), root(ParseMasterData(this->text))
{
    for (const auto& [table, rows] : root.Members()) {
        // Each table is written ahead as a member of a JSON object: a table `a` with the rows
        // `[1,2]` becomes `"a":[1,2]`. One that is not an array gets no entry, and Member answers
        // null for it.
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
    // The number 7 and the text "7" both become "7", so callers look up either kind by text.
    return value.IsInteger() ? std::to_string(value.AsInt64()) : value.AsText();
}

} // namespace

std::optional<JsonValue> MasterData::Row(std::string_view table, std::string_view key, std::string_view id) const
{
    const JsonValue* row = FindRow(table, key, id);
    return row ? std::optional(*row) : std::nullopt;
}

const JsonValue* MasterData::FindRow(std::string_view table, std::string_view key, std::string_view id) const
{
    const std::vector<const JsonValue*>& rows = RowsWhere(table, key, id);
    // Where several rows share an id, the first in the table's order is taken.
    return rows.empty() ? nullptr : rows.front();
}

const std::vector<const JsonValue*>& MasterData::RowsWhere(std::string_view table, std::string_view key,
                                                           std::string_view id) const
{
    // Static, so that the reference returned for an unknown id stays valid after the call.
    static const std::vector<const JsonValue*> none;
    const RowIndex& index = IndexOf(table, key);
    const auto found = index.find(std::string(id));
    return found != index.end() ? found->second : none;
}

// An index, once made, is never changed, so it is read without the lock.
const MasterData::RowIndex& MasterData::IndexOf(std::string_view table, std::string_view key) const
{
    // Borrows the caller's views, so finding an existing index copies no strings; the owning pair
    // is made only for the insertion.
    const IndexOrder::Name name{table, key};
    {
        const std::shared_lock lock(indexesLock);
        if (const auto found = indexes.find(name); found != indexes.end())
            return found->second;
    }
    RowIndex index;
    for (const JsonValue& row : Rows(table))
        index[IdText(row[key])].push_back(&row);
    const std::unique_lock lock(indexesLock);
    return indexes.try_emplace(std::pair<std::string, std::string>(name), std::move(index)).first->second;
}

// The name alone is the key: once it is kept, `make` is not called again, so one name must stand
// for one value. As `make` runs without the lock, it may itself ask for other made values.
const JsonValue& MasterData::Made(std::string_view name, const std::function<JsonValue()>& make) const
{
    {
        const std::shared_lock lock(madeLock);
        if (const auto found = made.find(name); found != made.end())
            return found->second;
    }
    // Made outside the lock, so that others' need not wait; two threads that make one at once make the same.
    JsonValue value = make();
    const std::unique_lock lock(madeLock);
    return made.try_emplace(std::string(name), std::move(value)).first->second;
}

// Keyed by the row's address, not its content. Pass only rows that stay in place, such as
// FindRow's: a temporary's address could come again for another row and find the wrong text.
const JsonValue& MasterData::WrittenRow(const JsonValue& row) const
{
    {
        const std::shared_lock lock(madeLock);
        if (const auto found = writtenRows.find(&row); found != writtenRows.end())
            return found->second;
    }
    JsonValue written = WrittenOnce(row);
    const std::unique_lock lock(madeLock);
    return writtenRows.try_emplace(&row, std::move(written)).first->second;
}

int MasterData::IntProperty(std::string_view name, int fallback) const
{
    const std::optional<JsonValue> row = Row("MASTER_DATA_INT_PROPERTY", "int_property_master_id", name);
    return row ? row->operator[]("value").AsInt(fallback) : fallback;
}

int MasterData::PartyPowerOf(const JsonValue& party) const
{
    // If the construction throws, the flag stays unset and the next call tries again.
    std::call_once(powersMade, [this] { powers = std::make_unique<PartyPower>(contentFolder, text); });
    return powers->Of(party);
}

// The first figure stays for the owner and `party` is not called again, so this suits only parties
// that never change.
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
