/*
 * Shows another player's party: four members, the formation's label, the leader's skill and eight
 * support slots. Open keeps the party, fills all parts from it and starts the entrance; the switch
 * button then steps the members through seven views without filling them again. A press on a
 * member, the formation or the supports asks the lobby to change to the matching window and passes
 * the kept party along. Input is off from Open until the entrance ends, and again from Close on.
 * The closing runs on the lobby and ends by hiding the window.
 */
#include "game/menus/raid/windows/MulitRaidPartyWindow.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/party/UIMenuPartyTopData.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEPartyTopUnitData.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MulitRaidPartyWindow, "VQX.Menu.MulitRaidPartyWindow");

namespace {

using SoundDefine::ESECommonUI;
using Window = MenuMultiRaidMain::PartyWindowType;

constexpr std::string_view DataPath = "anchor_main/anim_main/Data00";
constexpr std::string_view ButtonsPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* FormationButtonLabel = "formationSelect";
constexpr const char* SupportLabel = "SupportSelect";
constexpr int SupportSlots = 8;
// Text keys in the order of EPartyTopViewType, whose value is the index here. A new view needs its
// key at the same place and a larger ViewNum, which NextView also wraps by.
constexpr std::array<const char*, MulitRaidPartyWindow::ViewNum> ViewNames = {
    "PARTY_TOP_VIEW_PARAM",           "PARTY_TOP_VIEW_EQUIP",          "PARTY_TOP_VIEW_SKILL_LEADER",
    "PARTY_TOP_VIEW_SKILL_OHGI",      "PARTY_TOP_VIEW_SKILL_JINGI_00", "PARTY_TOP_VIEW_SKILL_JINGI_01",
    "PARTY_TOP_VIEW_SKILL_JINGI_PLUS"};

EPartyTopViewType NextView(EPartyTopViewType view)
{
    // The last view leads back to the first: from 6, (6 + 1) % 7 gives 0.
    return static_cast<EPartyTopViewType>((static_cast<int>(view) + 1) % MulitRaidPartyWindow::ViewNum);
}

} // namespace

void MulitRaidPartyWindow::OnCreate()
{
    MulitRaidPartyBase::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    mainAnimator = Find<Animator>("anchor_main/anim_main");
    buttonAnimator = Find<Animator>(ButtonsPath);
    for (const auto& animator : {mainAnimator, buttonAnimator})
        if (animator)
            animator->SetEnabled(true);
    // The window's two input groups, the buttons and the main area.
    canvasGroupList = {Find(ButtonsPath)->GetOrAddComponent<CanvasGroup>(),
                       Find("anchor_main/anim_main")->GetOrAddComponent<CanvasGroup>()};
    if (const Ref<GameObject> title = Find("anchor_main/Asset_SceneTitle"))
        title->SetActive(true);
    const Ref<GameObject> data = Find(DataPath);
    viewTitle = data->Find<TextController>("Asset_unit/Asset_CategoryTitle/Text_CategoryTitle");
    if (const Ref<GameObject> challenge = Find(std::string(ButtonsPath) + "/Button_Challenge"))
        challenge->SetActive(false);
    const Ref<ButtonController> viewSwitch = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_switch");
    switchLabel = viewSwitch->GetGameObject()->Find<TextController>("gfx/Text00");
    viewSwitch->SetPushCmnSEType(ESECommonUI::ChangeTab);
    viewSwitch->SetPushCallback(
        Bind(this, [](MulitRaidPartyWindow& window, const std::string&, const std::string&) { window.OnSwitch(); }));
    // The two buttons share one handler and are told apart by their label, which the callback gets
    // as its second string. OnButton compares that label, so the one set here and the one tested
    // there must stay the same constant.
    for (const auto& [path, label] :
         {std::pair{"Asset_unit/Asset_formation/Button_formationSelect", FormationButtonLabel},
          std::pair{"Asset_supportUnit/hitArea", SupportLabel}}) {
        const Ref<ButtonController> button = data->Find<ButtonController>(path);
        button->SetLabel(label);
        button->SetPushCmnSEType(ESECommonUI::TapButton);
        button->SetPushCallback(Bind(this, [](MulitRaidPartyWindow& window, const std::string&,
                                              const std::string& pushed) { window.OnButton(pushed); }));
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The scene counts the members from 1 and the code from 0: members[0] lives in
        // Asset_unitData1 and its button is labelled unit1.
        const Ref<GameObject> slot = data->Find(fmt::format("Asset_unit/Asset_unitData{}", i + 1));
        members[i] = slot->GetOrAddComponent<PvEPartyTopUnitData>();
        members[i]->pushCallback = Bind(this, &MulitRaidPartyWindow::OnMember);
        slot->GetOrAddComponent<ButtonController>()->SetLabel(fmt::format("unit{}", i + 1));
    }
}

