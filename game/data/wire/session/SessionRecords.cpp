/*
 * Lists the keys of the records that open a session and log the player in. The nativeSessionId
 * from ResponseCreateNativeSession is what ties the steps together: the first-login check, the
 * pre-login check and the login itself all send it. Every request lists the RequestData fields
 * first, but among the replies only ResponseLogin has the ResponseRootData fields.
 */
#include "game/data/wire/session/SessionRecords.h"

#include "engine/base/Fields.h"

namespace VQX::Network::HttpDefine {

void ResponseNativeToken::ListFields(Fields& fields)
{
    FIELDS(fields, nativeToken, return_status);
}

void RequestCreateNativeSession::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, UUID, deviceType, nativeToken);
}

void ResponseCreateNativeSession::ListFields(Fields& fields)
{
    FIELDS(fields, nativeSessionId, sharedSecurityKey);
}

void RequestCheckFirstLogin::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, nativeSessionId, idToken);
}

// The session id comes back in this reply and in ResponsePreLoginCheck too, beside the answer
// itself.
void ResponseCheckFirstLogin::ListFields(Fields& fields)
{
    FIELDS(fields, isFirstLogin, nativeSessionId, uuid);
}

void RequestPreLoginCheck::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, nativeSessionId, accessToken, idToken);
}

void ResponsePreLoginCheck::ListFields(Fields& fields)
{
    FIELDS(fields, hasOtherDevicePlayData, nativeSessionId);
}

void RequestLogin::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, nativeSessionId, uuid, advertisingId, isTrackingEnabled, deviceInfo);
}

void ResponseLogin::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_id, access_token, quest_temporary_data, tower_temporary_data, user_invasion_map_data,
           master_data_url, virtual_money);
}

void RequestInterruptionCancel::InterruptionParameter::ListFields(Fields& fields)
{
    FIELDS(fields, quest, nest_invasion, tower);
}

// The parameter is a plain member with zeros as defaults, so a caller sets only the runs to give
// up: quest = 1 alone cancels the quest and leaves the other two.
void RequestInterruptionCancel::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, interruption_parameter);
}

void RequestFirebase::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, firebaseToken);
}

} // namespace VQX::Network::HttpDefine
