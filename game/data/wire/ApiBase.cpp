#include "game/data/wire/ApiBase.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"

namespace VQX::Network::HttpDefine {

void RequestData::ListFields(Fields& fields)
{
    FIELDS(fields, send_timestamp);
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
    EventAfterDeserialize().Raise(*this);
}

} // namespace VQX::Network::HttpDefine
