#pragma once

#include "game/core/run/DeviceInfo.h"
#include "game/data/wire/ApiBase.h"
#include "game/data/wire/player/OwnedRecords.h"
#include "game/data/wire/quests/ResumeRecords.h"

// Opening a session and logging in.
namespace VQX::Network::HttpDefine {

// The native token that opens a payment-service session.
struct ResponseNativeToken {
    std::string nativeToken;
    int return_status = 0;

    void ListFields(Fields& fields);
};

// Opens a session with the payment service. `UUID` is the device id.
struct RequestCreateNativeSession : RequestData {
    std::string UUID;
    int deviceType = 0;
    std::string nativeToken;

    void ListFields(Fields& fields) override;
};

// The new session: its id, and the key that encrypts its calls.
struct ResponseCreateNativeSession {
    std::string nativeSessionId;
    std::string sharedSecurityKey;

    void ListFields(Fields& fields);
};

// Asks whether this account has played before.
struct RequestCheckFirstLogin : RequestData {
    std::string nativeSessionId;
    std::string idToken;

    void ListFields(Fields& fields) override;
};

// Whether the account is new, and the device id that it plays under.
struct ResponseCheckFirstLogin {
    bool isFirstLogin = false;
    std::string nativeSessionId;
    std::string uuid;

    void ListFields(Fields& fields);
};

// Shows the access token of the last login, to learn whether another device has played since.
struct RequestPreLoginCheck : RequestData {
    std::string nativeSessionId;
    std::string accessToken;
    std::string idToken;

    void ListFields(Fields& fields) override;
};

// Whether another device holds the play data.
struct ResponsePreLoginCheck {
    bool hasOtherDevicePlayData = false;
    std::string nativeSessionId;

    void ListFields(Fields& fields);
};

// Logs in. `isTrackingEnabled` is 1 when advertising tracking is allowed.
struct RequestLogin : RequestData {
    std::string nativeSessionId;
    std::string uuid;
    std::string advertisingId;
    int isTrackingEnabled = 0;
    GameManager::OstrelDeviceInfo deviceInfo;

    void ListFields(Fields& fields) override;
};

// The player's id and access token, and any quest, tower or nest-invasion run that was interrupted.
struct ResponseLogin : ResponseRootData {
    int user_id = 0;
    std::string access_token;
    Nested<ResponseRestartQuestData> quest_temporary_data;
    Nested<ResponseRestartTowerQuestData> tower_temporary_data;
    Nested<ResponseNestInvasionReversionData> user_invasion_map_data;
    std::string master_data_url;
    Nested<ResponseUserVirtualMoney> virtual_money;

    void ListFields(Fields& fields);
};

// Gives up interrupted runs.
struct RequestInterruptionCancel : RequestData {
    // Each key is 1 to cancel that interrupted run (quest, nest invasion, tower) and 0 to leave the run in place.
    struct InterruptionParameter {
        int quest = 0;
        int nest_invasion = 0;
        int tower = 0;

        void ListFields(Fields& fields);
    };

    InterruptionParameter interruption_parameter;

    void ListFields(Fields& fields) override;
};

// The device's push-notification token.
struct RequestFirebase : RequestData {
    std::string firebaseToken;

    void ListFields(Fields& fields) override;
};

} // namespace VQX::Network::HttpDefine
