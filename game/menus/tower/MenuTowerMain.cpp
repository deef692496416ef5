#include "game/menus/tower/MenuTowerMain.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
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
#include "game/network/calls/EventCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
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
constexpr const char* PeriodFormat = "MM/dd H:mm";
constexpr float WithoutBattleFadeTime = 0.2f;
constexpr float PartFadeTime = 0.3f;
constexpr float ClimbDelay = 0.1f;
constexpr float ClimbTime = 0.3f;
constexpr float JoyTime = 0.5f;
constexpr float ClimberTurnTime = 0.1f;
constexpr float OpenFadeTime = 0.3f;
constexpr float FloorRowSpacing = 6; // the list's own spacing
constexpr int MissionMarkNum = 3;
constexpr int MBossColor = 10;
constexpr int LBossColor = 11;
constexpr const char* TowerSoundBank = "SE_TOWER";
constexpr const char* JumpCue = "SE_OUI_MAMONO_0001";
constexpr const char* DefaultClimber = "OVRA_0000";
constexpr int AttributeIconNum = 7;
// The class backgrounds run from type 0 (a floor without a class of its own) to the last class type.
constexpr int ClasslessType = 0;

std::string Text(std::string_view id)
{
    return GameManager::GetResidentText(id);
}

// The parts of a button stand under its "gfx".
void SetTextIn(const Ref<GameObject>& button, std::string_view path, std::string text)
{
    ExtTextController::SetText_Safe(button->Find<TextController>(fmt::format("gfx/{}", path)), std::move(text));
}

void ShowIn(const Ref<GameObject>& button, std::string_view path, bool shown)
{
    if (const Ref<GameObject> part = button->Find(fmt::format("gfx/{}", path)))
        part->SetActive(shown);
}

UserData& Player()
{
    return GameManager::GetUserData();
}

} // namespace

void MenuTowerMain::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> main = Find(MainPath);
    pageAnim = main->GetComponent<Animator>();
    areaPage = main->Find("Page/Area");
    floorPage = main->Find("Page/Floor");
    areaRowBase = areaPage->Find("List/Scroll View/Viewport/Content/Area_Row");
    floorRowBase = floorPage->Find("List/Scroll View/Viewport/Content/Floor_Row");
    areaScroll = areaPage->Find<ScrollRect>("List/Scroll View");
    floorScroll = floorPage->Find<ScrollRect>("List/Scroll View");
    areaRowBase->SetActive(false);
    floorRowBase->SetActive(false);
    blankText = areaPage->Find<TextController>("Blank/Text_Blank");
    periodText = main->Find<TextController>("Header/Text_Period");
    pointText = main->Find<TextController>("Header/Point/Text_Value");
    medalText = areaPage->Find<TextController>("Button_Exchange/gfx/Text_Value");
    floorTitleText = floorPage->Find<TextController>("Text_AreaName");
    for (int slot = 0; slot < AreaButtonNum; ++slot) {
        areaButtons[slot] = floorPage->Find<ButtonController>(fmt::format("AreaButtons/Button_Area_{}", slot + 1));
        areaButtons[slot]->SetPushCallback(Bind(this, [](MenuTowerMain& screen, const std::string&,
                                                         const std::string& label) { screen.OnMiniArea(label); }));
    }
    const auto onRule = Bind(
        this, [](MenuTowerMain& screen, const std::string&, const std::string&) { screen.Start(screen.OpenRule()); });
    main->Find<ButtonController>("Header/Button_Rule")->SetPushCallback(onRule);
    areaPage->Find<ButtonController>("Button_Exchange")
        ->SetPushCallback(
            Bind(this, [](MenuTowerMain& screen, const std::string&, const std::string&) { screen.OnItemChange(); }));
    areaPage->SetActive(false);
    floorPage->SetActive(false);
}

