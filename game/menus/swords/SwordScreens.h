#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <string_view>

namespace VQX {
class UserWeaponRecipeData;
}

// What the workshop's screens share.
namespace VQX::Menu::SwordScreens {

// An effect's canvas lies beside the screen's own, at the root of its scene.
Ref<GameObject> SceneRootNamed(const GameObject& screen, std::string_view name);

// Money is tested against the game money whatever the recipe's currency; what is equal is enough.
bool IsMoneyShort(const UserWeaponRecipeData& recipe);

} // namespace VQX::Menu::SwordScreens
