/*
 * Runs the tower screen: it fetches the tower's record, switches between an area page and a floor
 * page, and starts a chosen floor through the party screen or, without a battle, by a direct
 * report. StartUp loads the detail window, the climber's pictures and the sounds before it
 * fetches, and CleanUp releases the sounds and pictures. The handlers for areas, floors, rules,
 * exchange and back take a press only while the menu step is RequestWait. The chosen floor is kept
 * in the player data, so it outlasts this screen; ShowOpening reads it on return and then clears
 * it. A task that turns touches off or changes the step has to restore both when the player stays
 * here.
 */
#include "game/menus/tower/MenuTowerMain.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/core/define/Display.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/data/wire/quests/TowerRecords.h"
#include "game/menus/exchange/ExchangeSettings.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/quests/MenuQuestDetailWindow.h"
#include "game/menus/tower/MenuTowerCtrl.h"
#include "game/menus/tower/TowerAreaCtrl.h"
#include "game/menus/tower/TowerFloorCtrl.h"
#include "game/menus/tower/TowerProgressChara.h"
#include "game/network/calls/EventCalls.h"
#include "game/resources/ResourceLoader.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuVoice.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/scenes/SceneArgs.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuTowerMain, "VQX.Menu.MenuTowerMain");

namespace {

using GameDefine::EAttributeType;
using GameDefine::EQuestProgressStatus;
using MenuDefine::EMenuType;
using Step = MenuSceneCtrl::EStep;

constexpr const char* DetailWindowScene = "Quest_Detail";
constexpr const char* MainPath = "anchor_main/anim_main/Asset_Tower";
constexpr float WithoutBattleFadeTime = 0.2f;
constexpr float PartFadeTime = 0.3f;
// Seconds between the floor page's entrance and the start of the celebration.
constexpr float ClimbDelay = 0.1f;
constexpr float JoyTime = 0.3f;
// Seconds that the climber's change to the battle picture gets before the start of the floor goes
// on.
constexpr float BattleTurnWait = 0.1f;
constexpr float OpenFadeTime = 0.3f;
constexpr const char* TowerSoundBank = "SE_TOWER";
constexpr const char* JumpCue = "SE_OUI_MAMONO_0001";
constexpr const char* DefaultClimber = "OVRA_0000";

std::string Text(std::string_view id)
{
    return GameManager::GetResidentText(id);
}

UserData& Player()
{
    return GameManager::GetUserData();
}

} // namespace

MenuTowerMain::MenuTowerMain() = default;
// Defined here, where the controllers and the loader held by unique_ptr are complete types, as
// their deletion needs.
MenuTowerMain::~MenuTowerMain() = default;

void MenuTowerMain::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> main = Find(MainPath);
    pageAnim = main->GetComponent<Animator>();
    areaPage = main->Find("Page/Area");
    floorPage = main->Find("Page/Floor");
    areaCtrl = std::make_unique<AreaCtrl>(areaPage, Bind(this, &MenuTowerMain::OnArea),
                                          Bind(this, &MenuTowerMain::OnItemChange), Bind(this, &MenuTowerMain::OnRule));
    floorCtrl = std::make_unique<FloorCtrl>(floorPage, Bind(this, &MenuTowerMain::OnFloor),
                                            Bind(this, &MenuTowerMain::OnDetail),
                                            Bind(this, &MenuTowerMain::OnMiniArea), Bind(this, &MenuTowerMain::OnRule));
    // Both pages stay hidden until ChangePage fills one of them.
    areaPage->SetActive(false);
    floorPage->SetActive(false);
}

