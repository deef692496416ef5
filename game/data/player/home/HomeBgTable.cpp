/*
 * Registers the table of home backgrounds as a data asset and lists the fields of the table and
 * its rows.
 */
#include "game/data/player/home/HomeBgTable.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fields.h"

namespace VQX {

ENGINE_DATA_ASSET(HomeBgTable, "HomeBgTable");

void HomeBgTable::HomeBgTableData::ListFields(Fields& fields)
{
    FIELDS(fields, name, thumbnailFileName, bgFileName);
}

void HomeBgTable::ListFields(Fields& fields)
{
    FIELDS(fields, homeBgDataList);
}

} // namespace VQX
