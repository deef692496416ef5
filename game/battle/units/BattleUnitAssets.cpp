/*
 * Looks assets up by code through the battle's presentation hook, giving an empty asset when no
 * hook is set; LoadedTemplate narrows the result.
 */
#include "game/battle/units/BattleUnitAssets.h"

#include "engine/assets/Template.h"
#include "game/battle/units/BattleObject.h"

namespace VQX::Battle::BattleUnitAssets {

Asset<Resource> Loaded(std::string_view code)
{
    const auto& loaded = GetBattleObjectPresentation().loadedAsset;
    return loaded ? loaded(code) : Asset<Resource>();
}

Asset<Template> LoadedTemplate(std::string_view code)
{
    return Loaded(code).As<Template>();
}

} // namespace VQX::Battle::BattleUnitAssets
