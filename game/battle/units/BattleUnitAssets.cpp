#include "game/battle/units/BattleUnitAssets.h"

#include "engine/assets/Template.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"

namespace VQX::Battle::BattleUnitAssets {

Asset<Resource> Loaded(std::string_view code)
{
    const BattleResourceLoader* loader = BattleResourceLoader::Instance();
    return loader ? loader->GetPrefab(code) : Asset<Resource>();
}

Asset<Template> LoadedTemplate(std::string_view code)
{
    return Loaded(code).As<Template>();
}

} // namespace VQX::Battle::BattleUnitAssets