Task MenuTowerMain::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    twrCtrl = ParentMenu().As<MenuTowerCtrl>();
    // Touches stay off through the whole loading; ShowOpening or LeaveAfterFailure turns them on
    // again.
    SetRaycastEnable(false);
    SetIsStartUpEndFadeIn(false);
    // None as the starting page keeps the first ChangePage from playing an out-animation.
    nowPage = oldPage = Page::None;
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuTowerMain::OnBack));

    Outcome<ContactResult> loaded;
    co_await LoadChildMenu<MenuQuestDetailWindow>({.assetName = DetailWindowScene,
                                                   .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                   .isLoadedNonActive = true},
                                                  loaded.Setter());
    detailWindow = ChildMenu<MenuQuestDetailWindow>();
    // A missing window is a failure even without an error result, because OpenDetail uses the
    // window unchecked.
    if ((loaded && loaded->IsError()) || !detailWindow) {
        RequestReturnTitle();
        co_return;
    }
    Outcome<ContactResult> climber;
    co_await LoadClimber(climber);
    // LoadClimber sets its outcome only when one of its loads reported something, so an empty
    // outcome means the pictures are there.
    if (climber && climber->IsError()) {
        LeaveAfterFailure(*climber);
        co_return;
    }
    co_await ctrl->LoadMenuVoice(MenuVoice::Tower);
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(TowerSoundBank), TowerSoundBank, false,
                                                   false);
    // Tells CleanUp that there is a bank to unregister; a start that ended earlier leaves it
    // false.
    isSoundBankRegistered = true;

    Outcome<ContactResult> fetched;
    co_await FetchTower(fetched);
    // Unlike the climber's outcome, an empty one is a failure here, since FetchTower sets a result
    // in every case.
    if (!fetched || fetched->IsError()) {
        LeaveAfterFailure(fetched.ValueOr({}));
        co_return;
    }
    // The opening fades in by itself, so that the pages and the climber are seen as they move.
    SetIsStartUpEndFadeIn(false);
    // A set flag is used up in place of the fade. Otherwise the fade is started and not awaited,
    // so it runs alongside ShowOpening.
    if (MenuDefine::RecordTransition_FadeFlag())
        MenuDefine::SetRecordTransition_FadeFlag(false);
    else
        Start(GameManager::FadeIn(OpenFadeTime));
    co_await ShowOpening();
}

// The host takes the way to the title to the menu root; requests wait until it is gone.
void MenuTowerMain::RequestReturnTitle()
{
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    if (twrCtrl)
        twrCtrl->RequestReturnTitle();
    else
        ctrl->RequestReturnTitle();
}

Task MenuTowerMain::FetchTower(Outcome<ContactResult> result)
{
    Outcome<ContactResult> fetched;
    co_await GameManager::GetTowerQuest(fetched.Setter());
    // Only a successful reply replaces the tower's data; after a failure the sack keeps what it
    // held.
    if (fetched && fetched->IsSuccess()) {
        ResponseUserTowerData reply;
        Json::Read(fetched->resultStr, reply);
        towerSack.SetData(reply);
    }
    // An empty outcome becomes a default result, so the caller finds a value in any case.
    result.Set(fetched.ValueOr({}));
}

// The favourite's four small pictures, preloaded for the climber; the default character's without a favourite.
Task MenuTowerMain::LoadClimber(Outcome<ContactResult> result)
{
    using EMiniCharImageType = ProgressChara::EMiniCharImageType;
    const auto favourite = Player().UnitCardSack().GetFavoriteData();
    const std::string climber = favourite ? favourite->CharacterMasterID_FromMaster() : std::string(DefaultClimber);
    resLoader = std::make_unique<ResourceLoader>();
    for (int type = 0; type < static_cast<int>(EMiniCharImageType::Num); ++type) {
        const std::string image =
            NestInvDefine::CreateMiniCharImageName(climber, static_cast<EMiniCharImageType>(type));
        resLoader->RequestLoadElem(ResourceLoader::EElemType::ImageAsset, image,
                                   NestInvDefine::CreateMiniCharBundleName(climber), image);
    }
    Outcome<ContactResult> loaded;
    co_await resLoader->PrefetchLoadAssetBundle(loaded.Setter());
    // The actual load runs only if the prefetch reported nothing. A value from either step goes to
    // the caller, and the climber is then not set up.
    if (!loaded)
        co_await resLoader->LoadResource(ResourceLoader::EElemType::Invalid, loaded.Setter());
    if (loaded) {
        result.Set(*loaded);
        co_return;
    }
    // The pictures belong to resLoader, which is why it is kept as a member until CleanUp.
    floorCtrl->SetMiniChara(climber, *resLoader, floorCtrl->GetItemHeight());
}

