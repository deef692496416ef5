/*
 * Fills versioned links and sounds from their rows and tells whether a version is in force at a
 * given moment.
 */
#include "game/data/master/tables/Versioned.h"

#include "game/core/util/Util.h"
#include "game/data/master/rows/ResourceRows.h"

namespace VQX {

bool VersionRecord::IsCheckDuringTime(DateTime now) const
{
    // The end is excluded, so a version ending at 12:00 and one starting at 12:00 are never both
    // in force.
    return IsEmptyDuringTime() || (StartDate() <= now && now < EndDate());
}

template <class Row>
void VersionRecord::SetVersion(const Row& row)
{
    ServerInstanceID = row.id;
    StartDate = row.start_date;
    EndDate = row.end_date;
    UpdateDate = row.update_date;
    // Derived from UpdateDate, so it has to come after the line that sets it.
    UpdateUnixTime = Util::CreateUnixTimeFromDateTime(UpdateDate());
}

void MASTER_DATA_URL::SetData(const ResponseMasterDataUrl& row)
{
    SetVersion(row);
    MasterID = row.url_master_id;
    URL = row.url;
    IsDeleted = row.deleted != 0;
}

void MASTER_DATA_RESOURCE_SOUND::SetData(const ResponseMasterDataSound& row)
{
    SetVersion(row);
    MasterID = row.resource_sound_master_id;
    Target = row.resource_sound_target;
    Reference = row.resource_sound_reference_id;
}

} // namespace VQX