Task MenuTowerMain::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    SetRaycastEnable(false);
    SetIsStartUpEndFadeIn(false);
    nowPage = oldPage = Page::None;
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuTowerMain::OnBack));

    Outcome<ContactResult> loaded;
    co_await LoadChildMenu<MenuQuestDetailWindow>({.assetName = DetailWindowScene,
                                                   .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                   .isLoadedNonActive = true},
                                                  loaded.Setter());
    detailWindow = ChildMenu<MenuQuestDetailWindow>();
    if ((loaded && loaded->IsError()) || !detailWindow) {
        ctrl->RequestReturnTitle();
        co_return;
    }
    const auto favourite = Player().UnitCardSack().GetFavoriteData();
    climberId = favourite ? favourite->CharacterMasterID_FromMaster() : std::string(DefaultClimber);
    co_await ctrl->LoadMenuVoice(MenuVoice::Tower);
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(TowerSoundBank), TowerSoundBank, false,
                                                   false);
    isSoundBankRegistered = true;

    Outcome<ContactResult> fetched;
    co_await FetchTower(fetched);
    if (!fetched || fetched->IsError()) {
        LeaveAfterFailedFetch(fetched.ValueOr({}));
        co_return;
    }
    // The opening fades in by itself, so that the pages and the climber are seen as they move.
    SetIsStartUpEndFadeIn(false);
    if (MenuDefine::RecordTransition_FadeFlag())
        MenuDefine::SetRecordTransition_FadeFlag(false);
    else
        Start(GameManager::FadeIn(OpenFadeTime));
    co_await ShowOpening();
}

Task MenuTowerMain::FetchTower(Outcome<ContactResult> result)
{
    Outcome<ContactResult> fetched;
    co_await GameManager::GetTowerQuest(fetched.Setter());
    if (fetched && fetched->IsSuccess()) {
        ResponseUserTowerData reply;
        Json::Read(fetched->resultStr, reply);
        towerSack.SetData(reply);
    }
    result.Set(fetched.ValueOr({}));
}

// Only a fetch that the contact layer ends at the title goes there; any other failure goes home.
void MenuTowerMain::LeaveAfterFailedFetch(const ContactResult& result)
{
    SetRaycastEnable(true);
    if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
        ctrl->RequestReturnTitle();
    else
        ctrl->RequestChangeMenu(EMenuType::Home, false);
}

Task MenuTowerMain::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    if (std::exchange(isSoundBankRegistered, false))
        SoundManager::UnRegisterBank(TowerSoundBank);
    co_await ctrl->UnLoadMenuVoice();
    ctrl->SetCallbackPushLeftButtonDefault();
    areaRows.clear();
    floorRows.clear();
}

// A floor chosen before a battle or a story brings the floor page back, with the climber moved up after a win.
Task MenuTowerMain::ShowOpening()
{
    FillHeader();
    const auto event = towerSack.EventData();
    const auto selected = Player().SelectTowerFloor();
    if (!event || event->DataList().empty() || !selected) {
        co_await ChangePage(Page::Area);
    } else {
        const auto latest = event->GetLatestFloorData();
        const bool areaChanged = selected->TowerLayerMasterID() != latest->TowerLayerMasterID();
        selectAreaId = latest->TowerLayerMasterID();
        co_await ChangePage(Page::Floor);
        SetRaycastEnable(false); // until the climber has celebrated
        const int oldIndex = event->GetFloorIndex(selected);
        const int newIndex = event->GetFloorIndex(latest);
        const bool lastWin =
            selected->IsLateData() && selected->Status() == GameDefine::EQuestClearStatus::New && latest->IsClear();
        const bool climbed = oldIndex >= 0 && newIndex == oldIndex + 1 && selected->IsLateData();
        if (climbed || lastWin)
            co_await CelebrateClimb(latest->TowerFloorMasterID(), areaChanged || lastWin);
    }
    Player().SetSelectTowerFloor(nullptr);
    Player().SetTowerTemporaryId(0);
    SetRaycastEnable(true);
    ctrl->SetStep(Step::RequestWait);
}

