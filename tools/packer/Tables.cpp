/*
 * Gathers rows for tables and data assets and writes each table as one JSON text. Declare
 * registers a table with an asset that has no payload yet, while AddRows and AddJsonRows only
 * queue fragments, since their target may be declared later. Merge then hands out the fragments,
 * adds the assets that ask to be listed, and lets Finish write the payloads. Until then a table's
 * rows are kept as JSON text per list, with the empty name for rows that give no list.
 */
#include "tools/packer/Tables.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Strings.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace Packer {

using namespace Engine;

namespace {

std::string Quoted(std::string_view text)
{
    return boost::json::serialize(boost::json::string_view(text));
}

void AppendWithComma(std::string& list, std::string_view item)
{
    // An empty item adds no comma, so a fragment "[]" leaves the list valid JSON.
    if (!list.empty() && !item.empty())
        list += ',';
    list += item;
}

bool ListsColumn(const Markup& table, std::string_view attribute, const std::string& column)
{
    // Compares whole names, so "cost" does not match a column "costMax".
    return table.Has(attribute) && std::ranges::count(SplitValues(table.Get(attribute), " ,"), column) > 0;
}

std::string CellAsJson(const Markup& table, const Markup& row, const Markup::Attribute& cell)
{
    if (ListsColumn(table, "flags", cell.name))
        return row.GetFlag(cell.name) ? "true" : "false";
    // A backslash followed by "n" in the source stands for a line break; Quoted then escapes the
    // real one for JSON.
    if (!ListsColumn(table, "numbers", cell.name))
        return Quoted(Strings::Replace(cell.value, "\\n", "\n"));
    // Whole numbers avoid floating point, where 9007199254740993 would lose its last digit.
    if (const std::optional<std::int64_t> whole = Strings::ParseInt64(cell.value))
        return std::to_string(*whole);
    return fmt::format("{}", row.GetNumber(cell.name));
}

std::string RowAsJson(const Markup& table, Markup row)
{
    if (!row.children.empty())
        throw ContentError(row.children.front().place, "a row holds no elements: write \"<\" as &lt; or use CDATA");
    // An element's text becomes the column "text". A "text" row gets that column even when it is
    // empty, unless an attribute already gives it.
    if (!row.text.empty() || (row.tag == "text" && !row.Has("text")))
        row.Set("text", row.text);

    std::string cells;
    for (const Markup::Attribute& cell : row.attributes)
        AppendWithComma(cells, fmt::format("{}:{}", Quoted(cell.name), CellAsJson(table, row, cell)));
    // Doubled braces are fmt's way to write one, so the cells end up inside a single pair.
    return fmt::format("{{{}}}", cells);
}

void CheckAudience(const PackedAsset& target, Audience audience, const SourcePlace& place)
{
    if (target.audience != audience)
        throw ContentError(place, fmt::format("\"{}\" is packed into another folder than this source", target.name));
}

} // namespace

Tables::Tables(Catalog& catalog) : catalog(catalog) {}

void Tables::Declare(const Markup& declaration, const Destination& destination, Audience audience)
{
    declaration.AllowOnly({"name", "key", "numbers", "flags"});
    const std::string& name = declaration.Require("name");
    if (const auto other = tables.find(name); other != tables.end()) {
        throw ContentError(declaration.place, fmt::format("table \"{}\" is already declared at {}", name,
                                                          other->second.declaration.place.ToString()));
    }
    // Table holds one asset pointer, so its rows could not reach copies in several bundles.
    if (Strings::Contains(destination.path, ","))
        throw ContentError(declaration.place, "a table goes into one bundle only");

    const PackedAsset asset{
        .name = name, .kind = std::string(AssetKinds::Text), .place = declaration.place, .audience = audience};
    // The pointer is used again in Finish, so the catalog has to keep its entries in place until
    // then.
    Table& table = tables.emplace(name, Table{.declaration = declaration, .asset = &catalog.Add(asset, destination)})
                       .first->second;
    // These rows come ahead of those from fragments. A declaration can't have a "list" attribute,
    // so they belong to the unnamed list.
    if (!declaration.children.empty())
        Append(table, declaration);
}

void Tables::AddRows(Markup fragment, Audience audience)
{
    fragment.AllowOnly({"of", "list"});
    if (!fragment.text.empty())
        throw ContentError(fragment.place, fmt::format("stray text \"{}\"", fragment.text));
    fragments.push_back({std::move(fragment), audience});
}

void Tables::AddJsonRows(std::string table, std::string list, std::string_view json, const SourcePlace& place,
                         Audience audience)
{
    // Must come first: JSON text is never blank, so `open` below is a valid index, and an array is
    // sure to have its closing bracket.
    CheckJson(json, place);
    const size_t open = json.find_first_not_of(" \t\r\n");
    if (json[open] != '[')
        throw ContentError(place, "a table's fragment must be an array of rows");

    // The rows stay text without the outer brackets: "[{...}, {...}]" is kept as "{...}, {...}",
    // ready to be joined to other rows by a comma.
    Markup rows{
        .tag = "json", .text = Strings::Trim(json.substr(open + 1, json.rfind(']') - open - 1)), .place = place};
    rows.Set("of", std::move(table));
    rows.Set("list", std::move(list));
    fragments.push_back({std::move(rows), audience});
}

