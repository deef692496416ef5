/*
 * Lists the fields of the resident resource and of its extra entries, so that the asset system can
 * fill them by the same lists.
 */
#include "game/battle/presentation/BattleResidentResource.h"

#include "engine/assets/AssetDecoder.h"
#include "game/avatar/OstrelAvatarParam.h"

namespace VQX::Battle {

ENGINE_DATA_ASSET(BattleResidentResource, "BattleResidentResource");

void BattleResidentResource::EXTRADATA::ListFields(Fields& fields)
{
    FIELDS(fields, assetName, bundleName, assetKind, cond, condPrm);
}

void BattleResidentResource::ListFields(Fields& fields)
{
    FIELDS(fields, avatarParam, soundParam, extraDataList);
}

} // namespace VQX::Battle
