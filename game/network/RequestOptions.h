#pragma once

#include "engine/base/EnumNames.h"
#include "engine/net/WebRequest.h"
#include "game/data/wire/ApiBase.h"

#include <functional>
#include <memory>

namespace VQX::Network {

struct RequestOperation;

enum class ERequestType { None = -1, Get, Post, Put, Delete };

// `None` has no name.
EnumNames NamesOf(ERequestType);

// Fills the operation from the finished web request, in place of a plain copy of the reply.
using RequestOverrideSetResultCallback = std::function<void(const WebRequest&, RequestOperation&)>;

// Describes one request. Copies share the body record.
struct RequestOptions {
    struct Param {
        std::string name;
        std::string value;
    };

    ERequestType mRequestType = ERequestType::Get;
    std::string mBaseURL;
    // A path below the base address, or a whole address beginning with "http".
    std::string mEndPoint;
    // In sending order.
    std::vector<HttpHeader> mHeaderList;
    // The query of a GET.
    std::vector<Param> mParamList;
    // The body of a POST or a PUT. With none, an empty record is sent.
    std::shared_ptr<HttpDefine::RequestData> mRequestData;
    RequestOverrideSetResultCallback mOverrideSetResultCallback;
    // Replaces the session key for this request's body and reply.
    std::string mOverrideSecurityKey;
    // Makes the request time out at once.
    bool isDebugForceErrorMode = false;
    // The body's `send_timestamp` when it is not 0: the moment the call was first sent, which its retries keep, so
    // that the server knows a retry for the same call. 0 stamps each sending anew.
    std::int64_t mSendTimestamp = 0;

    void Clear() { *this = {}; }
    void AddHeader(std::string_view inName, std::string_view inValue);
    void AddParam(std::string_view inName, std::string_view inValue);
    void AddParam(std::string_view inName, int inValue);
    void AddParam(std::string_view inName, float inValue);
    bool IsParamEmpty() const { return mParamList.empty(); }

    template <std::derived_from<HttpDefine::RequestData> Record>
    void SetRequestData(Record record)
    {
        mRequestData = std::make_shared<Record>(std::move(record));
    }

    // Appends "/" and an id to the endpoint. Ids often come from replies, so they are percent-encoded.
    void AppendPathId(std::string_view id);

    // Empty without a base address.
    std::string URL() const;
    // The override key, or else the session's.
    std::string SecurityKey() const;
};

} // namespace VQX::Network