// After a win the climber jumps up to the floor it opened, unless that lies in another area, and cheers.
Task MenuTowerMain::CelebrateClimb(std::string latestFloorId, bool staysPut)
{
    co_await WaitSeconds(ClimbDelay);
    if (!staysPut) {
        SoundManager::PlaySound(TowerSoundBank, JumpCue, SoundManager::CH_SE);
        PlaceClimber(latestFloorId);
        JumpClimberUp();
        co_await WaitSeconds(ClimbTime);
    }
    ctrl->PlayMenuVoiceIndex(0);
    co_await TurnClimber(true);
    co_await WaitSeconds(JoyTime);
    co_await TurnClimber(false);
}

// The climber comes up from the row below onto its new floor.
void MenuTowerMain::JumpClimberUp() const
{
    const Ref<RectTransform> climber = ShownClimber();
    if (!climber)
        return;
    const float restY = climber->AnchoredPosition().y;
    const float rowStep = floorRowBase->GetComponent<RectTransform>()->GetRect().height + FloorRowSpacing;
    Tweens::Value(climber, restY - rowStep, restY, ClimbTime, [climber](float y) {
        climber->SetAnchoredPosition({climber->AnchoredPosition().x, y});
    }).SetEase(Ease::OutBack);
}

// The climber turns away, changes its picture and turns back.
Task MenuTowerMain::TurnClimber(bool joyful)
{
    const Ref<RectTransform> climber = ShownClimber();
    if (climber) {
        Tweens::ScaleX(climber, 0, ClimberTurnTime);
        co_await WaitSeconds(ClimberTurnTime);
    }
    ShowClimberJoy(joyful);
    if (climber) {
        Tweens::ScaleX(climber, 1, ClimberTurnTime);
        co_await WaitSeconds(ClimberTurnTime);
    }
}

Ref<RectTransform> MenuTowerMain::ShownClimber() const
{
    for (const Row& row : floorRows) {
        const Ref<GameObject> climber = row.topGO->Find("gfx/ProgressChara");
        if (row.topGO->IsActiveSelf() && climber && climber->IsActiveSelf())
            return climber->GetComponent<RectTransform>();
    }
    return nullptr;
}

bool MenuTowerMain::TakesInput() const
{
    return ctrl && ctrl->Step() == Step::RequestWait;
}

void MenuTowerMain::FillHeader()
{
    const auto event = towerSack.EventData();
    const bool hasAreas = event && !event->DataList().empty();
    blankText->GetGameObject()->Parent()->SetActive(!hasAreas);
    blankText->SetText(hasAreas ? std::string() : Text("BLANK_TOWER_SEASON"));
    if (!event) {
        periodText->SetText({});
        pointText->SetText("0");
        pointText->SetTextColor(UIDefine::SHORTAGE_FONT_COLOR);
        return;
    }
    if (!hasAreas) {
        Player().SetSelectTowerFloor(nullptr);
        Player().SetTowerTemporaryId(0);
    }
    const DateTime start = hasAreas ? event->TowerEventStartDate() : event->ItemExchangeStartDate();
    const DateTime end = hasAreas ? event->TowerEventEndDate() : event->ItemExchangeEndDate();
    periodText->SetText(fmt::format("{} {} - {}", Text(hasAreas ? "TOWER_EVENT_PERIOD" : "TOWER_EXCHANGE_PERIOD"),
                                    start.ToString(PeriodFormat), end.ToString(PeriodFormat)));
    const int points = event->UserTrainingPoint();
    pointText->SetText(fmt::format("{}/{}", points, event->TowerEventMaxTrainingPoint()));
    if (points == 0)
        pointText->SetTextColor(UIDefine::SHORTAGE_FONT_COLOR);
    else
        pointText->SetTextColorDefault();
}

