/*
 * Previews what one more limit break would give a unit and lets the player confirm it, without
 * changing the unit itself. Open compares the unit's present values with those calculated for one
 * further break and fills the parameter rows, the skill rows and the material cell. FillSkills
 * hands each skill to AddSkill, which takes the next free row and sets its level gain and lock
 * marks. A tap on the material cell ends in Decide, which sends the answer to the caller.
 */
#include "game/menus/growth/MenuReinforceUnitLimitBreakWindows.h"

#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/Skill.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextExGroup.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitLimitBreakWindow, "VQX.Menu.MenuReinforceUnitLimitBreakWindow");
VQX_COMPONENT(MenuReinforceUnitLimitBreakDialog, "VQX.Menu.MenuReinforceUnitLimitBreakDialog");

namespace {

using ESECommonUI = SoundDefine::ESECommonUI;
using ESkillType = GameDefine::ESkillType;

// The third skill slot holds the extra skill, which a limit break unlocks.
constexpr int ExtraSkillSlot = 2;

// "－" when nothing rises; a special move's cap rises, any other skill's level.
std::string LevelGainText(ESkillType type, int gain)
{
    // A negative difference is treated like none, so a sign never follows the plus.
    if (gain < 1)
        return "－";
    // A gain of 1 reads "MAX ＋ 1" for a special move and "Lv. ＋ 1" for any other skill.
    return fmt::format("{}{}", type == ESkillType::Ohgi ? "MAX ＋ " : "Lv. ＋ ", gain);
}

} // namespace

void MenuReinforceUnitLimitBreakWindow::UISkill::Bind(Ref<GameObject> top)
{
    LockableSkillRow::Bind(std::move(top));
    // Looked up through top_GO, since `top` has been moved into the base call. A row may lack this
    // mark, so each use of it tests for null.
    Dark_Lock_Open_GO = top_GO->Find("Dark_LockOpen");
    if (Dark_Lock_Open_GO)
        Dark_Lock_Open_GO->SetActive(false);
}

void MenuReinforceUnitLimitBreakWindow::UISkill::SetData(ESkillType inSkillType,
                                                         const std::shared_ptr<MASTER_DATA_SKILL>& inSkillMaster,
                                                         int level, int nextLevel, int PlusUnlockLevel)
{
    // When the row cannot show the skill, its level label and unlock count are left untouched.
    if (!ShowSkill(inSkillType, inSkillMaster))
        return;
    lv_Text->SetText(LevelGainText(inSkillType, nextLevel - level));
    // Only the extra skill has an unlock count; the 0 passed for the other skills is never shown.
    if (inSkillType == ESkillType::Jingi_Plus)
        SetUnlockCount(PlusUnlockLevel);
}

void MenuReinforceUnitLimitBreakWindow::UISkill::SetLockOpenModeActive(bool isActive)
{
    if (Dark_Lock_Open_GO)
        Dark_Lock_Open_GO->SetActive(isActive);
    // The mark and the level label exclude each other. SetLockModeActive writes the same label, so
    // whichever of the two runs last decides whether it is visible.
    lv_Text->GetGameObject()->SetActive(!isActive);
}

void MenuReinforceUnitLimitBreakWindow::UISkill::SetLockModeActive(bool isActive)
{
    ShowLock(isActive);
    lv_Text->GetGameObject()->SetActive(!isActive);
}

void MenuReinforceUnitLimitBreakWindow::UISkills::AddSkill(ESkillType type,
                                                           const std::shared_ptr<MASTER_DATA_SKILL>& master, int level,
                                                           int nextLevel, bool isLock, bool isOpen, int plusUnlockLevel)
{
    // A skill that finds no free row is left out silently, so the order of the calls in FillSkills
    // decides which skills get one.
    UISkill* free = TakeRow();
    if (!free)
        return;
    free->SetData(type, master, level, nextLevel, plusUnlockLevel);
    // Each mark's setting also sets the level label, so the one shown goes last.
    const bool isLockShown = isLock && !isOpen;
    // Both marks are set for every skill, false included, which clears what an earlier unit left
    // on the row. With isLock and isOpen both true, this call hides the label, the next shows it
    // again because no lock is drawn, and the repeated call hides it for good.
    free->SetLockOpenModeActive(isOpen);
    free->SetLockModeActive(isLockShown);
    if (isOpen)
        free->SetLockOpenModeActive(true);
}

