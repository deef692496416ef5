#pragma once

#include "engine/base/Event.h"
#include "engine/base/Nested.h"
#include "game/Prelude.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bases of the web API's requests and replies. What holds for every record in this folder:
// - A member's name is its JSON key, misspellings included. Keys that differ only in a number are one array.
// - Flags are integers, 1 or 0, and dates are text. A `user_..._id` names an owned thing, a `..._master_id` a master
// row.
// - A record inside a reply is `Nested`: it reads as an empty one when the reply lacks it, and then tests false.
namespace VQX::Network::HttpDefine {

// The base of every request body.
struct RequestData {
    RequestData() = default;
    RequestData(const RequestData&) = default;
    RequestData& operator=(const RequestData&) = default;
    virtual ~RequestData() = default;

    std::int64_t send_timestamp = 0; // local time in ticks, set just before sending

    virtual void ListFields(Fields& fields);

    // The body as it is sent: JSON, encrypted once there is a key and a player. With no IV, a random one is drawn.
    std::string ToEncString(std::string_view inEncKey, std::string_view inIV = {});
    std::string ToEncByte(std::string_view inEncKey);
};

// What the server has to say about an error, and the buttons to offer with it.
struct ResponseErrorData {
    std::string title;
    std::string body;
    int buttonBitFlag = 0;

    void ListFields(Fields& fields);
};

// The base of the game server's replies.
struct ResponseRootData {
    int return_status = 0; // 0, or an `OstrelWebApiError::ErrorCode`
    Nested<ResponseErrorData> error_data;
    std::int64_t time = 0;
    std::string date;
    std::int64_t master_data_url_time = 0;            // when the URL master last changed
    std::int64_t master_data_resource_sound_time = 0; // when the sound master last changed

    bool IsSuccess() const { return return_status == 0; }
    bool IsError() const { return return_status != 0; }
    int ErrorCode() const { return return_status; }

    // Raised for every reply that is read, by whatever code. The hub keeps the server's clock from it.
    static Event<const ResponseRootData&>& EventAfterDeserialize();

    void ListFields(Fields& fields);
    void AfterRead() const;
};

} // namespace VQX::Network::HttpDefine

namespace VQX {
namespace HttpDefine = Network::HttpDefine;
}