int MenuTowerMain::GetTowerMedalNum() const
{
    const auto event = towerSack.EventData();
    if (!event || event->ExchangeItemMasterID().empty())
        return 0;
    return Player().GetItemHaveNum_ByMasterID(event->ExchangeItemMasterID());
}

void MenuTowerMain::SetPage(Page page)
{
    if (page != nowPage)
        Start(ChangePage(page));
}

// The page that goes plays its out-animation, the new one its in-animation; no touch is taken meanwhile.
Task MenuTowerMain::ChangePage(Page page, bool isFast)
{
    SetRaycastEnable(false);
    if (!isFast && nowPage != Page::None)
        co_await PlayPageAnim(nowPage == Page::Floor ? PageAnimType::FloorOut : PageAnimType::AreaOut);
    oldPage = nowPage;
    nowPage = page;
    ShowPage(page);
    if (!isFast)
        co_await PlayPageAnim(page == Page::Floor ? PageAnimType::FloorIn : PageAnimType::AreaIn);
    SetRaycastEnable(true);
}

Task MenuTowerMain::PlayPageAnim(PageAnimType type)
{
    static constexpr const char* States[] = {"TOWER_AREA_IN",   "TOWER_AREA_OUT",      "TOWER_FLOOR_IN",
                                             "TOWER_FLOOR_OUT", "TOWER_FLOOR_PAGE_IN", "TOWER_FLOOR_PAGE_OUT"};
    if (!pageAnim)
        co_return;
    const char* state = States[static_cast<int>(type)];
    pageAnim->Play(state, 0, 0);
    co_await NextFrame();
    co_await WaitForAnimatorPlayEnd(pageAnim, state);
}

// Another area on the floor page, even the one shown: the list goes out, is filled for it, and comes back.
Task MenuTowerMain::ChangeList(std::string layerId)
{
    SetRaycastEnable(false);
    selectAreaId = std::move(layerId);
    FillAreaButtons();
    co_await PlayPageAnim(PageAnimType::FloorPageOut);
    FillFloorPage(towerSack.EventData()->GetLatestFloorData(), nullptr);
    co_await PlayPageAnim(PageAnimType::FloorPageIn);
    SetRaycastEnable(true);
}

void MenuTowerMain::ShowPage(Page page)
{
    areaPage->SetActive(page == Page::Area);
    floorPage->SetActive(page == Page::Floor);
    if (page == Page::Area) {
        FillAreaPage();
        return;
    }
    const auto event = towerSack.EventData();
    if (!event)
        return;
    auto progress = event->GetLatestFloorData();
    auto focus = Player().SelectTowerFloor();
    if (focus) {
        if (focus->IsLateData() && progress && focus->TowerLayerMasterID() == progress->TowerLayerMasterID()) {
            progress = focus;
            focus = nullptr;
        } else if (focus->IsClear()) {
            selectAreaId = focus->TowerLayerMasterID();
        } else {
            focus = nullptr;
        }
    }
    FillFloorPage(progress, focus);
}

MenuTowerMain::Row& MenuTowerMain::RowAt(std::vector<Row>& rows, const Ref<GameObject>& base, std::size_t index,
                                         void (MenuTowerMain::*handler)(const std::string&))
{
    while (rows.size() <= index) {
        const Ref<GameObject> clone = base->Clone(base->Parent());
        clone->SetName(fmt::format("{}_{:02}", base->Name(), rows.size()));
        Row row{.topGO = clone, .button = clone->GetComponent<ButtonController>()};
        row.button->SetPushCallback(Bind(this, [handler](MenuTowerMain& screen, const std::string&,
                                                         const std::string& label) { (screen.*handler)(label); }));
        rows.push_back(row);
    }
    return rows[index];
}

