#pragma once

#include "game/data/wire/ApiBase.h"

// Versions, addresses and the master-data request.
namespace VQX::Network::HttpDefine {

// In each version record, `semantic` is the version as text.
struct ApplicationVersionInfo {
    int device_type = 0;
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build_number = 0;
    std::string semantic;

    void Clear() { *this = {}; }
    void ListFields(Fields& fields);
};

// The version of the asset bundles, and where they are served.
struct AssetVersionInfo {
    int device_type = 0;
    std::string url;
    int major = 0;
    int minor = 0;
    int patch = 0;
    int asset = 0;
    std::string semantic;

    void Clear() { *this = {}; }
    void ListFields(Fields& fields);
};

// The version of the terms of service, and their page.
struct TOSVersionInfo {
    int device_type = 0;
    std::string url;
    int major = 0;
    int minor = 0;
    int patch = 0;
    std::string semantic;

    void Clear() { *this = {}; }
    void ListFields(Fields& fields);
};

// The version of the master data.
struct DataBaseVersionInfo {
    int device_type = 0;
    int major = 0;
    int minor = 0;
    int patch = 0;
    int asset = 0;
    std::string semantic;

    void Clear() { *this = {}; }
    void ListFields(Fields& fields);
};

// The current versions of everything that the client must keep up to date.
struct ResponseVersionInfos : ResponseRootData {
    Nested<ApplicationVersionInfo> application_version;
    Nested<AssetVersionInfo> asset_version;
    Nested<TOSVersionInfo> tos_version;
    Nested<DataBaseVersionInfo> database_version;

    void ListFields(Fields& fields);
};

// The base addresses of the game server and of the payment service.
struct ResponseGetBaseURL_FromMasterServer {
    std::string api_url;
    std::string zelvo_url;

    void ListFields(Fields& fields);
};

// Asks for master tables by name.
struct RequestGetMasterData : RequestData {
    std::vector<std::string> table_list;

    void AddRequestTable(std::string name);
    void AddRequestTables(const std::vector<std::string>& names);

    void ListFields(Fields& fields) override;
};

} // namespace VQX::Network::HttpDefine
