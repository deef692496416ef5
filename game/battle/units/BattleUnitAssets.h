#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <string_view>

namespace Engine {
class Template;
}

// What units take from the battle's resource loader; none before it exists or for a code it has not loaded.
namespace VQX::Battle::BattleUnitAssets {

Asset<Resource> Loaded(std::string_view code);
Asset<Template> LoadedTemplate(std::string_view code);

} // namespace VQX::Battle::BattleUnitAssets