// The top area stands first.
void MenuTowerMain::FillAreaPage()
{
    medalText->SetText(std::to_string(GetTowerMedalNum()));
    const auto event = towerSack.EventData();
    const RecordList<UserTowerAreaData> areas = event ? event->GetDataListReverse() : RecordList<UserTowerAreaData>{};
    for (std::size_t i = 0; i < std::max(areas.size(), areaRows.size()); ++i) {
        Row& row = RowAt(areaRows, areaRowBase, i, &MenuTowerMain::OnArea);
        row.topGO->SetActive(i < areas.size());
        if (i < areas.size())
            FillAreaRow(row, *areas[i]);
    }
    ScrollToLastOpenArea(areas);
}

// One row above the last open area of the list, which runs top area first.
void MenuTowerMain::ScrollToLastOpenArea(const RecordList<UserTowerAreaData>& areas) const
{
    int last = 0;
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        if (!areas[i]->IsLock())
            last = i;
    }
    Util::SetScrollPosition(std::max(0, last - 1), areaScroll);
}

void MenuTowerMain::FillAreaRow(const Row& row, const UserTowerAreaData& area)
{
    const bool locked = area.IsLock();
    row.button->SetLabel(area.TowerLayerMasterID());
    row.button->SetEnable(!locked);
    SetTextIn(row.topGO, "Text_Title", area.TowerLayerName());
    SetTextIn(row.topGO, "Text_SubTitle", area.TowerLayerSubTitle());
    SetTextIn(row.topGO, "Complete/Text_Value",
              fmt::format("{} {}/{}", Text("TOWER_COMPLETE_NUM_STR"), area.GetCompleteNum(), area.GetCompleteNumMax()));
    ShowIn(row.topGO, "Complete", !locked);
    ShowIn(row.topGO, "Lock", locked);
    SetTextIn(row.topGO, "Lock/Text_Condition", locked ? std::string(area.ConditionMessage()) : std::string());
    ShowIn(row.topGO, "Mark_New", !locked && area.IsNew());
    ShowIn(row.topGO, "Mark_Clear", !locked && area.IsClear() && !area.IsComplete());
    ShowIn(row.topGO, "Mark_Complete", !locked && area.IsComplete());
}

// Rows run top floor first; the climber stands on the progress floor.
void MenuTowerMain::FillFloorPage(const std::shared_ptr<UserTowerFloorData>& progress,
                                  const std::shared_ptr<UserTowerFloorData>& focus)
{
    const auto area = towerSack.GetAreaDataForMasterID(selectAreaId);
    FillAreaButtons();
    if (!area)
        return;
    floorTitleText->SetText(fmt::format("{}  {}", area->TowerLayerName(), area->TowerLayerSubTitle()));
    const RecordList<UserTowerFloorData>& floors = area->DataList();
    const std::size_t count = floors.size();
    for (std::size_t i = 0; i < std::max(count, floorRows.size()); ++i) {
        Row& row = RowAt(floorRows, floorRowBase, i, &MenuTowerMain::OnFloor);
        row.topGO->SetActive(i < count);
        if (i >= count)
            continue;
        FillFloorRow(row, *floors[i]);
        row.topGO->SetAsFirstSibling();
    }
    PlaceClimber(progress ? progress->TowerFloorMasterID() : std::string());
    ScrollToFloor(floors, focus);
}

// The focus floor, or else the last floor that can be climbed, with the row above it; rows run top floor first.
void MenuTowerMain::ScrollToFloor(const RecordList<UserTowerFloorData>& floors,
                                  const std::shared_ptr<UserTowerFloorData>& focus) const
{
    const int count = static_cast<int>(floors.size());
    int target = 0;
    for (int i = 0; i < count; ++i) {
        if (focus && floors[i]->TowerFloorMasterID() == focus->TowerFloorMasterID()) {
            target = i;
            break;
        }
        if (!focus && !floors[i]->IsOnlyShow())
            target = i;
    }
    Util::SetScrollPosition(std::max(0, count - target - 2), floorScroll, count);
}