// Only a failure that the contact layer ends at the title goes there; any other goes home, once the change to this
// screen has ended.
void MenuTowerMain::LeaveAfterFailure(const ContactResult& result)
{
    // StartUp turned touches off and returns right after this call, so nothing else would turn
    // them on.
    SetRaycastEnable(true);
    if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
        RequestReturnTitle();
    else
        goHome = true;
}

void MenuTowerMain::OnUpdate()
{
    MenuScene::OnUpdate();
    // The flag is cleared before the request, so the change to the home menu is asked for once,
    // even if the step stays at RequestWait for more frames.
    if (goHome && TakesInput()) {
        goHome = false;
        ctrl->RequestChangeMenu(EMenuType::Home, false);
    }
}

Task MenuTowerMain::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // The exchange unregisters the bank at most once, and not at all when the start ended before
    // it was registered.
    if (std::exchange(isSoundBankRegistered, false))
        SoundManager::UnRegisterBank(TowerSoundBank);
    co_await ctrl->UnLoadMenuVoice();
    ctrl->SetCallbackPushLeftButtonDefault();
    // Either controller may be null here, as OnCreate is what makes them.
    for (const auto& list : {static_cast<BaseCtrl*>(areaCtrl.get()), static_cast<BaseCtrl*>(floorCtrl.get())}) {
        if (list)
            list->Dispose();
    }
    areaCtrl.reset();
    floorCtrl.reset();
    // Unloaded only after the controllers are gone, because the floor controller was given these
    // pictures.
    if (resLoader) {
        co_await resLoader->UnLoadAll();
        resLoader.reset();
    }
}

// A floor chosen before a battle or a story brings the floor page back, with the climber moved up after a win.
Task MenuTowerMain::ShowOpening()
{
    // Comes before the chosen floor is read, because it clears that floor when the event is
    // missing or empty.
    FillAreaPage();
    const auto event = towerSack.EventData();
    const auto selected = Player().SelectTowerFloor();
    if (!event || event->DataList().empty() || !selected) {
        co_await ChangePage(Page::Area);
    } else {
        const auto latest = event->GetLatestFloorData();
        const bool areaChanged = selected->TowerLayerMasterID() != latest->TowerLayerMasterID();
        // The floor page opens on the latest floor's area, unless FillFloorPage replaces it with
        // the area of a cleared floor that was played again.
        selectAreaId = latest->TowerLayerMasterID();
        co_await ChangePage(Page::Floor);
        // ChangePage has just turned touches on at its end.
        SetRaycastEnable(false); // until the climber has celebrated
        const int oldIndex = event->GetFloorIndex(selected);
        const int newIndex = event->GetFloorIndex(latest);
        // The chosen floor is a copy made before the play, so it can still say New while the
        // fetched floor is clear. That pair marks the first win on the latest floor when no
        // further floor has opened.
        const bool lastWin =
            selected->IsLateData() && selected->Status() == GameDefine::EQuestClearStatus::New && latest->IsClear();
        // If the floor at index 4 was the latest when chosen and the latest is now at index 5, the
        // climber has climbed. A replay of index 2 with the latest at 5 is not a climb.
        const bool climbed = oldIndex >= 0 && newIndex == oldIndex + 1 && selected->IsLateData();
        // The climber stays put in two cases: the new floor lies in another area, where
        // FillFloorPage has already placed the climber on it, or the last floor was won and there
        // is none above to jump to.
        if (climbed || lastWin)
            co_await CelebrateClimb(latest, areaChanged || lastWin);
    }
    // Cleared only now, since FillFloorPage and the tests above read it. Left set, it would steer
    // later fillings of the floor page as well.
    Player().SetSelectTowerFloor(nullptr);
    Player().SetTowerTemporaryId(0);
    SetRaycastEnable(true);
    // From here on TakesInput lets presses through.
    ctrl->SetStep(Step::RequestWait);
}

