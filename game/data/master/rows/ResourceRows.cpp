/*
 * Lists the keys of link and sound rows, and of the replies that deliver them in bulk.
 */
#include "game/data/master/rows/ResourceRows.h"

#include "engine/base/Fields.h"

namespace VQX {

void ResponseMasterDataUrl::ListFields(Fields& fields)
{
    FIELDS(fields, id, url_master_id, url, start_date, end_date, update_date, deleted);
}

void ResponseMasterDataSound::ListFields(Fields& fields)
{
    FIELDS(fields, id, resource_sound_master_id, resource_sound_target, resource_sound_reference_id, start_date,
           end_date, update_date);
}

void ResponseMasterDataUrlList::ListFields(Fields& fields)
{
    // This ListFields hides the one in ResponseRootData, so without the explicit call the keys
    // common to replies would be left out.
    ResponseRootData::ListFields(fields);
    FIELDS(fields, master_data_url_list);
}

void ResponseMasterDataSoundList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, master_data_resource_sound_list);
}

} // namespace VQX