// The climber stands on one row of the shown area, or on none when the floor lies in another.
void MenuTowerMain::PlaceClimber(const std::string& floorId)
{
    for (const Row& row : floorRows) {
        const bool standsHere = row.topGO->IsActiveSelf() && row.button->Label() == floorId;
        ShowIn(row.topGO, "ProgressChara", standsHere);
        if (standsHere)
            ShowClimberPicture(row, NestInvDefine::EMiniCharImageType::Normal);
    }
}

void MenuTowerMain::ShowClimberJoy(bool joyful)
{
    using NestInvDefine::EMiniCharImageType;
    for (const Row& row : floorRows) {
        ShowIn(row.topGO, "ProgressChara/Joy", joyful);
        if (const Ref<GameObject> climber = row.topGO->Find("gfx/ProgressChara"); climber && climber->IsActiveSelf())
            ShowClimberPicture(row, joyful ? EMiniCharImageType::Joy : EMiniCharImageType::Normal);
    }
}

// The favourite character's small pictures, from its own bundle.
void MenuTowerMain::ShowClimberPicture(const Row& row, NestInvDefine::EMiniCharImageType type) const
{
    if (const auto picture = row.topGO->Find<ImageAssetController>("gfx/ProgressChara"))
        picture->LoadImage(NestInvDefine::CreateMiniCharBundleName(climberId),
                           NestInvDefine::CreateMiniCharImageName(climberId, type));
}

void MenuTowerMain::FillFloorRow(const Row& row, const UserTowerFloorData& floor)
{
    const bool onlyShow = floor.IsOnlyShow();
    const bool withoutBattle = floor.QuestDetailData()->BattleStageMasterID().empty();
    row.button->SetLabel(floor.TowerFloorMasterID());
    row.button->SetEnable(true);
    const int color = floor.FloorColorIdx();
    ShowIn(row.topGO, "Boss_M", color == MBossColor);
    ShowIn(row.topGO, "Boss_L", color == LBossColor);
    ShowIn(row.topGO, "Lock", onlyShow);
    SetTextIn(row.topGO, "Text_Storey", fmt::format("{}F", floor.FloorStorey()));
    SetTextIn(row.topGO, "Text_Title", floor.TowerFloorDetailName());
    SetTextIn(row.topGO, "Cost/Text_Cost", fmt::format("{}", floor.TrainingPoint()));
    ShowIn(row.topGO, "Class", !floor.TowerFloorClassName().empty());
    SetTextIn(row.topGO, "Class/Text_Class", floor.TowerFloorClassName());
    ShowIn(row.topGO, "Type", !floor.TowerFloorTypeName().empty());
    SetTextIn(row.topGO, "Type/Text_Type", floor.TowerFloorTypeName());
    ShowClassBackground(row, floor.TowerFloorClassType());
    ShowEnemyAttributes(row, *floor.QuestDetailData());
    ShowIn(row.topGO, "NoBattle", withoutBattle);
    ShowMissionMarks(row, floor, withoutBattle);
    ShowIn(row.topGO, "Stairs", !towerSack.EventData()->IsLastFloorData(floor.TowerFloorMasterID()));
    ShowIn(row.topGO, "Mark_New", !onlyShow && floor.IsNew());
    ShowIn(row.topGO, "Mark_Clear", !onlyShow && floor.IsClear() && !floor.IsMissionComplete());
    ShowIn(row.topGO, "Mark_Complete", !onlyShow && floor.IsMissionComplete());
}

// The class chip shows the background of its class type; a type without one shows the classless background.
void MenuTowerMain::ShowClassBackground(const Row& row, int classType)
{
    const auto background = row.topGO->Find<ImageAssetController>("gfx/Class/Img_Class_Bg");
    if (!background)
        return;
    const bool known = classType >= ClasslessType && classType < background->GetImageAssetNum();
    background->SetImage(known ? classType : ClasslessType);
}