void Tables::Merge(Problems& problems)
{
    // Finish turns the lists into payloads, so it has to follow both sources of rows.
    for (const Fragment& fragment : fragments)
        problems.Guard(fragment.rows.place, [&] { Merge(fragment); });
    for (const Catalog::Listing& listing : catalog.Listings())
        problems.Guard(listing.asset->place, [&] { Merge(listing); });
    for (auto& entry : tables)
        problems.Guard(entry.second.declaration.place, [&] { Finish(entry.second); });
}

void Tables::Merge(const Fragment& fragment)
{
    const Markup& rows = fragment.rows;
    const std::string& name = rows.Require("of");
    if (const auto table = tables.find(name); table != tables.end()) {
        CheckAudience(*table->second.asset, fragment.audience, rows.place);
        Append(table->second, rows);
        return;
    }

    // Several data assets may share the name, and each gets its own copy of the rows. Rows from
    // JSON are only text and can't become child elements, so they need a table.
    const std::vector<PackedAsset*> targets = catalog.DataAssetsNamed(name);
    if (targets.empty() || rows.tag == "json")
        throw ContentError(rows.place, fmt::format("unknown table or data asset \"{}\"", name));
    for (PackedAsset* target : targets) {
        CheckAudience(*target, fragment.audience, rows.place);
        // The copied row takes the list's name as its tag, which makes "list" required here, while
        // a table can do without it.
        for (const Markup& row : rows.children)
            target->body->children.emplace_back(row).tag = rows.Require("list");
    }
}

void Tables::Merge(const Catalog::Listing& listing)
{
    const SourcePlace& place = listing.asset->place;
    // Splits at the last dot, so the asset's name may contain dots: "a.b.items" is the list
    // "items" of "a.b".
    const size_t dot = listing.list.rfind('.');
    if (dot == std::string::npos)
        throw ContentError(place, "\"listed\" takes a data asset and one of its lists: Name.list");

    Markup rows{.tag = "rows", .place = place};
    rows.Set("of", listing.list.substr(0, dot));
    rows.Set("list", listing.list.substr(dot + 1));
    // The child needs no tag: a data asset gives it the list's name, and in a table its text
    // becomes the column "text".
    rows.children.push_back({.text = listing.asset->QualifiedName(), .place = place});
    Merge(Fragment{std::move(rows), listing.asset->audience});
}

void Tables::Append(Table& table, const Markup& rows)
{
    // Creates the list even if the fragment has no rows, so it still appears in the output as an
    // empty array.
    std::string& list = table.lists[rows.Get("list")];
    AppendWithComma(list, rows.text);
    const std::string keyColumn = table.declaration.Get("key");
    for (const Markup& row : rows.children) {
        if (!keyColumn.empty()) {
            const std::string& key = row.Require(keyColumn);
            // Keys are unique within a list: key "hp" in list "a" is stored as "a/hp" and doesn't
            // clash with "b/hp". On a duplicate, try_emplace leaves the first place untouched for
            // the message.
            const auto [other, isNew] = table.keys.try_emplace(rows.Get("list") + "/" + key, row.place);
            if (!isNew)
                throw ContentError(row.place,
                                   fmt::format("\"{}\" is already given at {}", key, other->second.ToString()));
        }
        AppendWithComma(list, RowAsJson(table.declaration, row));
    }
}

void Tables::Finish(Table& table)
{
    // Without named lists the payload is a plain array, "[]" if there were no rows. Otherwise it
    // is an object with one array per list, sorted by name, in which unnamed rows would have no
    // place.
    if (table.lists.empty() || table.lists.contains("")) {
        if (table.lists.size() > 1)
            throw ContentError(table.declaration.place, "some of this table's rows name a list and some do not");
        table.asset->payload = Payload::Of(fmt::format("[{}]", table.lists[""]));
        return;
    }
    std::string members;
    for (const auto& [name, rows] : table.lists)
        AppendWithComma(members, fmt::format("{}:[{}]", Quoted(name), rows));
    table.asset->payload = Payload::Of(fmt::format("{{{}}}", members));
}

void CheckJson(std::string_view json, const SourcePlace& file)
{
    // Takes all of the parser's allocations and frees them together, as the parsed value is not
    // used. It is declared ahead of the parser so that it outlives it.
    boost::json::monotonic_resource memory;
    boost::json::parser parser;
    parser.reset(&memory);
    boost::json::error_code error;
    const size_t parsed = parser.write(json.data(), json.size(), error);
    if (error) {
        const int line = 1 + static_cast<int>(std::ranges::count(json.substr(0, parsed), '\n'));
        throw ContentError({file.file, line}, fmt::format("bad JSON: {}", error.message()));
    }
}

} // namespace Packer
