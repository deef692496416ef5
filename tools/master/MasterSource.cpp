// <master>: rows of the built-in master data, each an element named like its table. See docs/master-data.md.

#include "engine/assets/MarkupReader.h"
#include "engine/base/Json.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "tools/packer/Source.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fmt/format.h>

#include <map>

namespace Packer {
namespace {

namespace json = boost::json;

constexpr const char* MasterDataTable = "LocalMasterData";

// Leaves out what a reader would take for granted, which is most keys of most rows.
json::object WithoutEmptyValues(const json::object& row)
{
    json::object kept;
    for (const auto& [key, value] : row) {
        if (value != 0 && value != "" && value != json::array())
            kept.emplace(key, value);
    }
    return kept;
}

// Going through the game's own row record refuses an unknown key and gives each value its type.
json::object ReadRow(const Markup& element, Engine::Field table)
{
    table.Reset(1);
    const Engine::Field row = table.Element(0);
    Engine::MarkupReader().ReadRecord(element, row);
    return WithoutEmptyValues(json::parse(Engine::Json::WriteField(row)).as_object());
}

void AddMasterRows(Source& source)
{
    source.Declaration().AllowOnly({});
    VQX::ResponseMasterDataRoot root;
    std::map<std::string, json::array> rowsByTable;
    for (const Markup& element : source.Declaration().children) {
        const std::string name = "MASTER_DATA_" + element.tag;
        const std::optional<Engine::Field> table = Engine::Field::Of(root).Member(name);
        if (!table)
            throw ContentError(element.place, fmt::format("the master data has no table {}", name));
        rowsByTable[name].push_back(ReadRow(element, *table));
    }
    for (const auto& [name, rows] : rowsByTable)
        source.AddJsonRows(MasterDataTable, name, json::serialize(rows));
}

} // namespace

PACKER_SOURCE("master", AddMasterRows);

} // namespace Packer
