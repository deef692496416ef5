#include "game/menus/swords/SwordScreens.h"

#include "engine/scene/Scene.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"

namespace VQX::Menu::SwordScreens {

Ref<GameObject> SceneRootNamed(const GameObject& screen, std::string_view name)
{
    for (const Ref<GameObject>& root : screen.GetScene()->Roots()) {
        if (root->Name() == name)
            return root;
    }
    return {};
}

bool IsMoneyShort(const UserWeaponRecipeData& recipe)
{
    return GameManager::GetUserData().GameMoney() < recipe.PayValue();
}

} // namespace VQX::Menu::SwordScreens