// After a win the climber jumps up to the floor it opened, unless that lies in another area, and cheers.
Task MenuTowerMain::CelebrateClimb(std::shared_ptr<UserTowerFloorData> latest, bool staysPut)
{
    using EMiniCharImageType = ProgressChara::EMiniCharImageType;
    co_await WaitSeconds(ClimbDelay);
    ProgressChara& climber = floorCtrl->Chara();
    if (!staysPut) {
        // Started before the move, which is awaited, so that sound and jump run together.
        PlaySE_Jump();
        const auto area = towerSack.GetAreaDataForMasterID(latest->TowerLayerMasterID());
        // The climber's position is the floor's index within its area; -1 is passed when the sack
        // has no such area.
        co_await climber.MovePos(area ? area->GetFloorDataIndex(latest) : -1);
    }
    // The voice is not awaited, so it plays over the cheer.
    ctrl->PlayMenuVoiceIndex(0);
    co_await climber.ChangeImage(EMiniCharImageType::Joy);
    co_await WaitSeconds(JoyTime);
    co_await climber.ChangeImage(EMiniCharImageType::Normal);
}

void MenuTowerMain::PlaySE_Jump()
{
    SoundManager::PlaySound(TowerSoundBank, JumpCue, SoundManager::CH_SE);
}

bool MenuTowerMain::TakesInput() const
{
    // The dialogs set the step to Dialog_Open, which makes the handlers drop presses until it is
    // RequestWait again. Without a menu controller no press is taken.
    return ctrl && ctrl->Step() == Step::RequestWait;
}

// An event without areas, or a reply without any, forgets the floor chosen before.
void MenuTowerMain::FillAreaPage()
{
    const auto event = towerSack.EventData();
    if (!event || event->DataList().empty()) {
        Player().SetSelectTowerFloor(nullptr);
        Player().SetTowerTemporaryId(0);
    }
    areaCtrl->SetData(event);
}

int MenuTowerMain::GetTowerMedalNum() const
{
    const auto event = towerSack.EventData();
    // No event, or an event that names no exchange item, counts as 0 medals.
    if (!event || event->ExchangeItemMasterID().empty())
        return 0;
    return Player().GetItemHaveNum_ByMasterID(event->ExchangeItemMasterID());
}

void MenuTowerMain::SetPage(Page page)
{
    // nowPage changes as soon as a page change begins, so a second request for the same page
    // during the animation is dropped.
    if (page != nowPage)
        Start(ChangePage(page));
}

// The page that goes plays its out-animation, the new one its in-animation; no touch is taken meanwhile. The new page
// fills itself out of sight while the old one goes, so that its icons' pictures have come before it is seen.
Task MenuTowerMain::ChangePage(Page page, bool isFast)
{
    SetRaycastEnable(false);
    oldPage = nowPage;
    // Set before the first wait, so that SetPage and OnBack already see the page that is coming.
    nowPage = page;
    // Only done when an entrance follows, because nothing in a fast change would raise the alpha
    // again.
    if (!isFast)
        HoldOutOfSight(page);
    FillPage(page);
    if (!isFast && oldPage != Page::None)
        co_await PlayPageAnim(oldPage == Page::Floor ? PageAnimType::FloorOut : PageAnimType::AreaOut);
    ShowPage(page);
    // The old page is already off and the new one is active but transparent, so this wait shows
    // neither until the pictures have come.
    co_await UIIconLoader::WaitForPicturesUnder(PageObject(page));
    if (!isFast)
        co_await PlayPageAnim(page == Page::Floor ? PageAnimType::FloorIn : PageAnimType::AreaIn);
    SetRaycastEnable(true);
}

// Until its entrance, which starts it out of sight too.
void MenuTowerMain::HoldOutOfSight(Page page) const
{
    // A page without a CanvasGroup is not held back and is visible as soon as it is active.
    if (const Ref<CanvasGroup> group = PageObject(page)->GetComponent<CanvasGroup>())
        group->SetAlpha(0);
}

const Ref<GameObject>& MenuTowerMain::PageObject(Page page) const
{
    // Anything but Floor gives the area page, None included.
    return page == Page::Floor ? floorPage : areaPage;
}

Task MenuTowerMain::PlayPageAnim(PageAnimType type)
{
    // Without an animator the pages still change, just with no animation.
    if (!pageAnim)
        co_return;
    // The enum value is the index into the state names, so both have to keep the same order.
    const char* state = pageAnimTypeAnimHash[static_cast<int>(type)];
    pageAnim->Play(state, 0, 0);
    // Gives the animator a frame to take up the new state; without it the wait could still find
    // the state before.
    co_await NextFrame();
    co_await WaitForAnimatorPlayEnd(pageAnim, state);
}