void MenuReinforceUnitLimitBreakWindow::SetUp()
{
    GameObject& top = SetUpMaterialWindow("anchor_window_limitBreak/anim_windows",
                                          "anchor_window_limitBreak/anim_windows/Asset_limitBreak");
    itemList =
        top.Find("Asset_material/Contents/Asset_Items_00")->GetOrAddComponent<UIReinforceUnitMaterialItemButton>();
    // Hidden until Open has a material to put into it.
    itemList->SetActive(false);
    // The material's cell is the limit-break button itself.
    limitBreak_Button = FindButton(*itemList->GetGameObject(), "BUTTON_CMN_01_0", ESECommonUI::TapButton,
                                   Bind(this, &MenuReinforceUnitLimitBreakWindow::Decide));
    const Ref<GameObject> paramValueContent = top.Find("Asset_learningData");
    // The rows are found by number, Asset_PARAM_00 onwards, so the scene needs one child for each
    // entry of PARAM_LIST, in the same order.
    for (size_t index = 0; index < std::size(PARAM_LIST); ++index)
        paramUI_List[index] = paramValueContent->Find(fmt::format("Asset_PARAM_{:02}", index))
                                  ->GetOrAddComponent<UIReinforceUnitParamValueItem>();
    limitBreak_TextGroup = top.Find<TextExGroup>("Asset_Overlimit/ValueObj");
    skills_UI.Bind(top.Find("Asset_Skill"));
}

void MenuReinforceUnitLimitBreakWindow::Open(Settings settings)
{
    // Only the callback is moved out of the settings; the unit and the material are still read
    // below. The unit must be set, as it is used without a test.
    OpenFor(std::move(settings.endCallback));
    const UserUnitCardData& unit = *settings.unitData;

    // Every row is filled, a gain of 0 too.
    ShowParameterGains(
        paramUI_List, PARAM_LIST,
        [&unit](auto type) { return unit.CalcParameterLimitBreak(type, 1) - unit.CalcParameter(type); }, false);
    FillSkills(unit);

    const ReinforceItemInfo& item = settings.itemInfo;
    itemList->SetActive(true);
    itemList->SetData(item.itemMaster, item.needNum, item.haveNum);
    // Without a material there is nothing to spend: the button stays off.
    limitBreak_Button->SetEnable(item.itemMaster && item.haveNum >= item.needNum);

    BeginOpen();
    // Without a material the name is left empty instead of reading through a null master.
    ShowGroupName(item.itemMaster ? item.itemMaster->ItemName() : std::string());
    // The left value is the present count, not the one after the break: a unit at 2 of 4 shows 2
    // and 4.
    limitBreak_TextGroup->SetText("rightValue", std::to_string(unit.LimitBreakMax_FromMaster()));
    limitBreak_TextGroup->SetText("leftValue", std::to_string(unit.LimitBreakCount()));
}

// Leader skill, special move, the skills of the first two slots, and the extra skill of the third.
void MenuReinforceUnitLimitBreakWindow::FillSkills(const UserUnitCardData& unit)
{
    // Has to come before the first AddSkill, which takes free rows; rows still taken by the last
    // unit would leave fewer for this one.
    skills_UI.ClearAll();
    skills_UI.AddSkill(ESkillType::Leader, unit.GetReadMasterSkill_leader(0), unit.LeaderSkillLevel(),
                       unit.CalcLeaderSkillLevelNow(1), false, false, 0);
    // Compares two caps, not the unit's own level: a cap going from 5 to 6 gives a gain of 1 even
    // if the move is still at level 1.
    skills_UI.AddSkill(ESkillType::Ohgi, unit.readMasterSkill_ohgi(), unit.CalcOhgiLevelMax(0),
                       unit.CalcOhgiLevelMax(1), false, false, 0);
    // All slots share one level on the unit, so the next level is calculated once and used for
    // each of them.
    const int jingiNext = unit.CalcJingiLevelNow(1);
    skills_UI.AddSkill(ESkillType::Jingi, unit.GetReadMasterSkill_jingi(0), unit.JingiLevel(), jingiNext, false, false,
                       0);
    if (unit.IsHaveJingiData(1))
        skills_UI.AddSkill(ESkillType::Jingi, unit.GetReadMasterSkill_jingi(1), unit.JingiLevel(), jingiNext, false,
                           false, 0);
    if (unit.IsHaveJingiData(ExtraSkillSlot)) {
        // The two queries differ only in their last flag, and the second is negated. Locked in
        // both gives the lock with its unlock count; locked in the first but not in the second
        // gives the opening mark, which AddSkill prefers over the lock.
        const bool isLock = unit.GetReadMasterSkill_jingi_Plus_IsLock(1, false);
        const bool isOpen = !unit.GetReadMasterSkill_jingi_Plus_IsLock(1, true);
        skills_UI.AddSkill(ESkillType::Jingi_Plus, unit.GetReadMasterSkill_jingi(ExtraSkillSlot), unit.JingiLevel(),
                           jingiNext, isLock, isOpen, unit.readMasterUnitCard->GetJingiPlusUnLockLevel());
    }
}

// The answer names no material: the server spends the one limit-break material itself.
void MenuReinforceUnitLimitBreakWindow::Decide()
{
    // The stock is not checked again here: Open leaves the button off when the material is missing
    // or too few are held.
    Answer({.isCancel = false});
}

} // namespace VQX::Menu
