/*
 * Fills a list row from an owned sword, a recipe or a sword given as limit break material. The two
 * SetData overloads create the icon and leave the name, faces and refine mark to ShowMaster, which
 * also blanks the row for a null master. SetDataLimitBreak writes its parts itself and uses
 * ShowMaster just for the blank case. weaponData remembers the sword on show, and both sword paths
 * return early when they get that record again.
 */
#include "game/ui/icons/swords/UIWeaponListItem2.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIWeaponListItem2, "VQX.UIWeaponListItem2");

namespace {

constexpr Badge NoEquipBadge{BadgeSlot::Middle, 0};
constexpr Color DarkCoverColor = Color::FromBytes(0, 0, 0, 128);

} // namespace

void UIWeaponListItem2::SetData(const std::shared_ptr<UserWeaponData>& sword)
{
    Awake();
    // Null never counts as already shown, so a call with null blanks the row even when weaponData
    // is null.
    if (sword && sword == weaponData)
        return;
    weaponData = sword;
    const bool isEmpty = UserWeaponData::IsNullOrEmpty(sword);
    if (!isEmpty && iconLoader)
        iconLoader->CreateIcon_Weapon(sword);
    ShowMaster(isEmpty ? nullptr : sword->readMasterWeapon);
}

void UIWeaponListItem2::SetData(const std::shared_ptr<UserWeaponRecipeData>& recipe)
{
    Awake();
    recipeData = recipe;
    // Forgets the sword; otherwise, showing it again after this recipe would hit the early return
    // and leave the recipe on screen.
    weaponData = nullptr;
    const bool isEmpty = UserWeaponRecipeData::IsNullOrEmpty(recipe);
    if (!isEmpty && iconLoader)
        iconLoader->CreateIcon_Weapon(recipe->WeaponMasterID());
    ShowMaster(isEmpty ? nullptr : recipe->readWeaponMaster);
}

void UIWeaponListItem2::SetDataLimitBreak(const std::shared_ptr<UserWeaponData>& sword, float exp, float sameNum)
{
    Awake();
    if (sword && sword == weaponData)
        return;
    weaponData = sword;
    const auto master = sword ? GameManager::GetMasterData_Weapon(sword->MasterWeaponID()) : nullptr;
    // A factor of 1 means no bonus, so a null sword hides the balloon.
    ShowSameSwordBonus(sword ? sameNum : 1);
    if (!master || !HasMenuTexts()) {
        ShowMaster(nullptr);
        return;
    }
    // A master was looked up only for a non-null sword, so sword needs no check of its own from
    // here on.
    sword->SetMasterData(master);
    Write(nameText, master->WeaponName());
    Show(refineMark, false);
    Show(memberRoot, false);
    Show(expRoot, true);
    Write(FindOrAdd<TextController>(expRoot, "Text_Exp"), MenuText("LB_WEAPON_LMITBREAK_GET_EXP"));
    Write(FindOrAdd<TextController>(expRoot, "Text_Number"), FormatNumber(exp));
    if (!iconLoader)
        return;
    // An earlier blank fill may have hidden the loader through ShowMaster, so it is switched on
    // again.
    iconLoader->SetActive(true);
    iconLoader->CreateIcon_Weapon(sword);
    iconLoader->Button()->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
}

void UIWeaponListItem2::SetEquipMember(const std::shared_ptr<MASTER_DATA_WEAPON_EQUIPMENT>& equipment)
{
    Awake();
    members.Show(equipment);
}

Ref<UIWeaponIcon2> UIWeaponListItem2::WeaponIcon()
{
    Awake();
    return weaponIcon;
}

void UIWeaponListItem2::SetEquipIconNotUnloadImage(bool keepsBundles)
{
    Awake();
    members.SetNotUnloadImage(keepsBundles);
}

void UIWeaponListItem2::DisableIconRaycast()
{
    if (Icon())
        iconLoader->SetHitEnable(false);
}

void UIWeaponListItem2::SetSelect(bool isSelected)
{
    Button()->SetSelect(isSelected);
    IconRow::SetSelect(isSelected);
}

void UIWeaponListItem2::SetLack(const std::string& text)
{
    Awake();
    Show(lackCover, !text.empty());
    Write(lackText, text);
}

void UIWeaponListItem2::SetCanNotEquipIcon(bool isShown)
{
    SetBadge(NoEquipBadge, isShown);
}

void UIWeaponListItem2::SetGrayFilter(bool isGray, bool takesInput)
{
    EquipmentRow::SetGrayFilter(isGray, takesInput);
    // The cover is black at alpha 128 of 255, about half transparent, and the animator stands
    // still while the row is gray.
    Show(darkCover, isGray);
    Tint(darkCover, DarkCoverColor);
    if (const auto animator = GetComponent<Animator>())
        animator->SetEnabled(!isGray);
}

void UIWeaponListItem2::BindParts()
{
    BindEquipmentRow("Prefab_Icon_Mirdal", "Announce_Lower/Image");
    // The sword icon is created during binding, so WeaponIcon() can hand it out before the first
    // fill. Without a loader it stays null.
    if (iconLoader)
        weaponIcon = iconLoader->CreateIcon(UIDefine::EIconType::Weapon)->GetComponent<UIWeaponIcon2>();
    memberRoot = FindPart(*this, "Image_Icon_Chara");
    Show(memberRoot, true);
    members.Bind(memberRoot);
    refineMark = FindHidden(*this, "Icon_Refine");
    lackCover = FindHidden(*this, "Image_Lack");
    lackText = FindOrAdd<TextController>(lackCover, "Image_TextBase/Text_label");
    expRoot = FindHidden(*this, "Image_Exp");
    bonusBalloon = FindHidden(*this, "anim_Balloon_Bonus", Part::Optional);
    darkCover = FindOrAdd<ImageAssetController>(*this, "Image_Anten");
}

void UIWeaponListItem2::ShowMaster(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    // Each part is written for a null master too, so the icon, name, faces and mark of the
    // previous record do not linger.
    Show(iconLoader, master != nullptr);
    Write(nameText, master ? master->WeaponName() : "");
    members.Show(master ? master->expEquipmentData : nullptr);
    Show(refineMark, master && master->IsRefine());
}

void UIWeaponListItem2::ShowSameSwordBonus(float factor) const
{
    // The comparison with 1 is exact: a factor of 1.5 shows the balloon, 1 hides it. Without the
    // menu texts there is no template for the number, so the balloon stays hidden then as well.
    const bool hasBonus = factor != 1 && HasMenuTexts();
    Show(bonusBalloon, hasBonus);
    if (hasBonus)
        Write(FindOrAdd<TextController>(bonusBalloon, "Image/Text"),
              Format(MenuText("LB_WEAPON_LMITBREAK_SAME_BONUS"), FormatNumber(factor, "0.0")));
}

} // namespace VQX
