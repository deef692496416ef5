/*
 * Copies an amulet row into its record and answers how much the amulet adds to a given parameter.
 * Defence has a field of its own; the other parameters sit in slots whose types and values are
 * matched by index.
 */
#include "game/data/master/tables/Amulet.h"

#include "game/data/master/rows/WeaponRows.h"

namespace VQX {

// Until SetData runs, the slots match no real parameter in GetParameter.
MASTER_DATA_AMULET::MASTER_DATA_AMULET()
{
    for (int slot = 0; slot < PRM_RST_NUM; ++slot)
        unit_parameter_types.Set(slot, GameDefine::EUnitParameterType::Invalid);
}

void MASTER_DATA_AMULET::SetData(const ResponseMasterDataAmulet& row)
{
    AmuletMasterID = row.amulet_master_id;
    AmuletName = row.amulet_name;
    AmuletNameRuby = row.amulet_name_ruby;
    AmuletIconID = row.amulet_icon_id;
    Rarity = row.rarity;
    StatusUpValue_DEF = row.status_up_value;
    SellPrice = row.sell_price;
    unit_parameter_values = row.unit_parameter_value;
    for (int slot = 0; slot < PRM_RST_NUM; ++slot)
        unit_parameter_types.Set(slot, GameDefine::ConvUnitParameterTypeFromString(row.unit_parameter_type[slot]));
}

int MASTER_DATA_AMULET::GetParameter(GameDefine::EUnitParameterType type) const
{
    if (type == GameDefine::EUnitParameterType::PRM_DEF)
        return StatusUpValue_DEF();

    // The first matching slot wins and nothing is summed: slots X, Y, X with 10, 20, 30 give 10
    // for X.
    for (int slot = 0; slot < PRM_RST_NUM; ++slot) {
        if (unit_parameter_types(slot) == type)
            return unit_parameter_values(slot);
    }
    return 0;
}

} // namespace VQX
