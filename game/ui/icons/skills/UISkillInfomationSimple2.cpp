/*
 * Shows one skill of a unit, a sword or a support card. Each setter turns its owner into an
 * OwnedSkill and passes it to ShowSkill, which fills the shared parts and takes the lock cover
 * away. Swords go through SkillGrowth and ShowSwordSkill first, which also set the marks for
 * locked, gained and raised skills. Title, level, text colour and grey tint can be changed
 * separately.
 */
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"

#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISkillInfomationSimple2, "VQX.UISkillInfomationSimple2");

namespace {

// Traits count from 0, so this is the third. UnitSkillList relies on the same number when it gives
// that trait its own title.
constexpr int ExtraTraitNumber = 2;

// Gives null both for no unit and for a unit without master data, so the setters need only one
// check.
std::shared_ptr<MASTER_DATA_UNIT_CARD> MasterOf(const std::shared_ptr<UserUnitCardData>& unit)
{
    return unit ? unit->readMasterUnitCard : nullptr;
}

// Adds the card's attribute and limit breaks, which the description is built from. The skill may
// be null, and the panel then shows that there is none.
OwnedSkill SkillOf(const MASTER_DATA_UNIT_CARD& card, std::shared_ptr<MASTER_DATA_SKILL> skill, int level,
                   int finalLevel)
{
    return {std::move(skill), level, finalLevel, card.UnitAttributeType(),
            card.exp_unit_card_limit_break_master_data_list};
}

} // namespace

void UISkillInfomationSimple2::SetDataLeader(const std::shared_ptr<UserUnitCardData>& unit, int no)
{
    if (const auto card = MasterOf(unit))
        ShowSkill(SkillOf(*card, unit->GetReadMasterSkill_leader(no), unit->LeaderSkillLevel(),
                          card->LeaderSkillLevelFinal()));
    else
        ClearData();
}

void UISkillInfomationSimple2::SetDataOhgi(const std::shared_ptr<UserUnitCardData>& unit)
{
    if (const auto card = MasterOf(unit))
        ShowSkill(SkillOf(*card, unit->readMasterSkill_ohgi(), unit->OhgiLevel(), card->OhgiLevelFinal()));
    else
        ClearData();
}

void UISkillInfomationSimple2::SetDataJingi(const std::shared_ptr<UserUnitCardData>& unit, int no)
{
    const auto card = MasterOf(unit);
    if (!card) {
        ClearData();
        // ClearData hides the cover but does not touch the text on it.
        Write(unlockText, "");
        return;
    }
    const auto skill = unit->GetReadMasterSkill_jingi(no);
    ShowSkill(SkillOf(*card, skill, unit->JingiLevel(), card->JingiLevelFinal()));
    // For the other traits, and for a missing one, the cover stays hidden as ShowSkill left it.
    if (no != ExtraTraitNumber || !skill)
        return;
    // Has to follow ShowSkill, which would hide the cover again. The text is written even when the
    // trait is unlocked, but it lies below the cover and is seen only with it.
    Show(lockCover, unit->GetReadMasterSkill_jingi_Plus_IsLock());
    Write(unlockText, fmt::format("限界突破{}回で解放", card->GetJingiPlusUnLockLevel()));
}

void UISkillInfomationSimple2::SetDataWeapon(const std::shared_ptr<UserWeaponData>& sword)
{
    if (sword && sword->readMasterWeapon)
        ShowSwordSkill({*sword->readMasterWeapon, sword->Level(), sword->Level()});
    else
        ClearData();
}

void UISkillInfomationSimple2::SetDataWeapon(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    // Master data has no level of its own, so the sword is taken at level 1.
    if (master)
        ShowSwordSkill({*master, 1, 1});
    else
        ClearData();
}

