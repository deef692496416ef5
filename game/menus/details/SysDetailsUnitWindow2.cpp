/*
 * Shows an owned unit card with pages for its status, its skills and its flavor text. OnCreate
 * finds the parts and hides the row that serves as the pattern for skills. Set fills the panels,
 * rebuilds the skill list from clones of that pattern and opens the window through OpenWith. The
 * window can be cached and shown again for another unit, so the rows, the scroll position and the
 * close button are put back on each use.
 */
#include "game/menus/details/SysDetailsUnitWindow2.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/units/UIDetailNameUnit.h"
#include "game/ui/icons/units/UIUnitCard2.h"
#include "game/ui/icons/units/UIUnitCardUpAnim.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

namespace VQX::Menu {
namespace {

using GameDefine::ESkillType;
using GameManager::GetResidentText;
using GameManager::GetSkillTypeName;

// The last of a unit's art skills.
constexpr int ExtraArtSkill = 2;

} // namespace

VQX_COMPONENT(SysDetailsUnitWindow2, "VQX.Menu.SysDetailsUnitWindow2");

// The order of the AddTab calls has to match the Tab enum, since OnOpened picks the first page by
// its value.
void SysDetailsUnitWindow2::OnCreate()
{
    SysDetailsCardWindow::OnCreate();
    AddTab("Asset_parameter", "BUTTON_TAB_Status", GetResidentText("CMN_WINDOW_DETAIL_UNIT_TAB_STATUS"));
    AddTab("Asset_skills", "BUTTON_TAB_Skill", GetResidentText("CMN_WINDOW_DETAIL_UNIT_TAB_SKILL"));
    AddTab("Asset_flavorText", "BUTTON_TAB_Comment", GetResidentText("CMN_WINDOW_DETAIL_UNIT_TAB_FLAVOR"));

    card = FindPart<UIUnitCard2>("Asset_mainCard_new");
    enlargedCard = FindPart<UIUnitCardUpAnim>("Asset_Card");
    BindCard(card, card->Button(), enlargedCard);

    skillList = FindPart<ScrollRect>("Asset_skills/Image/Scroll View");
    // The pattern is the first child of the list's content, so it is taken here, before any clone
    // is added beside it.
    skillRowPattern = skillList->Find("Viewport/Content")->Child(0);
    skillRowPattern->SetActive(false);
}

void SysDetailsUnitWindow2::Set(Settings settings)
{
    Prepare(std::move(settings.endCallback));
    const std::shared_ptr<UserUnitCardData>& unit = settings.data;
    // All three are used further down: the card's row for the name and flavor text, the
    // character's row for the voice actor.
    if (!unit || !unit->readMasterUnitCard || !unit->readMasterChar) {
        End();
        return;
    }

    card->SetData(unit);
    enlargedCard->SetData(unit);
    FindPart<UIDetailNameUnit>("Asset_parameter/Asset_unitName")->SetData(unit);
    FindPart<UIStatusInfomationUnit>("Asset_parameter/Asset_Parameters/Contents_parameters")->SetData(unit);
    ListSkills(unit);
    OpenWith({.userCardID = unit->UserCardID(),
              .name = unit->readMasterUnitCard->CardName(),
              .flavorText = unit->readMasterUnitCard->FlavorText(),
              .characterId = unit->CharacterMasterID_FromMaster(),
              .voiceActor = unit->readMasterChar->VoiceActor()});
}

// Adds the rows in a fixed order: leader skill, ohgi, then the jingi. A unit has at most five
// rows, 1 + 1 + 3.
void SysDetailsUnitWindow2::ListSkills(const std::shared_ptr<UserUnitCardData>& unit)
{
    // Removes the clones made for the unit shown before. The exchange leaves skillRows empty, so
    // the rows added below are the only ones in it.
    for (const Ref<GameObject>& row : std::exchange(skillRows, {}))
        row->DestroyNow();

    if (unit->IsHaveLeaderSkill() && unit->IsHaveLeaderSkillData(0)) {
        const Ref<UISkillInfomationSimple2> panel = AddSkillRow();
        panel->SetDataLeader(unit, 0);
        panel->SetTitle(GetSkillTypeName(ESkillType::Leader));
    }
    if (unit->IsHaveOhgi()) {
        const Ref<UISkillInfomationSimple2> panel = AddSkillRow();
        panel->SetDataOhgi(unit);
        panel->SetTitle(GetSkillTypeName(ESkillType::Ohgi));
    }
    for (int no = 0; no <= ExtraArtSkill; no++) {
        // A missing jingi is skipped without leaving a gap. With data for 0 and 2 there are two
        // rows, titled Jingi and Jingi_Plus, because the title follows the number and not the
        // row's position.
        if (!unit->IsHaveJingi() || !unit->IsHaveJingiData(no))
            continue;
        const Ref<UISkillInfomationSimple2> panel = AddSkillRow();
        panel->SetDataJingi(unit, no);
        panel->SetTitle(GetSkillTypeName(no == ExtraArtSkill ? ESkillType::Jingi_Plus : ESkillType::Jingi));
    }
    // A cached window is still scrolled to where it was left.
    skillList->Find<RectTransform>("Viewport/Content")->SetAnchoredPosition({0, 0});
}

// Each clone is recorded in skillRows, which is how the next ListSkills finds it to destroy it.
// The caller gets the skill panel inside the row and fills it.
Ref<UISkillInfomationSimple2> SysDetailsUnitWindow2::AddSkillRow()
{
    skillRows.push_back(ExtScrollRect::VQX_AddCloneContent(skillList, skillRowPattern));
    return skillRows.back()->Find<UISkillInfomationSimple2>("Group_Skill_Data_Leader");
}

void SysDetailsUnitWindow2::OnOpened()
{
    // Undoes the disabling in OnCloseButton, without which a cached window would come back with a
    // dead close button.
    closeButton->SetEnable(true, true);
    _setTab(Parameter);
}

void SysDetailsUnitWindow2::OnCloseButton()
{
    // Disabled before Close so that the button takes no second press while the window closes.
    closeButton->SetEnable(false);
    Close();
}

// Unloads the enlarged card's image first, then waits for the base class's own cleanup and one
// more frame before the task completes.
Task SysDetailsUnitWindow2::PrepareToEnd()
{
    enlargedCard->ImageUnload();
    co_await SysDetailsCardWindow::PrepareToEnd();
    co_await NextFrame();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsUnitWindow(Menu::SysDetailsUnitWindow2::Settings settings, bool isCached)
{
    return RunWindow<Menu::SysDetailsUnitWindow2>(Menu::ESysWindowType::DetailsUnit, std::move(settings), isCached);
}

// Sets just the card and the end callback. A card that the lookup doesn't find reaches Set as null
// and ends the window.
TaskHandle CreateDetailsUnitWindow(int userCardID, Menu::SysDetailsWindow::EndCallback endCallback, bool isCached)
{
    return CreateDetailsUnitWindow(
        {.data = GetUserData().UnitCardSack().GetDataByID(userCardID), .endCallback = std::move(endCallback)},
        isCached);
}

} // namespace VQX::GameManager