// The distinct attributes of the floor's enemies, in attribute order; the group shows only with one at least.
void MenuTowerMain::ShowEnemyAttributes(const Row& row, const UserQuestDetailData& quest)
{
    const Ref<GameObject> icons = row.topGO->Find("gfx/EnemyType/Zokusei");
    if (!icons)
        return;
    int shown = 0;
    for (int attribute = static_cast<int>(EAttributeType::Zan); attribute <= static_cast<int>(EAttributeType::Chi);
         ++attribute) {
        if (quest.battleData.GetAttibuteCount(static_cast<EAttributeType>(attribute)) <= 0)
            continue;
        if (const auto icon = icons->Find<ImageAssetController>(fmt::format("Img_{}", shown))) {
            icon->GetGameObject()->SetActive(true);
            icon->SetImage(attribute - 1);
            ++shown;
        }
    }
    for (int slot = shown; slot < AttributeIconNum; ++slot) {
        if (const Ref<GameObject> icon = icons->Find(fmt::format("Img_{}", slot)))
            icon->SetActive(false);
    }
    icons->Parent()->SetActive(shown > 0);
}

// One mark for each mission of a battle floor, lit once it is complete.
void MenuTowerMain::ShowMissionMarks(const Row& row, const UserTowerFloorData& floor, bool withoutBattle)
{
    ShowIn(row.topGO, "MissionSymbols", !withoutBattle && floor.MissionNum() > 0);
    for (int i = 0; i < MissionMarkNum; ++i) {
        const auto mission = floor.GetMissionData(i);
        ShowIn(row.topGO, fmt::format("MissionSymbols/Mark_{}", i), mission != nullptr);
        ShowIn(row.topGO, fmt::format("MissionSymbols/Mark_{}/On", i), mission && mission->IsComplete());
    }
}

// The last area always takes the top slot; the slots between stay off.
void MenuTowerMain::FillAreaButtons()
{
    const auto event = towerSack.EventData();
    const RecordList<UserTowerAreaData> areas = event ? event->DataList() : RecordList<UserTowerAreaData>{};
    const int n = static_cast<int>(areas.size());
    for (int slot = 0; slot < AreaButtonNum; ++slot)
        areaButtons[slot]->SetActive(false);
    for (int i = 0; i < std::min(n, AreaButtonNum); ++i) {
        const int slot = i == n - 1 ? AreaButtonNum - 1 : i;
        const auto& area = areas[i];
        const Ref<ButtonController>& button = areaButtons[slot];
        button->SetActive(true);
        button->SetLabel(area->TowerLayerMasterID());
        button->SetEnable(!area->IsLock());
        SetTextIn(button->GetGameObject(), "Text00", area->TowerLayerName());
        ShowIn(button->GetGameObject(), "Selected_Mark", area->TowerLayerMasterID() == selectAreaId);
    }
}

void MenuTowerMain::OnArea(const std::string& layerId)
{
    if (!TakesInput())
        return;
    selectAreaId = layerId;
    SetPage(Page::Floor);
}

void MenuTowerMain::OnMiniArea(const std::string& layerId)
{
    if (!TakesInput() || !towerSack.GetAreaDataForMasterID(layerId))
        return;
    Start(ChangeList(layerId));
}

bool MenuTowerMain::IsShortOfPoints(const UserTowerFloorData& floor) const
{
    const auto event = towerSack.EventData();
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
    if (!floor->QuestDetailData()->BattleStageMasterID().empty()) {
        Start(OpenDetail(floor));
        return;
    }
    if (IsShortOfPoints(*floor))
        Start(ShowTrainingLack());
    else
        Start(OpenQuest(floorId));
}

