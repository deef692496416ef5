/*
 * Draws a sword icon from three kinds of record. An owned sword goes through SetData; a recipe is
 * reduced to its master row, and SetMasterData shows such a row, or the empty icon when it is
 * null. Both paths end in the same setters for type, rarity, count and skill. The colour of the
 * count depends on isMaxLevel, which SetReinForceCount stores and SetGrayFilter reads.
 * UIEquipWeaponTypeIcon is separate: it has no fields and finds its parts anew on each call.
 */
#include "game/ui/icons/swords/UIWeaponIcon2.h"

#include "engine/animation/Animator.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIWeaponIcon2, "VQX.UIWeaponIcon2");
VQX_COMPONENT(UIEquipWeaponTypeIcon, "VQX.UIEquipWeaponTypeIcon");

namespace {

constexpr Color MaxLevelColor = Color::FromBytes(255, 233, 108);
constexpr int NoMaximum = -1;

} // namespace

void UIWeaponIcon2::SetData(const std::shared_ptr<UserWeaponData>& sword)
{
    const bool isEmpty = UserWeaponData::IsNullOrEmpty(sword);
    if (isEmpty || !sword->readMasterWeapon) {
        if (!isEmpty)
            Log::Error("刀のマスターデータがない!{}", sword->MasterWeaponID());
        // A sword without its master row is drawn as empty, since the type below is read from that
        // row.
        SetMasterData(nullptr);
        return;
    }
    Awake();
    ShowType(sword->readMasterWeapon->WeaponType());
    // A row that came nested in a reply has no level table; the game's own has.
    const auto master = GameManager::GetMasterData_Weapon(sword->MasterWeaponID());
    if (master)
        sword->SetMasterData(master);
    // When the lookup finds no row the count still shows, but never in gold, and the rarity falls
    // back to NoRarity.
    SetReinForceCount(sword->ReinforceCount(), master ? master->ReinforceMaxCount() : NoMaximum);
    SetSkill(sword->IsUsableSwordSkillData() ? sword->readMasterSkill_Weapon : nullptr);
    SetRarity(master ? master->Rarity() : NoRarity);
    SetFilled(true);
}

void UIWeaponIcon2::SetMasterData(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    // Goes first because it calls Awake, which ShowType does not do itself.
    SetReinForceCount(0, NoMaximum);
    ShowType(master ? master->WeaponType() : GameDefine::EWeaponType::Invalid);
    SetRarity(master ? master->Rarity() : NoRarity);
    // A master row has no level of its own, so the skill is the one for level 1.
    SetSkill(master ? master->GetSkillFromWeaponLevel(1).skill : nullptr);
    SetFilled(master != nullptr);
}

void UIWeaponIcon2::SetDataRecipe(const std::shared_ptr<UserWeaponRecipeData>& recipe)
{
    SetMasterData(UserWeaponRecipeData::IsNullOrEmpty(recipe) ? nullptr : recipe->readWeaponMaster);
}

void UIWeaponIcon2::SetRarity(int rarity)
{
    Awake();
    ShowRarity(rarity, {GameManager::GetWeaponIconBaseImage, GameManager::GetWeaponIconFrameImage});
}

void UIWeaponIcon2::SetReinForceCount(int count, int maxCount)
{
    Awake();
    // Without the NoMaximum test every count from 1 up would pass count >= -1 and turn gold. With
    // a maximum of 4, a count of 4 is gold and 3 is white.
    isMaxLevel = count >= 1 && maxCount != NoMaximum && count >= maxCount;
    Show(countGroup, count >= 1 && levelActive);
    if (countDigits)
        countDigits->SetNum(count);
    TintCount(isMaxLevel ? MaxLevelColor : Color::White());
    if (const auto animator = GetComponent<Animator>())
        animator->SetEnabled(!isMaxLevel);
}

void UIWeaponIcon2::SetSkill(const std::shared_ptr<MASTER_DATA_SKILL>& skill)
{
    Awake();
    if (skillIcon)
        skillIcon->SetData(skill);
}

void UIWeaponIcon2::LevelSetActive(bool isShown)
{
    Awake();
    // Kept for SetReinForceCount, which would otherwise show the group again at the next count of
    // 1 or more.
    levelActive = isShown;
    Show(countGroup, isShown);
}

void UIWeaponIcon2::SetGrayFilter(bool isGray, bool takesInput)
{
    EquipmentIcon::SetGrayFilter(isGray, takesInput);
    // Gold outranks gray: at the maximum the count keeps its colour while the picture turns gray.
    TintCount(isMaxLevel ? MaxLevelColor : GrayOrWhite(isGray));
    Tint(picture, GrayOrWhite(isGray));
}

void UIWeaponIcon2::BindParts()
{
    BindEquipmentParts("Mask/ICN_02_SWD");
    // gfx is dereferenced without a check, so it has to be set by this point.
    countGroup = FindPart(*gfx, "TextImage");
    countDigits = FindOrAdd<UINumberTexture>(countGroup, "Contents");
    countLabel = FindOrAdd<ImageAssetController>(countGroup, "ImageText_Lv");
}

void UIWeaponIcon2::ShowType(GameDefine::EWeaponType type) const
{
    if (type == GameDefine::EWeaponType::Invalid)
        HideImage(picture);
    else
        ShowImage(picture, GameManager::GetWeaponTypeIconBigImage(type));
}

void UIWeaponIcon2::TintCount(Color color) const
{
    if (countDigits)
        countDigits->SetColor(color);
    Tint(countLabel, color);
}

void UIEquipWeaponTypeIcon::SetData(bool isEquipped, GameDefine::EWeaponType type)
{
    SetEquip(isEquipped);
    SetWeaponType(type);
}

void UIEquipWeaponTypeIcon::SetEquip(bool isEquipped)
{
    Show(FindPart(*this, "Equipped"), isEquipped);
    Show(FindPart(*this, "NotEquipped"), !isEquipped);
}

void UIEquipWeaponTypeIcon::SetWeaponType(GameDefine::EWeaponType type)
{
    // Both looks are filled, the hidden one too, so SetEquip can switch between them later without
    // knowing the type.
    for (const char* lookName : {"Equipped", "NotEquipped"}) {
        const Ref<GameObject> look = FindPart(*this, lookName);
        for (const char* pictureName : {"ICN_02_SWD", "ICN_02_SWD_shadow"})
            ShowLoadedImage(FindOrAdd<ImageAssetController>(look, pictureName), UIDefine::CMN_ICON_BUNDLE_NAME,
                            UIDefine::CreateWeaponTypeIconBigImageID(type));
        Write(FindOrAdd<TextController>(look, "Text_labelleader"), GameManager::GetWeaponTypeName(type));
    }
}

} // namespace VQX