// Needs a party: Fill and its helpers read partyData without testing it.
void MulitRaidPartyWindow::Open(std::shared_ptr<UserPartyData> party, int)
{
    // Shut before anything is shown, and opened again by Opening once the entrance is over, so no
    // press lands on a window still moving in.
    SetInputEnable(false);
    MulitRaidPartyBase::Open(nullptr, -1);
    isOpen = isReady = true;
    // Kept beyond the filling, because OnMember and OnButton hand it to the next window.
    partyData = std::move(party);
    // view_type isn't reset by Open, so a window opened again starts in the view last chosen, and
    // the title and the switch must be written to match it.
    ShowViewNames();
    Fill();
    Start(Opening());
}

Task MulitRaidPartyWindow::Opening()
{
    co_await MenuTitleAnimation::inAnim(GetGameObject());
    co_await Entrance::PlayTopInToTheEnd(mainAnimator, buttonAnimator);
    SetInputEnable(true);
    isReady = false;
}

void MulitRaidPartyWindow::Close()
{
    SetInputEnable(false);
    isReady = true;
    // The lobby runs the closing: this window's own tasks stop as it hides.
    if (parentMenu)
        parentMenu->Start(Closing());
}

Task MulitRaidPartyWindow::Closing()
{
    if (mainAnimator)
        mainAnimator->SetTrigger("FOR_TOP_MAIN_OUT");
    if (buttonAnimator)
        buttonAnimator->SetTrigger("FOR_TOP_BUTTON_OUT");
    MenuTitleAnimation::outAnim(GetGameObject());
    // The triggers only ask for the exit, so its start is awaited before its end; otherwise the
    // wait could look at the state the animator is still in.
    co_await WaitForAnimatorPlayStart(mainAnimator, "FOR_TOP_MAIN_OUT");
    co_await WaitForAnimatorPlayEnd(mainAnimator, "FOR_TOP_MAIN_OUT");
    // Both clips must be over before the window hides, whichever is longer.
    co_await WaitForAnimatorPlayEnd(buttonAnimator, "FOR_TOP_BUTTON_OUT");
    MulitRaidPartyBase::Close();
    isOpen = isReady = false;
}

void MulitRaidPartyWindow::Fill()
{
    if (ctrl)
        ctrl->statusBarSetPVEData(partyData->UserName(), partyData->CalcCombatPower());
    Find<TextController>(std::string(DataPath) + "/Asset_unit/Asset_formation/Text_formationName")
        ->SetText(Menu::FormationLabel(partyData));
    FillMembers();
    // A party may have no leader, and the skill panel then gets a null card instead of keeping the
    // last party's.
    const auto leader = partyData->GetLeaderUnitData(true);
    Find(std::string(DataPath) + "/Asset_leaderSkill/Group_Skill_Data_Leader")
        ->GetOrAddComponent<UISkillInfomationSimple2>()
        ->SetDataLeader(leader ? leader->readUserUnitCardData : nullptr, 0);
    FillSupports();
}

void MulitRaidPartyWindow::FillMembers()
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int index = static_cast<int>(i);
        // An empty place gives a null member, which is passed on all the same so that the slot is
        // set anew. Its index goes with it, and OnMember later reads it back as PartyIndex.
        const auto member = partyData->GetUnitData(index, true);
        members[i]->SetData(partyData, member, index);
        // The view is given again after the data, so that the slot shows the window's current
        // view.
        members[i]->SetView(view_type, false);
        MarkBoosts(*members[i], member);
    }
}