// Another area on the floor page, even the one shown: the list goes out, is filled for it, and comes back.
Task MenuTowerMain::ChangeList(std::string layerId)
{
    SetRaycastEnable(false);
    selectAreaId = std::move(layerId);
    floorCtrl->SelectMiniArea(selectAreaId);
    co_await PlayPageAnim(PageAnimType::FloorPageOut);
    // The list is refilled while it is out of sight, and a null focus means it is not held on a
    // particular floor. OnMiniArea has already found this area in the sack, so the event is read
    // without a check.
    floorCtrl->SetData(towerSack.GetAreaDataForMasterID(selectAreaId), *towerSack.EventData(),
                       towerSack.EventData()->GetLatestFloorData(), nullptr);
    co_await UIIconLoader::WaitForPicturesUnder(floorPage);
    co_await PlayPageAnim(PageAnimType::FloorPageIn);
    SetRaycastEnable(true);
}

void MenuTowerMain::ShowPage(Page page)
{
    areaPage->SetActive(page == Page::Area);
    floorPage->SetActive(page == Page::Floor);
}

void MenuTowerMain::FillPage(Page page)
{
    // During a change the old page is active as well until ShowPage switches it off; only the
    // alpha of 0 keeps the new one out of sight.
    PageObject(page)->SetActive(true);
    if (page == Page::Floor) {
        FillFloorPage();
        return;
    }
    const auto event = towerSack.EventData();
    areaCtrl->SetTowerMedalNum(GetTowerMedalNum());
    // Areas are listed in the reverse of the event's order; without an event the list is emptied.
    areaCtrl->RefreshList(event ? event->GetDataListReverse() : RecordList<UserTowerAreaData>{});
}

// The climber stands on the latest floor, or on the floor just played when that opened it; a cleared floor played
// again keeps the list on it.
void MenuTowerMain::FillFloorPage()
{
    const auto event = towerSack.EventData();
    if (!event)
        return;
    // Two things are worked out here: progress is the floor the climber stands on, and focus is
    // the floor the list is held on, or null.
    auto progress = event->GetLatestFloorData();
    auto focus = Player().SelectTowerFloor();
    if (focus) {
        // The played floor was the latest and the latest is still in the same area. The climber
        // starts on the played floor, which leaves room for the jump that ShowOpening may add, and
        // no separate focus is needed.
        if (focus->IsLateData() && progress && focus->TowerLayerMasterID() == progress->TowerLayerMasterID()) {
            progress = focus;
            focus = nullptr;
        } else if (focus->IsClear()) {
            // For example, with the latest floor in area B and a cleared floor of area A played
            // again, the page shows area A with the list on that floor, while progress remains the
            // floor in B.
            selectAreaId = focus->TowerLayerMasterID();
        } else {
            // Also the case of a first win that opened the next area: the copy still counts as not
            // cleared, so the page stays on the latest floor's area.
            focus = nullptr;
        }
    }
    floorCtrl->SetData(towerSack.GetAreaDataForMasterID(selectAreaId), *event, progress, focus);
}

void MenuTowerMain::OnArea(const std::string& layerId)
{
    if (!TakesInput())
        return;
    // Has to be set before SetPage, because the change fills the floor page from it at once.
    selectAreaId = layerId;
    SetPage(Page::Floor);
}

void MenuTowerMain::OnMiniArea(const std::string& layerId)
{
    // An area that the sack does not hold is ignored, since ChangeList would have nothing to show
    // for it.
    if (!TakesInput() || !towerSack.GetAreaDataForMasterID(layerId))
        return;
    Start(ChangeList(layerId));
}

bool MenuTowerMain::IsShortOfPoints(const UserTowerFloorData& floor) const
{
    const auto event = towerSack.EventData();
    // Exactly enough points suffice: 50 points cover a floor that costs 50, and 49 do not. Without
    // an event the player counts as short.
    return !event || event->UserTrainingPoint() < floor.TrainingPoint();
}

