/*
 * Turns a request into the body that is sent and announces each reply once it is read. A request
 * is written as JSON through its virtual field list, then left plain or encrypted; a reply fills
 * its fields and then raises one event shared by all reply types. The encryption switch and that
 * event are both held per run.
 */
#include "game/data/wire/ApiBase.h"

#include "engine/base/Crypto.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "game/core/run/Session.h"
#include "game/data/wire/Encryption.h"

#include <stdexcept>

namespace VQX::Network::HttpDefine {
namespace {

PerRun<bool> isNoEncryption;

} // namespace

bool IsNoEncryption()
{
    return *isNoEncryption;
}

void SetNoEncryption(bool isOn)
{
    *isNoEncryption = isOn;
}

void RequestData::ListFields(Fields& fields)
{
    FIELDS(fields, send_timestamp);
}

std::string RequestData::ToEncString(std::string_view inEncKey, std::string_view inIV)
{
    std::string json = Json::Write(*this);
    if (inEncKey.empty() || GameManager::SessionUserID() < 1 || IsNoEncryption())
        return json;

    const std::string iv = inIV.empty() ? Crypto::RandomBytes(Crypto::AesBlockSize) : std::string(inIV);
    const std::optional<std::string> cipher = Crypto::AesEncrypt(json, inEncKey, iv);
    if (!cipher)
        throw std::invalid_argument("The session key or the IV has the wrong length");
    // The IV leads the cipher text inside the Base64, so a reader can split it off at the AES
    // block size of 16 bytes and needs no second field for it.
    return Crypto::ToBase64(iv + *cipher);
}

std::string RequestData::ToEncByte(std::string_view inEncKey)
{
    return ToEncString(inEncKey);
}

void ResponseErrorData::ListFields(Fields& fields)
{
    FIELDS(fields, title, body, buttonBitFlag);
}

Event<const ResponseRootData&>& ResponseRootData::EventAfterDeserialize()
{
    static PerRun<Event<const ResponseRootData&>> event;
    return *event;
}

void ResponseRootData::ListFields(Fields& fields)
{
    FIELDS(fields, return_status, error_data, time, date, master_data_url_time, master_data_resource_sound_time);
}

void ResponseRootData::AfterRead() const
{
    // Subscribers get the base record: they can read the status and the server's times, but not a
    // derived reply's own fields.
    EventAfterDeserialize().Raise(*this);
}

} // namespace VQX::Network::HttpDefine
