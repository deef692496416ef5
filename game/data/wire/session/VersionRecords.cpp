/*
 * Lists the keys of the version records, the base addresses and the master data request.
 * ResponseVersionInfos nests the four version records, which have no base fields of their own. For
 * master data, the caller gathers table names first, and ListFields then hands over the whole
 * list.
 */
#include "game/data/wire/session/VersionRecords.h"

#include "engine/base/Fields.h"

namespace VQX::Network::HttpDefine {

void ApplicationVersionInfo::ListFields(Fields& fields)
{
    FIELDS(fields, device_type, major, minor, patch, build_number, semantic);
}

void AssetVersionInfo::ListFields(Fields& fields)
{
    FIELDS(fields, device_type, url, major, minor, patch, asset, semantic);
}

void TOSVersionInfo::ListFields(Fields& fields)
{
    FIELDS(fields, device_type, url, major, minor, patch, semantic);
}

void DataBaseVersionInfo::ListFields(Fields& fields)
{
    FIELDS(fields, device_type, major, minor, patch, asset, semantic);
}

void ResponseVersionInfos::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, application_version, asset_version, tos_version, database_version);
}

void ResponseGetBaseURL_FromMasterServer::ListFields(Fields& fields)
{
    FIELDS(fields, api_url, zelvo_url);
}

void RequestGetMasterData::AddRequestTable(std::string name)
{
    table_list.push_back(std::move(name));
}

// Appends copies after the names already there and keeps duplicates. The argument must not be
// table_list itself, since a vector cannot insert from its own range.
void RequestGetMasterData::AddRequestTables(const std::vector<std::string>& names)
{
    table_list.insert(table_list.end(), names.begin(), names.end());
}

void RequestGetMasterData::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, table_list);
}

} // namespace VQX::Network::HttpDefine