// A floor that is only shown does nothing, and one without a battle that the points do not cover gives the lack dialog.
void MenuTowerMain::OnFloor(const std::string& floorId)
{
    if (!TakesInput())
        return;
    const auto floor = towerSack.GetFloorDataForMasterID(floorId);
    if (!floor || floor->IsOnlyShow())
        return;
    // Battle floors go to the detail window even when points are short; there the shortage is
    // passed along and the lack dialog comes only when the player presses start.
    if (!floor->QuestDetailData()->BattleStageMasterID().empty()) {
        OnDetail(floorId);
        return;
    }
    if (IsShortOfPoints(*floor))
        Start(ShowTrainingLack());
    else
        Start(OpenQuest(floorId));
}

// A floor's quest detail: the battle floors' press, and the rows' (always hidden) detail buttons.
void MenuTowerMain::OnDetail(const std::string& floorId)
{
    // An id that the sack does not know opens nothing.
    if (const auto floor = towerSack.GetFloorDataForMasterID(floorId))
        Start(OpenDetail(floor));
}

Task MenuTowerMain::OpenDetail(std::shared_ptr<UserTowerFloorData> floor)
{
    // The floors stay deaf under the window; the window itself takes touches.
    ctrl->SetIsRaycaterEnable(false);
    ctrl->SetStep(Step::Dialog_Open);
    const bool isShort = IsShortOfPoints(*floor);
    MenuQuestDetailWindow::Settings settings;
    settings.detailData = floor->QuestDetailData();
    settings.towerFloorData = floor;
    settings.isTowerStaminaEmpty = isShort;
    // Reset for each opening. Left true from an earlier start, it would skip the lines that give
    // touches and the step back after a plain close.
    detailFollowUp = false;
    settings.callBackQuestStart = [this, isShort](const std::string& floorId) {
        // Set before the next task starts, so that the waiting loop below finds it once the window
        // has closed.
        detailFollowUp = true;
        if (isShort)
            Start(ShowTrainingLack());
        else
            Start(OpenQuest(floorId));
    };
    detailWindow->Open(std::move(settings));
    while (detailWindow->IsOpen())
        co_await NextFrame();
    // The lack dialog and the start of the floor take the screen over from here.
    if (detailFollowUp)
        co_return;
    // Reached only when the window was closed without a start.
    ctrl->SetIsRaycaterEnable(true);
    ctrl->SetStep(Step::RequestWait);
}

Task MenuTowerMain::ShowTrainingLack()
{
    ctrl->SetStep(Step::Dialog_Open);
    // After OpenDetail the menu's raycaster is still off, and the dialog could not be answered
    // that way.
    ctrl->SetIsRaycaterEnable(true);
    co_await GameManager::CreateDecideWindow(
        {.title = Text(TOWER_DLG_TRAINING_LACK_TITLE_ID), .text = Text(TOWER_DLG_TRAINING_LACK_STR_ID)});
    ctrl->SetIsRaycaterEnable(true);
    ctrl->SetStep(Step::RequestWait);
}

Task MenuTowerMain::OpenQuest(std::string floorId)
{
    const auto event = towerSack.EventData();
    const auto chosen = towerSack.GetFloorDataForMasterID(floorId);
    if (!event || !chosen)
        co_return;
    // The detail window's callback can start this task while that window is still open; a press
    // directly on a floor passes through at once.
    while (detailWindow && detailWindow->IsOpen())
        co_await NextFrame();
    co_await NextFrame();
    ctrl->SetIsRaycaterEnable(false);
    const auto latest = event->GetLatestFloorData();
    const bool isLate = latest && latest->TowerFloorMasterID() == floorId;
    // The climber readies herself for the floor she stands on.
    if (isLate && floorCtrl->Chara().PosIndex() >= 0) {
        // Runs on the climber as a task of its own, so the start of the floor waits only
        // BattleTurnWait and not for the whole change.
        floorCtrl->Chara().Start(floorCtrl->Chara().ChangeImage(ProgressChara::EMiniCharImageType::Battle));
        co_await WaitSeconds(BattleTurnWait);
    }
    // A copy keeps the floor's status from before the play. ShowOpening compares it with the newly
    // fetched floor to tell a first win from a replay.
    auto floor = std::make_shared<UserTowerFloorData>();
    floor->Copy(*chosen);
    // Marks only the copy: it records that this floor was the latest when chosen, which the climb
    // test and FillFloorPage rely on.
    floor->SetIsLateData(isLate);
    Player().SetSelectTowerFloor(floor);
    if (chosen->QuestDetailData()->BattleStageMasterID().empty())
        co_await PlayWithoutBattle();
    else
        RequestParty(chosen);
}

