/*
 * Keeps the device id, the access token and a pending purchase in three separate encrypted files,
 * each through `SaveImpl` and `LoadImpl`. `SafeGetUUIDStr` adds the one rule of its own: it makes
 * a device id when the file is missing.
 */
#include "game/core/save/PrefsData.h"

#include "engine/base/Crypto.h"
#include "engine/base/Fields.h"
#include "game/core/define/Paths.h"

namespace VQX::PrefsData {
namespace {

SaveFile UuidFile()
{
    return {GameDefine::UUID_DATA_PATH(), "UUID", Storage::Encrypted};
}

SaveFile AccessTokenFile()
{
    return {GameDefine::ACCESS_TOKEN_DATA_PATH(), "AccessToken", Storage::Encrypted};
}

SaveFile PurchaseFile()
{
    return {GameDefine::ZELVO_TRANS_ID_DATA_PATH(), "ZelvoTransId", Storage::Encrypted};
}

} // namespace

void DATA_UUID::ListFields(Fields& fields)
{
    FIELDS(fields, val);
}

EResult SaveUUID(const DATA_UUID& record)
{
    return SaveImpl(UuidFile(), record);
}

EResult LoadUUID(DATA_UUID& record)
{
    return LoadImpl(UuidFile(), record);
}

std::string SafeGetUUIDStr(EResult& result)
{
    DATA_UUID record;
    result = LoadUUID(record);
    // Only a missing file leads to a new id. After any other failure the file is left alone, since
    // it may still hold the old one.
    if (result == EResult::Error_FileNotFound) {
        record.SetUUID(Crypto::NewGuid());
        // The new id is returned even if this save fails; `result` then holds the write error.
        result = SaveUUID(record);
        return record.UUID();
    }
    if (result == EResult::Success) {
        if (const auto guid = Crypto::ParseGuid(record.UUID()))
            return *guid;
        // The file was read, but its text is no GUID, so the success from the load is turned into
        // an error.
        result = EResult::Error_InvalidData;
    }
    return std::string(Crypto::EmptyGuid);
}

void SaveUUIDStr(std::string uuid)
{
    DATA_UUID record;
    record.SetUUID(std::move(uuid));
    // The outcome is not passed on; a failure shows only in the log entry that `SaveImpl` makes.
    SaveUUID(record);
}

void DATA_ACCESS_TOKEN::ListFields(Fields& fields)
{
    FIELDS(fields, val);
}

EResult SaveAccessTokenData(const DATA_ACCESS_TOKEN& record)
{
    return SaveImpl(AccessTokenFile(), record);
}

EResult LoadAccessTokenData(DATA_ACCESS_TOKEN& record)
{
    return LoadImpl(AccessTokenFile(), record);
}

void DATA_ZELVO_TRANS_ID::ListFields(Fields& fields)
{
    FIELDS(fields, ZelvoTransId, ProductId);
}

EResult SaveZelvoTransIdData(const DATA_ZELVO_TRANS_ID& record)
{
    return SaveImpl(PurchaseFile(), record);
}

EResult LoadZelvoTransIdData(DATA_ZELVO_TRANS_ID& record)
{
    return LoadImpl(PurchaseFile(), record);
}

} // namespace VQX::PrefsData
