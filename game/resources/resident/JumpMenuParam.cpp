/*
 * Registers the jump menu's asset type, gives its button values their names, and lists the one
 * field the asset holds.
 */
#include "game/resources/resident/JumpMenuParam.h"

#include "engine/assets/AssetDecoder.h"

namespace VQX {

ENGINE_DATA_ASSET(JumpMenuParam, "JumpMenuParam");

ENUM_NAMES(JumpMenuParam::JumpMenu, Home, Favorite, HomeBgChange, Infomation, ProfileSetting, ItemList, FormationList,
           Other, None3, Title, Num, None)

void JumpMenuParam::ListFields(Fields& fields)
{
    FIELDS(fields, jumpMenuOrderList);
}

} // namespace VQX
