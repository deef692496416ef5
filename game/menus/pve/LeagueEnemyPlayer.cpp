/*
 * Shows the party of the league opponent chosen in the list and leads on to a member's status, the
 * supports, the formation or the challenge. StartUp takes the opponent from the controller in the
 * parent node, then fills the panels and binds the buttons while input is blocked. Button presses
 * pass through one lock, nowClick, which a press sets and the frame update clears after a short
 * time. Changes of screen are requested from the controller, which may ignore them while it is
 * busy. What a challenge does is left to OnChallenge, given at the end for PvEEnemyPlayer.
 */
#include "game/menus/pve/LeagueEnemyPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/menus/pve/PvEPartyTopUnitData.h"
#include "game/menus/pve/PvEStamina.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(PvEEnemyPlayer, "VQX.Menu.PvEEnemyPlayer");

namespace {

using GameDefine::EPvEBatleResultStatus;
using ESECommonUI = SoundDefine::ESECommonUI;
using Parts::Show;

constexpr const char* DataPath = "anchor_main/anim_main/Data00";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* supButtonName = "anchor_main/anim_main/Data00/Asset_supportUnit/hitArea";
constexpr const char* formButtonName = "anchor_main/anim_main/Data00/Asset_unit/Asset_formation/Button_formationSelect";
// Indexed by the value of EPartyTopViewType, so both must keep the same order. The length also
// decides where NextView wraps around.
constexpr const char* VIEW_NAME_ID_LIST[] = {"PARTY_TOP_VIEW_PARAM",           "PARTY_TOP_VIEW_EQUIP",
                                             "PARTY_TOP_VIEW_SKILL_LEADER",    "PARTY_TOP_VIEW_SKILL_OHGI",
                                             "PARTY_TOP_VIEW_SKILL_JINGI_00",  "PARTY_TOP_VIEW_SKILL_JINGI_01",
                                             "PARTY_TOP_VIEW_SKILL_JINGI_PLUS"};
constexpr int ViewCount = static_cast<int>(std::size(VIEW_NAME_ID_LIST));
// Entry 1 here and in the next list is both the trigger that CloseAnimation sets and the name that
// it then waits for.
constexpr const char* TOP_ANIM_HASH[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr const char* BUTTON_ANIM_HASH[] = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
constexpr float TouchLockSeconds = 0.2f;
constexpr float AfterStartSeconds = 0.3f;

// Wraps around: with the seven names above, view 6 leads back to view 0.
EPartyTopViewType NextView(EPartyTopViewType view)
{
    return static_cast<EPartyTopViewType>((static_cast<int>(view) + 1) % ViewCount);
}

std::pair<const char*, const char*> ChallengeTexts(EPvEBatleResultStatus status)
{
    switch (status) {
    case EPvEBatleResultStatus::Win:
        return {"PVE_WIN", "PVE_WINSUB"};
    case EPvEBatleResultStatus::Lose:
        return {"PVE_LOOSE", "PVE_LOOSESUB"};
    // Any status but a win or a loss gets the challenge texts, yet BindChallenge enables the
    // button for Invalid alone.
    default:
        return {"PVE_CHALLENGE", "PVE_CHALLENGESUB"};
    }
}

} // namespace

LeagueControler& LeagueEnemyPlayer::League() const
{
    // Throws when there is no controller, so that callers can use the reference without a test.
    LeagueControler* league = LeagueControlerOf(*this);
    if (!league)
        throw std::logic_error("a league's opponent detail outside a league");
    return *league;
}

void LeagueEnemyPlayer::BlockInput(bool isBlocked)
{
    // The controller's flag means enabled, hence the negation. The block is held under this node's
    // name, so a release lifts only this screen's own block, and the name must not change between
    // the two calls.
    League().rayCast(GetGameObject()->Name(), !isBlocked);
}

// Claims the one press that is let through at a time. On true the caller may act, and other
// presses are refused until OnUpdate clears the flag; on false it must do nothing.
bool LeagueEnemyPlayer::TakePress()
{
    if (nowClick)
        return false;
    nowClick = true;
    return true;
}

bool LeagueEnemyPlayer::IsLeagueBusy() const
{
    // The controller ignores SetNextMode both during a change and in the frames counted by the
    // interval, so either one makes it busy.
    const LeagueControler& league = League();
    return league.ModeChangeInterbal() > 0 || league.IsChange();
}

void LeagueEnemyPlayer::OnCreate()
{
    // Presses start out locked. OnUpdate doesn't count the lock down before StartUp sets nowStart,
    // so no button acts on a half-filled screen.
    nowClick = true;
    MenuScene::OnCreate();
    top_Animator = top_GO->Find<Animator>("anchor_main/anim_main");
    topBtn_Animator = top_GO->Find<Animator>(ButtonsPath);
    for (const Ref<Animator>& animator : {top_Animator, topBtn_Animator}) {
        if (animator)
            animator->SetEnabled(true);
    }
}

Task LeagueEnemyPlayer::StartUp(SceneArgs inArg)
{
    // Blocked before the first wait and released only when all panels are filled and a further 0.3
    // seconds have passed.
    BlockInput(true);
    co_await MenuScene::StartUp(inArg);
    BindView();
    // The status bar and the fill methods read pveParty without a test, so it has to be set before
    // they run.
    pveParty = League().SelectPveParty();
    if (!pveParty) // nothing chosen: the list is the way back
        pveParty = std::make_shared<UserPartyPvEData>();
    ShowStatusBar();
    FillFormation();
    FillMembers();
    FillLeaderSkill();
    FillSupports();
    for (const auto& [path, label] :
         {std::pair{supButtonName, SupportLabel}, std::pair{formButtonName, FormationLabel}}) {
        const Ref<ButtonController> button = top_GO->Find<ButtonController>(path);
        // Both buttons share this callback, which tells them apart by the label set below. A
        // further button would need a branch there as well.
        button->SetPushCallback(Bind(this, &LeagueEnemyPlayer::unitListBtnCallBack));
        button->SetLabel(label);
        button->SetPushCmnSEType(ESECommonUI::TapButton);
    }
    BindChallenge();
    Show(top_GO->Find("anchor_main/Asset_SceneTitle"), true);
    co_await WaitSeconds(AfterStartSeconds);
    BlockInput(false);
    // Lets OnUpdate begin its countdown. The lock has been on since OnCreate, so the first press
    // is taken a little over 0.2 seconds from now.
    nowStart = true;
}

void LeagueEnemyPlayer::BindView()
{
    const Ref<GameObject> data = top_GO->Find(DataPath);
    Asset_unit = data->Find("Asset_unit");
    Asset_leaderSkill = data->Find("Asset_leaderSkill/Group_Skill_Data_Leader");
    hyouziText = Asset_unit->Find<TextController>("Asset_CategoryTitle/Text_CategoryTitle");
    BUTTON_switch = top_GO->Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_switch");
    switch_text = BUTTON_switch->GetGameObject()->Find<TextController>("gfx/Text00");
    ShowViewNames();
    BUTTON_switch->SetPushCmnSEType(ESECommonUI::TapButton);
    BUTTON_switch->SetPushCallback(Bind(this, &LeagueEnemyPlayer::switchBtnCallBack));
}

// The switch names the view that it leads to, the caption the one shown.
void LeagueEnemyPlayer::ShowViewNames()
{
    Parts::Write(switch_text, Parts::MenuText(VIEW_NAME_ID_LIST[static_cast<int>(NextView(view_type))]));
    Parts::Write(hyouziText, Parts::MenuText(VIEW_NAME_ID_LIST[static_cast<int>(view_type)]));
}

void LeagueEnemyPlayer::ShowStatusBar()
{
    ctrl->statusBarModeChange(StatusType::PvE_EnemyPlayer);
    ctrl->statusBarSetPVEData(pveParty->PvE_Profile()->PlayerMixedData()->UserName(),
                              pveParty->PartyData()->CalcCombatPower());
}

void LeagueEnemyPlayer::FillFormation()
{
    const Ref<GameObject> block = Asset_unit->Find("Asset_formation");
    // Qualified with the namespace because the plain name means the label of the formation button
    // in this class.
    Parts::Write(block->Find<TextController>("Text_formationName"), Menu::FormationLabel(pveParty->PartyData()));
}

void LeagueEnemyPlayer::FillMembers()
{
    const auto& party = pveParty->PartyData();
    for (int index = 0; index < static_cast<int>(userUnitItems.size()); ++index) {
        // Nodes are numbered from 1 and party members from 0: index 0 fills Asset_unitData1 and
        // gets the label unit1.
        const Ref<GameObject> slot = Asset_unit->Find(fmt::format("Asset_unitData{}", index + 1));
        const Ref<PvEPartyTopUnitData> item = slot->GetOrAddComponent<PvEPartyTopUnitData>();
        userUnitItems[index] = item;
        item->SetData(party, party->GetUnitData(index, true), index);
        item->pushCallback = Bind(this, &LeagueEnemyPlayer::unitSelectCallBack);
        if (const Ref<UIUnitIcon2> icon = item->UnitIcon())
            icon->setOvraBonus(0);
        slot->GetOrAddComponent<ButtonController>()->SetLabel(fmt::format("unit{}", index + 1));
    }
}

// A party without a leader shows an empty panel.
void LeagueEnemyPlayer::FillLeaderSkill()
{
    const auto leader = pveParty->PartyData()->GetLeaderUnitData(true);
    Asset_leaderSkill->GetOrAddComponent<UISkillInfomationSimple2>()->SetDataLeader(
        leader ? leader->readUserUnitCardData : nullptr, 0);
}

void LeagueEnemyPlayer::FillSupports()
{
    const Ref<GameObject> content = top_GO->Find(std::string(DataPath) + "/Asset_supportUnit/Content_supportUnit");
    const std::vector<Ref<GameObject>> children = content->Children();
    // The first child is the pattern for the icons, so without children there is nothing to clone.
    if (children.empty())
        return;
    const Ref<GameObject> pattern = children.front();
    // The other children go, so that the panel ends up with exactly one clone for each entry of
    // userSupIcons. The loop walks its own list of the children, which the removal doesn't
    // shorten.
    for (std::size_t index = 1; index < children.size(); ++index)
        children[index]->DestroyNow();
    const auto& party = pveParty->PartyData();
    for (int index = 0; index < static_cast<int>(userSupIcons.size()); ++index) {
        const Ref<GameObject> copy = pattern->Clone(content);
        copy->SetName(fmt::format("{}_{}", pattern->Name(), index));
        copy->SetActive(true);
        const Ref<UISupIcon2> icon = copy->Find("Asset_supportIcon2")->GetOrAddComponent<UISupIcon2>();
        userSupIcons[index] = icon;
        if (icon->Button())
            icon->Button()->SetEnable(true);
        const auto slot = party->GetSupportData(index, true);
        // An empty slot passes null to its icon instead of being skipped, so the supports after it
        // keep their places.
        icon->SetData(slot ? slot->readUserSupportCardData : nullptr);
    }
    // Hidden only after the cloning. The clones were switched on one by one and don't depend on
    // it.
    pattern->SetActive(false);
}

void LeagueEnemyPlayer::BindChallenge()
{
    const Ref<ButtonController> challenge =
        top_GO->Find<ButtonController>(std::string(ButtonsPath) + "/Button_Challenge");
    challenge->SetPushCmnSEType(ESECommonUI::TapButton);
    // The press is claimed here, before OnChallenge runs. A league's own OnChallenge must not call
    // TakePress again, as it would be refused.
    challenge->SetPushCallback(Bind(this, [](LeagueEnemyPlayer& self) {
        if (self.TakePress())
            self.OnChallenge();
    }));
    const EPvEBatleResultStatus status = pveParty->BattleResultStatus();
    // Only an opponent whose status is Invalid can be challenged. With any other status the button
    // just shows the texts and image.
    challenge->SetEnable(status == EPvEBatleResultStatus::Invalid);
    // The status value is used directly as the image's index, so the button's images must follow
    // the order of the enum.
    challenge->GetGameObject()->Find<ImageAssetController>("gfx/Image")->SetImage(static_cast<int>(status));
    const auto [text, sub] = ChallengeTexts(status);
    Parts::Write(challenge->GetGameObject()->Find<TextController>("gfx/Text00"), GameManager::GetResidentText(text));
    Parts::Write(challenge->GetGameObject()->Find<TextController>("gfx/Text00_Sub"), GameManager::GetResidentText(sub));
}

// --- Presses ---

void LeagueEnemyPlayer::switchBtnCallBack()
{
    // Switching the view asks for no change of mode, so it needs the press lock but not an idle
    // controller.
    if (!TakePress())
        return;
    view_type = NextView(view_type);
    for (const Ref<PvEPartyTopUnitData>& item : userUnitItems) {
        if (item)
            item->SetView(view_type, false);
    }
    ShowViewNames();
}

void LeagueEnemyPlayer::unitSelectCallBack(PvEPartyTopUnitData& pptu)
{
    // The controller is asked first, so that a press refused because it is busy doesn't take the
    // lock as well.
    if (IsLeagueBusy() || !TakePress())
        return;
    if (pptu.IsEmpty() || pptu.PartyIndex() < 0)
        return;
    // The member's index is handed over before the mode is requested, so that it is already in the
    // controller when the status screen comes up.
    League().SetSelectPvePartyUnit(pptu.PartyIndex());
    League().SetNextMode(static_cast<int>(LeagueMode::STATUS));
    // Makes unitListBtnCallBack drop later presses, so that it can't ask for another mode on top
    // of this one.
    inJump = true;
}

void LeagueEnemyPlayer::unitListBtnCallBack(const std::string&, const std::string& label)
{
    if (IsLeagueBusy() || !TakePress())
        return;
    if (label.empty() || inJump)
        return;
    if (label == SupportLabel)
        League().SetNextMode(static_cast<int>(LeagueMode::SUPPORT));
    else if (label == FormationLabel)
        League().SetNextMode(static_cast<int>(LeagueMode::FORMATION));
}

// --- The frame and the animations ---

void LeagueEnemyPlayer::OnUpdate()
{
    // If the bar shows another screen's type, it is set back to this one. The test on pveParty
    // holds this off until StartUp has a party to show.
    if (ctrl && pveParty && ctrl->getStatusType() != StatusType::PvE_EnemyPlayer)
        ShowStatusBar();
    // Time is counted only while a press is locked. As the timer returns to 0 at each release,
    // every lock lasts equally long: with frames of 0.03 seconds, the seventh brings it to 0.21
    // and frees the press.
    if (!nowStart || !nowClick)
        return;
    timer += Time::Delta();
    if (timer > TouchLockSeconds) {
        nowClick = false;
        timer = 0;
    }
}

Task LeagueEnemyPlayer::OpenAnimation()
{
    if (League().RetMode() == static_cast<int>(LeagueMode::PARTY))
        co_return;
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopInToTheEnd(top_Animator, topBtn_Animator);
}

Task LeagueEnemyPlayer::CloseAnimation()
{
    // Both triggers are set before the first wait, so the main part and the buttons leave
    // together. The method ends only when both have played out; the title's animation is started
    // but not awaited.
    for (const auto& [animator, trigger] :
         {std::pair{top_Animator, TOP_ANIM_HASH[1]}, std::pair{topBtn_Animator, BUTTON_ANIM_HASH[1]}}) {
        if (animator)
            animator->SetTrigger(trigger);
    }
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlayStart(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlayEnd(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlayEnd(topBtn_Animator, BUTTON_ANIM_HASH[1]);
}

// --- The first league's challenge ---

void PvEEnemyPlayer::OnChallenge()
{
    const Ref<PvEMenuControler> controler = ParentNode().As<PvEMenuControler>();
    // Without stamina the player stays here: input is blocked while the shortage dialog is up, and
    // the callback given in createDialog releases it.
    if (GameManager::GetUserData().PvEStaminaNowValue() == 0) {
        BlockInput(true);
        Start(createDialog());
        return;
    }
    // On this path the block stays on, since the request leads away to the party menu.
    BlockInput(true);
    PvEMenuControler::SMovePartySettings settings;
    // Cleared first, so that the opponent's ID is the only setting that this request carries.
    settings.Clear();
    settings.userPvEOpponentID = pveParty->PvE_OpponentID();
    controler->RequestMovePartyMenu(settings);
}

Task PvEEnemyPlayer::createDialog()
{
    const auto event = ParentNode().As<PvEMenuControler>()->OpenEvent();
    // Without an open event the item count is passed as 0. The release is handed over as a
    // callback instead of following the wait, so PvEStaminaShortage decides when input comes back.
    co_await PvEStaminaShortage(event ? event->UseRecoveryStaminaItemNum() : 0,
                                Bind(this, [](PvEEnemyPlayer& self) { self.BlockInput(false); }));
}

} // namespace VQX::Menu