Task MenuTowerMain::OpenDetail(std::shared_ptr<UserTowerFloorData> floor)
{
    // The window is a child of this screen: the root's touches stay on for it.
    ctrl->SetStep(Step::Dialog_Open);
    const bool isShort = IsShortOfPoints(*floor);
    MenuQuestDetailWindow::Settings settings;
    settings.detailData = floor->QuestDetailData();
    settings.towerFloorData = floor;
    settings.isTowerStaminaEmpty = isShort;
    detailFollowUp = false;
    settings.callBackQuestStart = [this, isShort](const std::string& floorId) {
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
    ctrl->SetIsRaycaterEnable(true);
    ctrl->SetStep(Step::RequestWait);
}

Task MenuTowerMain::ShowTrainingLack()
{
    ctrl->SetStep(Step::Dialog_Open);
    ctrl->SetIsRaycaterEnable(true);
    co_await GameManager::CreateDecideWindow(
        {.title = Text("TOWER_DLG_TRAINING_LACK_TITLE"), .text = Text("TOWER_DLG_TRAINING_LACK_STR")});
    ctrl->SetIsRaycaterEnable(true);
    ctrl->SetStep(Step::RequestWait);
}

Task MenuTowerMain::OpenQuest(std::string floorId)
{
    const auto event = towerSack.EventData();
    const auto chosen = towerSack.GetFloorDataForMasterID(floorId);
    if (!event || !chosen)
        co_return;
    auto floor = std::make_shared<UserTowerFloorData>();
    floor->Copy(*chosen);
    const auto latest = event->GetLatestFloorData();
    floor->SetIsLateData(latest && latest->TowerFloorMasterID() == floorId);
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
    if (report && report->IsError()) {
        if (report->errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
            ctrl->SetStep(Step::RequestWait);
            ctrl->RequestReturnTitle();
            co_return;
        }
        Player().SetSelectTowerFloor(nullptr);
        co_await GameManager::FadeIn(WithoutBattleFadeTime);
        SetRaycastEnable(true);
        ctrl->SetStep(Step::RequestWait);
        co_return;
    }
    const EQuestProgressStatus progress = Player().SelectQuestTemp().Progress();
    if (progress == EQuestProgressStatus::StartAdvBeforeBtl || progress == EQuestProgressStatus::StartAdvAfterBtl) {
        GameManager::GotoAdventurePart({}, PartFadeTime);
        co_return;
    }
    ctrl->SetStep(Step::RequestWait);
    ctrl->RequestChangeMenu(EMenuType::Tower, false, {}, true);
}

Task MenuTowerMain::OpenRule()
{
    const auto event = towerSack.EventData();
    const std::string url = event ? GameManager::GetMasterStr_Url(event->URLMasterID()) : std::string();
    if (!TakesInput() || url.empty())
        co_return;
    SetRaycastEnable(false, false, true);
    co_await GameManager::CreateWebViewWindow({.url = url, .isAPIURL = true});
    ctrl->SetIsRaycaterEnable(true);
    SetRaycastEnable(true, false, true);
}

void MenuTowerMain::OnItemChange()
{
    const auto event = towerSack.EventData();
    if (!TakesInput() || !event)
        return;
    ctrl->RequestChangeMenu_Exchange({.startHierarchy = ExchangeSettings::EHierarchy::List,
                                      .exchangeGroupMasterID = event->ItemExchangeGroupMasterID()});
}

void MenuTowerMain::OnBack()
{
    if (!TakesInput())
        return;
    if (nowPage == Page::Floor) {
        SetPage(Page::Area);
        return;
    }
    // Coming back from the party screen leaves this screen on top of the history.
    if (ctrl->HistoryNum() > 0 && ctrl->GetHistory(0).menuType == EMenuType::Tower)
        ctrl->RemoveHistoryHead();
    if (ctrl->HistoryNum() == 0)
        ctrl->RequestChangeMenu(EMenuType::Home, false);
    else
        ctrl->BackMenu();
}

} // namespace VQX::Menu