void UISkillInfomationSimple2::SetDataWeapon(const std::shared_ptr<UserWeaponData>& before,
                                             const std::shared_ptr<UserWeaponData>& after)
{
    if (!before) {
        ClearData();
        return;
    }
    // A sword without master data leaves the panel as it was, while a missing sword clears it.
    if (!before->readMasterWeapon)
        return;
    // Only the level is taken from after; the skill is looked up in the master data of before. If
    // after is missing, the sword is compared with itself and shows no growth.
    const SkillGrowth growth(*before->readMasterWeapon, before->Level(), (after ? after : before)->Level());
    ShowSwordSkill(growth);
}

void UISkillInfomationSimple2::SetDataSupport(const std::shared_ptr<UserSupportCardData>& card,
                                              int overrideSupportLevel)
{
    if (!card) {
        ClearData();
        return;
    }
    // An override below 1 means the card's own level. Either way it is a card level, which
    // CalcSupportSkillLevel turns into the level of the skill.
    const int cardLevel = overrideSupportLevel >= 1 ? overrideSupportLevel : card->Level();
    ShowSkill(
        {.skill = card->GetReadMasterSkill_Support(0), .level = MASTER_DATA_SKILL::CalcSupportSkillLevel(cardLevel)});
}

void UISkillInfomationSimple2::SetDataDebug(const std::shared_ptr<MASTER_DATA_SKILL>& skill, int level, int finalLevel,
                                            GameDefine::EAttributeType attribute, bool /*isFriend*/)
{
    ShowSkill({.skill = skill, .level = level, .finalLevel = finalLevel, .ownerAttribute = attribute});
}

void UISkillInfomationSimple2::SetTitle(const std::string& title)
{
    Awake();
    Write(titleText, title);
}

// Replaces the level that the last skill brought, so it must be called after the setter for that
// skill. The next setter overwrites it.
void UISkillInfomationSimple2::SetLevel(int level, std::optional<Color> color)
{
    Awake();
    if (skillData)
        skillData->SetLevelRT(level, color);
}

void UISkillInfomationSimple2::SetTextColorType(ETextColorType type)
{
    Awake();
    const bool isFriend = type == ETextColorType::Friend;
    // Only Friend and Invalid are handled: the first paints the texts white, the second gives each
    // its base colour back.
    if (!skillData || (!isFriend && type != ETextColorType::Invalid))
        return;
    for (const auto& label :
         {noSkillText, skillData->NameTextCtrl(), skillData->DescTextCtrl(), skillData->LvTextCtrl()}) {
        if (label)
            label->SetTextColor(isFriend ? Color::White() : label->BaseTextColor());
    }
    if (isFriend)
        HideImage(baseImage);
}

void UISkillInfomationSimple2::SetGrayOut(bool isGray)
{
    Awake();
    Tint(baseImage, GrayOrWhite(isGray));
    if (skillIcon)
        skillIcon->SetGrayOut(isGray);
}

void UISkillInfomationSimple2::BindParts()
{
    // The cover must be found before BindSkillParts, because that call clears the panel and so
    // reaches the ShowSkill of this class, which hides it.
    lockCover = Find("Dark_Lock");
    unlockText = FindOrAdd<TextController>(lockCover, "Text_UnlockCount", Part::Optional);
    baseImage = FindOrAdd<ImageAssetController>(*this, "Image_base", Part::Optional);
    BindSkillParts("", "Text_label");
}

void UISkillInfomationSimple2::ShowSkill(const OwnedSkill& owned)
{
    SkillPanel::ShowSkill(owned);
    // A panel that last showed a locked trait would otherwise keep its cover over the next skill.
    Show(lockCover, false);
}

// Each mark is set on every call, false included, so that those of the sword shown before go out.
// If the sword has no skill, isLocked is false as well and the text block is hidden.
void UISkillInfomationSimple2::ShowSwordSkill(const SkillGrowth& growth)
{
    ShowSkill(growth.after);
    if (!skillData)
        return;
    skillData->BaloonActive(growth.isLocked, growth.learnLevel);
    skillData->DarkActive(growth.isLocked);
    skillData->SkillGetActive(growth.isGained);
    skillData->SkillLvUpActive(growth.isRaised);
}

} // namespace VQX
