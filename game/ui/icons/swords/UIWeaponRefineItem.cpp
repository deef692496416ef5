/*
 * Fills one row that sets an owned sword beside the sword its recipe gives, with a button to
 * refine and one for the recipe. `SetData` binds the parts through `Awake`, fills both swords,
 * then judges from the sword, the recipe and the player's money whether to cover the row. That
 * verdict drives the ground's colour, the cover and the refine button together, so the three
 * always agree. The getters hand the row's buttons to its owner.
 */
#include "game/ui/icons/swords/UIWeaponRefineItem.h"

#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIWeaponRefineItem, "VQX.UIWeaponRefineItem");

namespace {

// A sword in use or locked is refused before the recipe is looked at. The price may take the last
// of the money: 500 to pay with 500 in hand passes, with 499 it does not.
bool CanRefine(const UserWeaponRefineData& refine)
{
    const auto& sword = refine.weaponData;
    const auto& recipe = refine.recipeData;
    if (!sword || sword->IsEquip() || sword->IsReliefEquip() || sword->IsLock())
        return false;
    return recipe && recipe->IsMaterialEnough() && recipe->PayValue() <= GameManager::GetUserData().GameMoney();
}

} // namespace

void UIWeaponRefineItem::SetData(const std::shared_ptr<UserWeaponRefineData>& refine, Ref<Menu::MenuSceneCtrl> menuRoot)
{
    Awake();
    SetActive(refine != nullptr);
    if (!refine)
        return;
    ShowSwords(*refine);
    if (menuRoot) {
        Write(FindOrAdd<TextController>(lackCover, "Image_TextBase/Text_label"),
              menuRoot->GetText("LB_WEAPON_REFINE_NOT_MAKE"));
        if (const auto recipeButton = RecipeBtn())
            recipeButton->SetText(menuRoot->GetText("LB_WEAPON_REFINE_RECIPE_BUTTON"));
    }
    const bool canRefine = CanRefine(*refine);
    // The white takes its alpha from the stored colour, so a row that can be refined is as
    // transparent as one that cannot.
    Tint(ground, canRefine ? Color::White().WithAlpha(notUseColor.a) : notUseColor);
    Show(lackCover, !canRefine);
    if (const auto refineButton = RefineBtn())
        refineButton->SetEnable(canRefine);
}

Ref<ButtonController> UIWeaponRefineItem::WeaponItemBtn()
{
    // `beforeItem` is bound in `BindParts`, so the view has to wake before the member is read.
    Awake();
    return beforeItem ? beforeItem->Button() : nullptr;
}

Ref<ButtonController> UIWeaponRefineItem::RefineItemBtn()
{
    Awake();
    return afterItem ? afterItem->Button() : nullptr;
}

Ref<ButtonController> UIWeaponRefineItem::RefineBtn()
{
    return FindOrAdd<ButtonController>(*this, "ButtonRefine");
}

Ref<ButtonController> UIWeaponRefineItem::RecipeBtn()
{
    return FindOrAdd<ButtonController>(*this, "ButtonRecipe");
}

void UIWeaponRefineItem::BindParts()
{
    beforeItem = FindOrAdd<UIWeaponListItem2>(*this, "Prefab_List_Okatana2");
    afterItem = FindOrAdd<UIWeaponListItem2>(*this, "Prefab_List_Okatana2 (1)");
    ground = FindOrAdd<ImageAssetController>(*this, "Image_Select_Bg");
    // This has to be read before `SetData` first tints the ground; afterwards the image may
    // already be white.
    if (ground)
        notUseColor = ground->GetColor();
    lackCover = FindPart(*this, "Image_Lack");
    Show(Find("Prefab_List_Okatana2/Announce_Upper"), true);
}

void UIWeaponRefineItem::ShowSwords(const UserWeaponRefineData& refine) const
{
    if (beforeItem) {
        const auto& sword = refine.weaponData;
        beforeItem->SetData(sword);
        beforeItem->DisableIconRaycast();
        beforeItem->SetEquipIconActive(sword && sword->IsEquip());
        beforeItem->SetReliefEquipIconActive(sword && sword->IsReliefEquip());
    }
    if (afterItem) {
        afterItem->SetData(refine.recipeData);
        afterItem->DisableIconRaycast();
    }
}

} // namespace VQX
