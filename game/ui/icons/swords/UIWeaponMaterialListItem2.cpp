/*
 * Two list rows for a recipe material, which both fill the icon and name through ShowItem and then
 * write the needed and held amounts. UIWeaponMaterialListItem2 puts the amounts into a
 * RectTransformGroup and colours them by whether the player holds enough; UIWeaponMaterialListItem
 * writes them as plain texts. In both, a null material leaves the row as it was, while a material
 * without an item row empties the name.
 */
#include "game/ui/icons/swords/UIWeaponMaterialListItem2.h"

#include "engine/scene/Transform.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIWeaponMaterialListItem2, "VQX.UIWeaponMaterialListItem2");
VQX_COMPONENT(UIWeaponMaterialListItem, "VQX.UIWeaponMaterialListItem");

namespace {

constexpr Color ShortageColor{1, 0, 0, 1};
// Where the simpler row puts the icon within its loader.
constexpr Vector3 IconPosition{50, 0, 0};

void ShowItem(Ref<UIIconLoader> loader, Ref<TextController> nameText, const std::shared_ptr<MASTER_DATA_ITEM>& item)
{
    if (loader)
        loader->CreateIcon_Item(item);
    Write(nameText, item ? item->ItemName() : "");
}

} // namespace

void UIWeaponMaterialListItem2::SetData(const std::shared_ptr<UserWeaponRecipeMaterialData>& material)
{
    Awake();
    if (!material)
        return;
    ShowItem(iconLoader, nameText, material->readItemMasterData);
    ShowAmounts(material->ItemNeedNum(), material->ItemHaveNum());
}

void UIWeaponMaterialListItem2::BindParts()
{
    BindRow("Prefab_Icon_Item");
    amountLabel = FindOrAdd<TextController>(*this, "Asset_Num/Text_Label");
    amounts = FindOrAdd<RectTransformGroup>(*this, "Asset_Num/ValueObj_WithImage");
    // The caption names the needed number, then the held one, the same order as leftValue and
    // rightValue in ShowAmounts.
    Write(amountLabel, "必要数　所持数");
}

void UIWeaponMaterialListItem2::ShowAmounts(int needed, int held) const
{
    // Holding exactly the needed number is enough: 5 of 5 is white, 4 of 5 is red. The colour is
    // set on every call, so white undoes an earlier red.
    const Color color = held < needed ? ShortageColor : Color::White();
    ExtTextController::SetTextColor_Safe(amountLabel, color);
    for (const char* slashPath : {"Asset_Num/center", "Asset_Num/ValueObj_WithImage/center"})
        Tint(FindOrAdd<ImageAssetController>(*this, slashPath), color);
    if (!amounts)
        return;
    for (const auto& [name, amount] : {std::pair("leftValue", needed), std::pair("rightValue", held)}) {
        amounts->SetText(name, std::to_string(amount));
        amounts->SetTextColor(name, color);
    }
}

void UIWeaponMaterialListItem::SetData(const std::shared_ptr<UserWeaponRecipeMaterialData>& material)
{
    Awake();
    if (!material)
        return;
    ShowItem(iconLoader, nameText, material->readItemMasterData);
    // The position belongs to the created icon object, so it can be set only after ShowItem and
    // only if an icon was made.
    if (iconLoader && iconLoader->IsCreated())
        iconLoader->IconObject()->GetTransform()->SetLocalPosition(IconPosition);
    Write(neededText, material->ItemNeedNum());
    Write(heldText, material->ItemHaveNum());
}

void UIWeaponMaterialListItem::BindParts()
{
    BindRow("gfx/ObjectIcons", "gfx/Text_name");
    neededText = FindOrAdd<TextController>(*this, "gfx/Image01/Text_requiredNumber");
    heldText = FindOrAdd<TextController>(*this, "gfx/Text_number");
}

} // namespace VQX
