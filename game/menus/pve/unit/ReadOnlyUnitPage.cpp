/*
 * Fills a read-only view of one party member. Bind looks up the parts under the screen's root and
 * must run before Show, which passes the member's slot on to the icons, the basic info, the
 * parameters and the skill list. SetSkillPage switches between the two pages and can be called
 * apart from Show, since it changes only visibility and the switch's label. Parts that Bind does
 * not find are mostly left null and passed over later.
 */
#include "game/menus/pve/unit/ReadOnlyUnitPage.h"

#include "engine/animation/Animator.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitCutIn.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* SwitchPath = "anchor_buttonSets/anim_buttonSets/BUTTON_switch/BUTTON_SWITCH";
// Stands in for the name, the level and the level cap when there is no card to show.
constexpr const char* Empty = "-";

// Shows only: neither the button nor its icon takes a press.
void MakePassive(const Ref<ButtonController>& button)
{
    if (!button)
        return;
    button->SetEnabled(false);
    button->SetEnable(false);
}

// An empty id never matches, so equipment without a master id is not marked even if a row's id is
// empty too. Null rows are passed over.
bool IsBoostTarget(const ReadOnlyUnitPage::BoostRows& boosts, const std::string& masterId)
{
    return !masterId.empty() &&
           std::ranges::any_of(boosts, [&](const auto& row) { return row && row->VariousMasterID() == masterId; });
}

} // namespace

void ReadOnlyUnitPage::Bind(const Ref<GameObject>& screen)
{
    switchButton = screen->Find<ButtonController>(SwitchPath);
    switchLabel = switchButton ? switchButton->GetGameObject()->Find<TextController>("gfx/Text00") : nullptr;
    // The screen must hold this node, and under it the status page and Asset_unit, because the
    // lookups below go straight through them. The single icons and buttons may be missing.
    const Ref<GameObject> main = screen->Find(MainPath);
    statusPage = main->Find("Asset_UnitData/Contents/Status");
    skillPage = main->Find("Asset_UnitData/Contents/Skill");
    mainIcon = statusPage->Find<UIUnitIcon2>("Asset_mainIcon2");
    if (const Ref<ButtonController> button = mainIcon ? mainIcon->Button() : nullptr) {
        // With its animator off, the button's own animation can no longer change how the icon
        // looks.
        if (const Ref<Animator> animator = button->GetAnimator())
            animator->SetEnabled(false);
        MakePassive(button);
    }
    const Ref<GameObject> unit = main->Find("Asset_unit");
    // Unlike the bases below, this button is not made passive: the owning screen gets it through
    // CutInButton and may give it a callback.
    cutInButton = unit->Find<ButtonController>("Base_Unit");
    cutIn = unit->Find<ImageAssetController>("Base_Unit/gfx/Image");
    appendIcon = unit->Find<UIUnitIcon2>("Base_append/gfx/Asset_mainIcon2");
    swordIcon = unit->Find<UIWeaponIcon2>("Base_okatana/gfx/Asset_Katana2");
    amuletIcon = unit->Find<UIAmuletIcon>("Base_gohu/gfx/Asset_Gofu2");
    // Each piece has two buttons, one on its base and one inside its icon, so both have to be put
    // out of use.
    for (const char* base : {"Base_append", "Base_okatana", "Base_gohu"})
        MakePassive(unit->Find<ButtonController>(base));
    MakePassive(appendIcon ? appendIcon->Button() : nullptr);
    MakePassive(swordIcon ? swordIcon->Button() : nullptr);
    MakePassive(amuletIcon ? amuletIcon->Button() : nullptr);
    BindBasicInfo(statusPage);
    status = statusPage->Find<UIStatusInfomationUnit>("Asset_Parameters/Contents_parameters");
    skills.Bind(skillPage ? skillPage->Find("Scroll View/Viewport/Content") : nullptr);
}

// The first pip is the pattern of the four; the others in the asset go.
void ReadOnlyUnitPage::BindBasicInfo(const Ref<GameObject>& statusRoot)
{
    const Ref<GameObject> info = statusRoot->Find("Asset_unitName");
    if (!info)
        return;
    name = info->Find<TextController>("Text_Name");
    level = info->Find("ValueObj_WithImage");
    const Ref<GameObject> pips = info->Find("Asset_baseUp/Contents");
    const std::vector<Ref<GameObject>> children = pips ? pips->Children() : std::vector<Ref<GameObject>>{};
    // Without a pattern the pip array stays null, which ShowBasicInfo allows for.
    if (children.empty())
        return;
    const Ref<GameObject> pattern = children.front();
    pattern->SetActive(false);
    // The list was taken before anything is destroyed, so the loop is not upset by it. With five
    // children, for example, the first stays as the hidden pattern, the other four go, and four
    // fresh copies are made.
    for (std::size_t index = 1; index < children.size(); ++index)
        children[index]->Destroy();
    for (Ref<GameObject>& pip : baseUpPips) {
        const Ref<GameObject> copy = pattern->Clone(pips);
        copy->SetActive(true);
        // What is kept is the lit image inside the copy, not the copy itself. The copy stays
        // visible as the empty pip, and ShowBasicInfo turns just the image on or off.
        pip = copy->Find("Image_BU");
        if (pip)
            pip->SetActive(false);
    }
}

