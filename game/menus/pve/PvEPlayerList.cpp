/*
 * Builds one row for each opponent in the controler's sack and runs the button that fetches a new
 * set. StartUp() fills the rows; a press on a row comes back through its callbacks to the list,
 * which asks the controler for the next mode or for the party menu. Two guards share the input:
 * `nowClick`, a short lock that OnUpdate() opens again, and rayCast(), which these methods switch
 * off and on under an object's name. OnUpdate() also weighs in each frame whether a renewal is
 * allowed, and reload() checks that answer once more before it asks for the contact.
 */
#include "game/menus/pve/PvEPlayerList.h"

#include "engine/animation/Animator.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Time.h"
#include "game/battle/calls/LeagueCalls.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/menus/pve/PvEStamina.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/layout/TextRow.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(PvEPlayerList, "VQX.Menu.PvEPlayerList");
VQX_COMPONENT(PvEPlayer, "VQX.Menu.PvEPlayer");

namespace {

using GameDefine::EPvEBatleResultStatus;
using ESECommonUI = SoundDefine::ESECommonUI;
using Parts::Show;

constexpr const char* GroupPath = "anchor_main/anim_main/GroupSet_list";
constexpr const char* TOP_ANIM_HASH[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr float TouchLockSeconds = 0.2f;
constexpr float AfterStartSeconds = 0.3f;
constexpr double RefreshMinutes = 15;
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

// The challenge button's texts for an opponent not fought, won against and lost against.
std::pair<const char*, const char*> ChallengeTexts(EPvEBatleResultStatus status)
{
    switch (status) {
    case EPvEBatleResultStatus::Win:
        return {"PVE_WIN", "PVE_WINSUB"};
    case EPvEBatleResultStatus::Lose:
        return {"PVE_LOOSE", "PVE_LOOSESUB"};
    default:
        return {"PVE_CHALLENGE", "PVE_CHALLENGESUB"};
    }
}

void Write(const Ref<GameObject>& row, std::string_view path, const std::string& text)
{
    if (const Ref<GameObject> found = row->Find(path))
        Parts::Write(found->GetComponent<TextController>(), text);
}

} // namespace

// --- One row ---

void PvEPlayer::setPlayerData(std::shared_ptr<UserPartyPvEData> d, Ref<PvEPlayerList> _pList)
{
    dat = std::move(d);
    plist = std::move(_pList);
    const Ref<GameObject> row = GetGameObject();
    const auto& player = dat->PvE_Profile()->PlayerMixedData();
    Write(row, "Text_friendName", player->UserName());
    Write(row, "Text_PLv_Num", fmt::format("{:03}", static_cast<int>(player->Rank())));
    Write(row, "Asset_Power/Text_power", std::to_string(dat->PartyData()->CalcCombatPower()));
    Write(row, "resize_Title/Title/text_Title", player->TitleEquipedName());
    if (const Ref<GameObject> plate = row->Find("resize_Title/Title"))
        plate->GetOrAddComponent<UITitlePlate>()->SetData(player);

    // A party without a leader shows the empty icon.
    icon = row->Find<UIUnitIcon2>("Asset_mainIcon2");
    const auto leader = dat->PartyData()->GetLeaderUnitData(true);
    icon->SetData(leader ? leader->readUserUnitCardData : nullptr);
    // The icon is for display only: its button and animator are switched off and it blocks no
    // raycasts, so a press on it can reach the row's own button.
    if (const Ref<ButtonController> iconButton = icon->Button()) {
        iconButton->SetEnabled(false);
        if (const Ref<Animator> animator = iconButton->GetAnimator())
            animator->SetEnabled(false);
    }
    icon->GetGameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Show(icon, true);

    const Ref<ButtonController> rowButton = row->GetComponent<ButtonController>();
    rowButton->SetPushCmnSEType(ESECommonUI::TapButton);
    rowButton->SetPushCallback(Bind(this, &PvEPlayer::OnRow));
    Button_Challenge = row->Find<ButtonController>("Button_Challenge");
    Button_Challenge->SetPushCmnSEType(ESECommonUI::TapButton);
    Button_Challenge->SetPushCallback(Bind(this, &PvEPlayer::OnChallenge));
    Show(Button_Challenge, true);
    const EPvEBatleResultStatus status = dat->BattleResultStatus();
    // Only an opponent not fought yet can be challenged; after a win or a loss the button stays
    // visible but disabled.
    Button_Challenge->SetEnable(status == EPvEBatleResultStatus::Invalid);
    challengeButton_Image = Button_Challenge->GetGameObject()->Find<ImageAssetController>("gfx/Image");
    challengeButton_Image->SetImage(static_cast<int>(status));
    const auto [text, sub] = ChallengeTexts(status);
    Write(Button_Challenge->GetGameObject(), "gfx/text_chousen", GameManager::GetResidentText(text));
    Write(Button_Challenge->GetGameObject(), "gfx/text_chousen_lubi", GameManager::GetResidentText(sub));

    const std::string gradeImage = dat->PvE_Profile()->PvE_RankImageID();
    if (!gradeImage.empty())
        row->Find<ImageAssetController>("resize_Kaikyu/Title/Base")
            ->LoadImage(UIDefine::CreateRankPvEBundleName(gradeImage), gradeImage);
}

void PvEPlayer::OnRow()
{
    if (!plist->TakePress())
        return;
    if (callback)
        callback(dat);
}

void PvEPlayer::OnChallenge()
{
    if (!plist->TakePress())
        return;
    const Ref<PvEMenuControler> controler = plist->Controler();
    // Blocks under the row's own name. When no stamina is left, createDialog() lifts the block
    // under that same name.
    controler->rayCast(GetGameObject()->Name(), false);
    if (GameManager::GetUserData().PvEStaminaNowValue() == 0) {
        Start(createDialog());
        return;
    }
    if (challengeButtonCallback)
        challengeButtonCallback(dat);
}

// A missing event counts as no recoveries used. The lambda lifts the block set in OnChallenge();
// PvEStaminaShortage() skips it when it returns to the title.
Task PvEPlayer::createDialog()
{
    const auto event = plist->Controler()->OpenEvent();
    co_await PvEStaminaShortage(event ? event->UseRecoveryStaminaItemNum() : 0, Bind(this, [](PvEPlayer& self) {
                                    self.plist->Controler()->rayCast(self.GetGameObject()->Name(), true);
                                }));
}

// --- The list ---

Ref<PvEMenuControler> PvEPlayerList::Controler() const
{
    return ParentNode().As<PvEMenuControler>();
}

// Returns true to the one press that closes the lock; further presses are dropped, not queued,
// until OnUpdate() has counted more than 0.2 seconds. The timer restarts here so that each
// accepted press gets the full time.
bool PvEPlayerList::TakePress()
{
    if (nowClick)
        return false;
    nowClick = true;
    timer = 0;
    return true;
}

void PvEPlayerList::OnCreate()
{
    // The lock is closed from the outset, and OnUpdate() opens it only once StartUp() has set
    // `nowStart`, so a press before that does nothing.
    nowClick = true;
    MenuScene::OnCreate();
    ShowLeagueStatusBar(false);
    top_Animator = top_GO->Find<Animator>("anchor_main/anim_main");
    if (top_Animator)
        top_Animator->SetEnabled(true);
    const Ref<GameObject> group = top_GO->Find(GroupPath);
    scrollView = group->Find("Panel/Scroll View");
    listContent = scrollView->Find("Viewport/Content");
    list_asset = listContent->Find("Asset_PvEPlayer");
    for (const Ref<GameObject>& child : listContent->Children())
        child->SetActive(false);
    Write(group, "Image_base/Text_label", GameManager::GetResidentText("PVE_VS_PLAYER"));
    reload_btn = group->Find<ButtonController>("Button_Challenge");
    reload_btn->SetPushCallback(Bind(this, &PvEPlayerList::reloadCallback));
    reload_btn->SetPushCmnSEType(ESECommonUI::TapButton);
    reload_img = reload_btn->GetGameObject()->Find<ImageController>("gfx/Image");
    const Ref<GameObject> countdown = group->Find("ValueObj");
    countdown->Find<TextEx>("leftValue")->SetBodyText(GameManager::GetResidentText("PVE_LIMIT"));
    countdown->Find<TextEx>("rightValue")->SetBodyText(GameManager::GetResidentText("PVE_CAN_LIMIT"));
    // Read back from the preferences, so that the last renewal still counts after a restart. An
    // empty text makes IsReloadAllowed() say yes.
    lastReloadTime = Preferences::GetString(GameDefine::PveReloadTimeKey);
    // -1 marks that no term has been seen yet; the first StartUp() replaces it with the current
    // one.
    lastTurmNum = -1;
}

Task PvEPlayerList::StartUp(SceneArgs inArg)
{
    const Ref<PvEMenuControler> controler = Controler();
    controler->rayCast(GetGameObject()->Name(), false);
    co_await MenuScene::StartUp(inArg);
    const auto event = controler->OpenEvent();
    nowTrum = event ? static_cast<int>(event->OpenTermData()->NowTermCount()) : 0;
    // Only the first start takes over the term. If a later StartUp() finds term 6 while
    // `lastTurmNum` is still 5, the mismatch allows a renewal until one succeeds. With no open
    // event both are 0, which allows it too.
    if (lastTurmNum == -1)
        lastTurmNum = nowTrum;
    contactListSet();
    nowStart = true;
    co_await WaitSeconds(AfterStartSeconds);
    controler->rayCast(GetGameObject()->Name(), true);
}

void PvEPlayerList::contactListClear()
{
    for (const Ref<GameObject>& row : pvePlayerList) {
        if (row)
            row->Destroy();
    }
    pvePlayerList.clear();
}

void PvEPlayerList::contactListSet()
{
    // Clearing first keeps a second call from doubling the rows. Should a clone fail further down,
    // the loop ends and the rows made so far stay.
    contactListClear();
    const auto& sack = Controler()->Sack();
    for (int index = 0; index < sack->DataNum(); ++index) {
        const Ref<GameObject> row =
            ExtScrollRect::VQX_AddCloneContent(scrollView->GetComponent<ScrollRect>(), list_asset);
        if (!row)
            return;
        // The index gives each row a name of its own, such as "Asset_PvEPlayer_0". The row passes
        // it to rayCast() later, so it has to be set before the row can be pressed.
        row->SetName(fmt::format("{}_{}", list_asset->Name(), index));
        pvePlayerList.push_back(row);
        const Ref<PvEPlayer> player = row->AddComponent<PvEPlayer>();
        player->setPlayerData(sack->GetPartyData_ByIndex(index), this);
        player->callback = Bind(this, &PvEPlayerList::OnRowPress);
        player->challengeButtonCallback = Bind(this, &PvEPlayerList::OnChallenge);
    }
}

void PvEPlayerList::OnRowPress(std::shared_ptr<UserPartyPvEData> party)
{
    const Ref<PvEMenuControler> controler = Controler();
    if (controler->NowSceneChange())
        return;
    // The selection is set before the mode changes, so that it is in place when the next view
    // starts.
    controler->SetSelectPveParty(std::move(party));
    controler->SetNextMode(PvEMenuControler::PVE_MODE::PARTY);
}

void PvEPlayerList::OnChallenge(std::shared_ptr<UserPartyPvEData> party)
{
    const Ref<PvEMenuControler> controler = Controler();
    controler->rayCast(GetGameObject()->Name(), false);
    PvEMenuControler::SMovePartySettings settings;
    settings.Clear();
    settings.userPvEOpponentID = party->PvE_OpponentID();
    controler->RequestMovePartyMenu(settings);
}

// --- The renewal ---

// Each test only when those before it failed; the hours alone are compared at the daily boundary.
bool PvEPlayerList::IsReloadAllowed() const
{
    const DateTime now = Now();
    if (now - PvEMenuControler::reflashTime() > TimeSpan::FromMinutes(RefreshMinutes))
        return true;
    if (lastReloadTime.empty())
        return true;
    const DateTime last = DateTime::ParseOrMin(lastReloadTime);
    // The hour test can open the renewal early: after one at 03:50 the next is allowed at 04:00,
    // ten minutes later, because 3 <= 3 and 4 >= 4. After one at 04:01 the hour test fails at
    // 04:10, since 4 <= 3 is false, and the 15 minutes have to pass.
    return last.AddDays(1) < now || last.AddMinutes(RefreshMinutes) < now ||
           (last.Hour() <= reloadGameHour - 1 && now.Hour() >= reloadGameHour) || lastTurmNum == 0 ||
           lastTurmNum != nowTrum;
}

std::string PvEPlayerList::Countdown() const
{
    const TimeSpan left = TimeSpan::FromMinutes(RefreshMinutes) - (Now() - PvEMenuControler::reflashTime());
    // Fractions of a second are cut off and a negative rest becomes 0. At 4 minutes and 54.1
    // seconds after the refresh, 605.9 seconds are left, which reads "10:05".
    const std::int64_t seconds = std::max<std::int64_t>(0, static_cast<std::int64_t>(left.TotalSeconds()));
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void PvEPlayerList::reloadOn()
{
    // The steps below run once per change: `nowOn` stays set until reloadOff() clears it, so later
    // frames that also allow the renewal do nothing.
    if (nowOn)
        return;
    const Ref<GameObject> countdown = top_GO->Find(std::string(GroupPath) + "/ValueObj");
    countdown->SetActive(false);
    countdown->GetComponent<TextRow>()->SetText("slash", "00:00");
    reload_btn->SetEnable(true);
    reload_btn->SetSelect(true);
    reload_img->SetColor(Color::White());
    reflashActiv = true;
    nowOn = true;
}

void PvEPlayerList::reloadOff()
{
    const Ref<GameObject> countdown = top_GO->Find(std::string(GroupPath) + "/ValueObj");
    countdown->SetActive(true);
    // There is no early return as in reloadOn(), because the remaining time has to be written anew
    // in each frame.
    countdown->GetComponent<TextRow>()->SetText("slash", Countdown());
    reload_btn->SetEnable(false);
    reload_btn->SetSelect(false);
    reload_img->SetColor(Grey);
    reflashActiv = false;
    nowOn = false;
}

void PvEPlayerList::OnUpdate()
{
    if (IsReloadAllowed())
        reloadOn();
    else
        reloadOff();
    if (nowStart && nowClick) {
        timer += Time::Delta();
        if (timer > TouchLockSeconds) {
            timer = 0;
            nowClick = false;
        }
    }
}

void PvEPlayerList::reloadCallback()
{
    if (nowClick)
        return;
    // OnUpdate() left the timer at 0 when it opened the lock, so closing it here lasts the full
    // 0.2 seconds as well.
    nowClick = true;
    Start(reload());
}

Task PvEPlayerList::reload()
{
    Outcome<SysCmnSelectDialogWindow::Result> answer;
    // The touch lock runs out after 0.2 seconds even while the question is open, so this block has
    // to hold the list still until the answer is dealt with.
    Controler()->rayCast(GetGameObject()->Name(), false);
    co_await GameManager::CreateSelectWindow({.text = ctrl->GetText("PV_LIST_UPDATE_TEXT"),
                                              .leftButtonText = ctrl->GetText("PV_LIST_UPDATE_NO"),
                                              .rightButtonText = ctrl->GetText("PV_LIST_UPDATE_YES"),
                                              .endCallback = answer.Setter()});
    // The countdown may have started again while the question was open.
    if (!IsYes(answer) || !reflashActiv) {
        Start(raycastTrue());
        co_return;
    }
    // The block stays on during the contact; OnReloaded() has it lifted on success and on failure
    // alike.
    Controler()->reloadPvEContact(Bind(this, &PvEPlayerList::OnReloaded));
}

void PvEPlayerList::OnReloaded(bool isDone)
{
    // A failed contact keeps the old rows and the stored time, so it does not count as a renewal.
    if (!isDone) {
        Start(raycastTrue());
        return;
    }
    contactListClear();
    // Waits two frames before it lifts the block, so the rows built by the next call exist by
    // then.
    Start(raycastTrue());
    contactListSet();
    lastReloadTime = Now().ToString();
    Preferences::SetString(GameDefine::PveReloadTimeKey, lastReloadTime);
    Preferences::Save();
    // Ends the allowance that a changed term gave.
    lastTurmNum = nowTrum;
}

Task PvEPlayerList::raycastTrue()
{
    co_await WaitFrames(2);
    Controler()->rayCast(GetGameObject()->Name(), true);
}

// --- Animation ---

Task PvEPlayerList::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    if (top_Animator)
        top_Animator->SetTrigger(TOP_ANIM_HASH[0]);
    // The wait for the start has to come first: just after the trigger the animator can still be
    // in its earlier state, and a wait for the end alone could finish too soon.
    co_await WaitForAnimatorPlayStart(top_Animator, TOP_ANIM_HASH[0]);
    co_await WaitForAnimatorPlayEnd(top_Animator, TOP_ANIM_HASH[0]);
}

Task PvEPlayerList::CloseAnimation()
{
    if (top_Animator)
        top_Animator->SetTrigger(TOP_ANIM_HASH[1]);
    // Not awaited, unlike the entrance, so the title leaves while the list plays its own exit.
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimatorPlayStart(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlayEnd(top_Animator, TOP_ANIM_HASH[1]);
}

} // namespace VQX::Menu