void MenuTowerMain::RequestParty(const std::shared_ptr<UserTowerFloorData>& floor)
{
    SMenuPartySettings party = SMenuPartySettings::Initial();
    party.mode = EMenuPartyMode::Tower;
    party.towerEventData = towerSack.EventData();
    party.towerFloorMasterID = floor->TowerFloorMasterID();
    // OpenDetail left the step at Dialog_Open, so it is put back before the menu change is
    // requested.
    ctrl->SetStep(Step::RequestWait);
    ctrl->RequestChangeMenu_Party(party);
}

// A success goes on to the floor's story, or reopens the tower; a failure gives the screen back.
Task MenuTowerMain::PlayWithoutBattle()
{
    SetRaycastEnable(false);
    ctrl->SetStep(Step::Dialog_Open);
    co_await GameManager::FadeOut(WithoutBattleFadeTime);
    Outcome<ContactResult> report;
    co_await GameManager::ReportTowerQuest(EQuestProgressStatus::StartQuest, report.Setter(), 0);
    // Only a reported error takes this branch; an empty outcome goes on like a success.
    if (report && report->IsError()) {
        if (report->errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
            ctrl->SetStep(Step::RequestWait);
            RequestReturnTitle();
            co_return;
        }
        // Forgotten so that the next opening does not take this failed start for a return from the
        // floor.
        Player().SetSelectTowerFloor(nullptr);
        co_await GameManager::FadeIn(WithoutBattleFadeTime);
        // Undoes both locks, the menu raycaster that OpenQuest turned off and the touches turned
        // off above. Either one left off would keep part of the screen deaf.
        ctrl->SetIsRaycaterEnable(true);
        SetRaycastEnable(true);
        ctrl->SetStep(Step::RequestWait);
        co_return;
    }
    const EQuestProgressStatus progress = Player().SelectQuestTemp().Progress();
    // A story before or after the battle is left to play, so the adventure part takes over and
    // this screen is not reopened here.
    if (progress == EQuestProgressStatus::StartAdvBeforeBtl || progress == EQuestProgressStatus::StartAdvAfterBtl) {
        GameManager::GotoAdventurePart({}, PartFadeTime);
        co_return;
    }
    ctrl->SetStep(Step::RequestWait);
    // The chosen floor stays set, so the reopened tower finds it in ShowOpening and can celebrate
    // the climb.
    ctrl->RequestChangeMenu(EMenuType::Tower, false, {}, true);
}

void MenuTowerMain::OnRule(const std::string& url)
{
    // A press without an address has no page to open and is dropped.
    if (TakesInput() && !url.empty())
        Start(OpenRule(url));
}

// The rule page is the game server's own: it is given the player's token.
Task MenuTowerMain::OpenRule(std::string url)
{
    SetRaycastEnable(false, false, true);
    co_await GameManager::CreateWebViewWindow({.url = std::move(url), .isAPIURL = true});
    ctrl->SetIsRaycaterEnable(true);
    SetRaycastEnable(true, false, true);
}

// Without an event there is no exchange to open.
void MenuTowerMain::OnItemChange(const std::string& groupId)
{
    if (!TakesInput() || groupId.empty())
        return;
    ctrl->RequestChangeMenu_Exchange(
        {.startHierarchy = ExchangeSettings::EHierarchy::List, .exchangeGroupMasterID = groupId});
}

void MenuTowerMain::OnBack()
{
    if (!TakesInput())
        return;
    // On the floor page back only returns to the area page; the menu history is touched from the
    // area page alone.
    if (nowPage == Page::Floor) {
        SetPage(Page::Area);
        return;
    }
    // Coming back from the party screen leaves this screen on top of the history.
    if (ctrl->HistoryNum() > 0 && ctrl->GetHistory(0).menuType == EMenuType::Tower)
        ctrl->RemoveHistoryHead();
    // Tested after the removal above: a history that held just the tower's own entry is now empty
    // and leads to the home menu.
    if (ctrl->HistoryNum() == 0)
        ctrl->RequestChangeMenu(EMenuType::Home, false);
    else
        ctrl->BackMenu();
}

} // namespace VQX::Menu