// The unit, her auxiliary unit, her sword and her amulet, each where the event boosts it.
void MulitRaidPartyWindow::MarkBoosts(PvEPartyTopUnitData& slot, const std::shared_ptr<UserPartyUnitData>& member)
{
    // Marked before the test for a member, since the unit's icon takes the whole boost list and
    // needs nothing from the member. The sword and the amulet are looked up through her, so the
    // rest stops without one.
    if (const Ref<UIUnitIcon2> unit = slot.UnitIcon())
        unit->SetTokkou(boostEffectMasters);
    const Ref<UIMenuPartyTopUnitEquipItem> equipment = slot.EquipItem();
    if (!equipment || !member)
        return;
    if (const Ref<UIUnitIcon2> append = equipment->UnitIcon())
        append->SetTokkou(boostEffectMasters);
    const auto& sword = member->readUserWeaponData;
    // The mark is set either way, so false clears one that an earlier party left on the same icon.
    // The sword's id is read only if the slot is in use and its data is there.
    if (const Ref<UIWeaponIcon2> icon = equipment->WeaponIcon())
        icon->SetBoostEffect(!member->IsEmptyEquipWeapon() && sword && IsEventBoostEffect(sword->MasterWeaponID()));
    const auto& amulet = member->readUserAmuletData;
    if (const Ref<UIAmuletIcon> icon = equipment->AmuletIcon())
        icon->SetTokkko(!member->IsEmptyEquipAmulet() && amulet && IsEventBoostEffect(amulet->AmuletMasterID()));
}

// Eight slots from the first child of the row; a row without one shows none.
void MulitRaidPartyWindow::FillSupports()
{
    // Children gives a list of its own here, so destroying the objects doesn't disturb the loop
    // over it.
    const Ref<GameObject> content = Find(std::string(DataPath) + "/Asset_supportUnit/Content_supportUnit");
    const std::vector<Ref<GameObject>> children = content->Children();
    if (children.empty())
        return;
    const Ref<GameObject> pattern = children.front();
    // From the second filling on, the row holds the pattern and the eight copies of the last one.
    // Children 1 to 8 go and child 0 stays, so the row doesn't grow with each party.
    for (std::size_t i = 1; i < children.size(); ++i)
        children[i]->DestroyNow();
    for (int index = 0; index < SupportSlots; ++index) {
        const Ref<GameObject> copy = pattern->Clone(content);
        copy->SetName(fmt::format("{}_{}", pattern->Name(), index));
        // The pattern has been hidden since the end of the first filling, and a clone made later
        // starts out hidden too.
        copy->SetActive(true);
        const Ref<UISupIcon2> icon = copy->Find("Asset_supportIcon2")->GetOrAddComponent<UISupIcon2>();
        if (icon->Button())
            icon->Button()->SetEnable(true);
        // An empty slot keeps its place with a null card, whereas the supports' own window leaves
        // gaps out.
        const auto slot = partyData->GetSupportData(index, true);
        icon->SetData(slot ? slot->readUserSupportCardData : nullptr);
        icon->SetTokkou(boostEffectMasters);
    }
    // Hidden last, so that only the eight copies are seen; it has to stay in the row as its first
    // child for the next filling.
    pattern->SetActive(false);
}

// The title names the view on show and the switch names the one a press leads to: in the last
// view, the button carries the name of the first.
void MulitRaidPartyWindow::ShowViewNames()
{
    viewTitle->SetText(MenuText(ViewNames[static_cast<std::size_t>(view_type)]));
    switchLabel->SetText(MenuText(ViewNames[static_cast<std::size_t>(NextView(view_type))]));
}

void MulitRaidPartyWindow::OnSwitch()
{
    // Advanced first, because both the members and the names below are set from it.
    view_type = NextView(view_type);
    for (const auto& member : members)
        member->SetView(view_type, false);
    ShowViewNames();
}

void MulitRaidPartyWindow::OnMember(PvEPartyTopUnitData& member)
{
    // A press counts only on a slot with a member, a valid index and a lobby to change the window;
    // otherwise nothing happens.
    if (member.IsEmpty() || member.PartyIndex() < 0 || !parentMenu)
        return;
    parentMenu->ChangePartyWindow(Window::Unit, partyData, member.PartyIndex());
}

void MulitRaidPartyWindow::OnButton(const std::string& label)
{
    if (!parentMenu)
        return;
    // Any label but the formation's opens the supports, which is enough as long as only these two
    // buttons use this handler.
    parentMenu->ChangePartyWindow(label == FormationButtonLabel ? Window::Formation : Window::Support, partyData);
}

} // namespace VQX::Menu
