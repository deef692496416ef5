/*
 * Copies a title row into its record, turning the numeric type into an ETitleType and leaving the
 * rest unchanged.
 */
#include "game/data/master/tables/Title.h"

#include "game/data/master/rows/ProgressRows.h"

namespace VQX {

void MASTER_DATA_TITLE::SetData(const ResponseMasterDataTitle& row)
{
    TitleMasterID = row.title_master_id;
    TitleType = static_cast<GameDefine::ETitleType>(row.title_type);
    TitleName = row.title_name;
    TitleCondition = row.title_condition;
    TitleImageID = row.title_image_id;
}

} // namespace VQX
