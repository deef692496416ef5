#pragma once

#include "game/core/save/SaveFile.h"

#include <string>

// The small save files that belong to this device. The player's files are in PlayerFile.h, the configuration in
// Config.h.
namespace VQX::PrefsData {

// The device id.
struct DATA_UUID : DATAROOT {
    std::string val;

    const std::string& UUID() const { return val; }
    void SetUUID(std::string uuid) { val = std::move(uuid); }
    void ListFields(Fields& fields) override;
};

EResult SaveUUID(const DATA_UUID& record);
EResult LoadUUID(DATA_UUID& record);
// The device id in its 36-character form, made and saved when there is none yet. A file that cannot be read, or that
// holds no GUID, gives `Crypto::EmptyGuid`.
std::string SafeGetUUIDStr(EResult& result);
void SaveUUIDStr(std::string uuid);

// The access token of the last login.
struct DATA_ACCESS_TOKEN : DATAROOT {
    std::string val;

    const std::string& AccessToken() const { return val; }
    void SetAccessToken(std::string token) { val = std::move(token); }
    void ListFields(Fields& fields) override;
};

EResult SaveAccessTokenData(const DATA_ACCESS_TOKEN& record);
EResult LoadAccessTokenData(DATA_ACCESS_TOKEN& record);

// A store purchase whose receipt has not been credited yet.
struct DATA_ZELVO_TRANS_ID : DATAROOT {
    std::string ZelvoTransId;
    std::string ProductId;

    void ListFields(Fields& fields) override;
};

EResult SaveZelvoTransIdData(const DATA_ZELVO_TRANS_ID& record);
EResult LoadZelvoTransIdData(DATA_ZELVO_TRANS_ID& record);

} // namespace VQX::PrefsData