void ReadOnlyUnitPage::Show(const std::shared_ptr<UserPartyData>& party, int index, const BoostRows& boosts)
{
    // A missing party gives a null slot, and a null slot gives a null card. The steps below take
    // these nulls, so the page can be shown with nothing in it.
    const auto slot = party ? party->GetUnitData(index, true) : nullptr;
    const auto card = slot ? slot->readUserUnitCardData : nullptr;
    if (mainIcon) {
        mainIcon->SetData(card);
        mainIcon->SetTokkou(boosts);
    }
    ShowCutIn(slot);
    ShowEquipment(slot, boosts);
    ShowBasicInfo(card);
    // The parameters depend on the whole party, its leader included, and not on the slot alone.
    // Without a slot the panel is not touched.
    if (status && slot && party)
        status->SetData(slot, party->CreateFormationCalcParamElement(index), party->GetLeaderUnitData(true));
    skills.Show(slot);
}

// An empty slot shows no picture.
void ReadOnlyUnitPage::ShowCutIn(const std::shared_ptr<UserPartyUnitData>& slot)
{
    ShowUnitCutIn(cutIn, slot && !slot->IsEmpty() ? slot->readUserUnitCardData : nullptr);
}

// Only a missing slot hides the icons; missing equipment shows an icon's empty look.
void ReadOnlyUnitPage::ShowEquipment(const std::shared_ptr<UserPartyUnitData>& slot, const BoostRows& boosts)
{
    for (const Ref<GameObject>& icon :
         {appendIcon ? appendIcon->GetGameObject() : nullptr, swordIcon ? swordIcon->GetGameObject() : nullptr,
          amuletIcon ? amuletIcon->GetGameObject() : nullptr}) {
        // Sets the state both ways, so icons hidden by an earlier call without a slot come back
        // with the next one that has a slot.
        if (icon)
            icon->SetActive(slot != nullptr);
    }
    if (!slot)
        return;
    if (appendIcon) {
        appendIcon->SetData(slot->readUserAppendUnitCardData);
        appendIcon->SetTokkou(boosts);
    }
    if (swordIcon) {
        const auto& sword = slot->readUserWeaponData;
        swordIcon->SetData(sword);
        // The effect is set on every call, also to false, so a mark from the unit shown before
        // does not stay on.
        swordIcon->SetBoostEffect(sword && IsBoostTarget(boosts, sword->MasterWeaponID()));
    }
    if (amuletIcon) {
        const auto& amulet = slot->readUserAmuletData;
        amuletIcon->SetData(amulet);
        // The slot's own test for an empty amulet comes first, so an amulet object that the slot
        // counts as empty is not marked.
        amuletIcon->SetTokkko(!slot->IsEmptyEquipAmulet() && amulet && IsBoostTarget(boosts, amulet->AmuletMasterID()));
    }
}

void ReadOnlyUnitPage::ShowBasicInfo(const std::shared_ptr<UserUnitCardData>& card)
{
    // A card object without a master id counts as no card at all, which keeps the name and level
    // from being read from it.
    const bool isEmpty = !card || card->MasterCardID().empty();
    ExtTextController::SetText_Safe(name, isEmpty ? std::string(Empty) : card->CardName_FromMaster());
    if (level) {
        // The left value is the level reached and the right one the cap: a unit at board level 57
        // shows 57 and 80.
        if (const auto left = level->Find<TextEx>("leftValue"))
            left->SetBodyText(isEmpty ? std::string(Empty) : std::to_string(card->BoardLevel()));
        if (const auto right = level->Find<TextEx>("rightValue"))
            right->SetBodyText(isEmpty ? std::string(Empty) : std::to_string(LevelCap));
    }
    const int baseUps = isEmpty ? 0 : card->BaseUpCount();
    // Pips count from 1 and the array from 0. With two base-ups, pips 1 and 2 are lit and 3 and 4
    // dark; a count above four just lights all of them. Dark ones are set too, to clear the unit
    // shown before.
    for (int pip = 1; pip <= BaseUpPips; ++pip) {
        if (const Ref<GameObject>& lit = baseUpPips[static_cast<std::size_t>(pip - 1)])
            lit->SetActive(pip <= baseUps);
    }
}

void ReadOnlyUnitPage::SetSkillPage(bool isSkill)
{
    isSkillPage = isSkill;
    if (statusPage)
        statusPage->SetActive(!isSkill);
    if (skillPage)
        skillPage->SetActive(isSkill);
    // The label names the page that a press leads to: on the skill page it reads the status text,
    // and the other way round.
    ExtTextController::SetText_Safe(switchLabel, MenuText(isSkill ? StatusPageTextId : SkillPageTextId));
}

} // namespace VQX::Menu
