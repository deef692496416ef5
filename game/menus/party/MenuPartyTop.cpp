/*
 * Runs the top screen of the party menu: it shows one preset of the root's working presets and
 * turns taps into edits of it or into requests to MenuPartyCtrl. Setup runs in order: OnCreate
 * finds and binds the parts, StartUp sets the labels, and OnPreOpen fills the rows and opens
 * input. Edits go to the root's actual party, and the rows are then drawn again from ShownParty.
 * Windows and forced returns go through _step: a tap or an error sets a Ready step, and OnUpdate
 * picks it up and starts the flow. Input is open in the SelectList step alone, so a flow that
 * keeps the screen must end there.
 */
#include "game/menus/party/MenuPartyTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/core/define/Display.h"
#include "game/core/run/InputLock.h"
#include "game/core/save/TutorialState.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/tower/UserTowerFloorData.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/menus/party/MenuPartyAutoOrganization.h"
#include "game/menus/party/MenuPartyCopyWindow.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/menus/party/MenuPartyEventBoostWindow.h"
#include "game/menus/party/MenuPartySelectPartyWindow.h"
#include "game/menus/party/SysCmnSortAutoPartyWindow.h"
#include "game/menus/party/UIMenuPartyTopData.h"
#include "game/menus/pve/PvEMenuDialogs.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/buttons/AdventureButtonReceiver.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuPartyTop, "VQX.Menu.MenuPartyTop");

namespace {

using EPartyMenuHierarchy = MenuPartyCtrl::EPartyMenuHierarchy;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonSetPath = "anchor_buttonSets/anim_buttonSets";
constexpr int PresetCount = GameDefine::PARTY_MAIN_PRESET_MAX;
constexpr const char* CopySceneName = "Formation_Copy_Window";
constexpr const char* BonusSceneName = "Floating_PartyEventBonus";

// The values go to SetImage as plain ints, so their order has to match the images of the title
// asset: Default is 0, Battle 1 and DefenseDeck 2.
enum class ETitleImage { Default, Battle, DefenseDeck };

// Both texts are ids to be looked up with MenuText, unless isSubLiteral is set: then sub is the
// shown text itself and skips the lookup.
struct DecideLabels {
    ETitleImage title;
    const char* main;
    const char* sub;
    bool isSubLiteral = false;
};

// Picks the title image and the two lines of the decide button for a mode. PvE_Defense shares its
// button texts with Default and differs in the title image alone.
DecideLabels LabelsFor(EMenuPartyMode mode)
{
    switch (mode) {
    case EMenuPartyMode::PvE_Defense:
        return {ETitleImage::DefenseDeck, "PARTY_TOP_DECIDE_BUTTON_MAIN_TEXT_DEFAULT",
                "PARTY_TOP_DECIDE_BUTTON_SUB_TEXT_DEFAULT"};
    case EMenuPartyMode::MultiRaid:
        return {ETitleImage::Battle, "MULTIRAID_UNIT_SELECT_BTN_SORTIE", "battle ready", true};
    case EMenuPartyMode::Default:
        return {ETitleImage::Default, "PARTY_TOP_DECIDE_BUTTON_MAIN_TEXT_DEFAULT",
                "PARTY_TOP_DECIDE_BUTTON_SUB_TEXT_DEFAULT"};
    // Quest, Event, NestInv, PvE, Tower and NewPvE end here, and so would a mode added later: it
    // gets the battle texts until it has its own case.
    default:
        return {ETitleImage::Battle, "PARTY_TOP_DECIDE_BUTTON_MAIN_TEXT_BATTLE",
                "PARTY_TOP_DECIDE_BUTTON_SUB_TEXT_BATTLE"};
    }
}

// A handler of the buttons of one kind on every row: the label is the slot.
template <class Handler>
ButtonController::PushCallback BySlot(MenuPartyTop* top, Handler handler)
{
    return Bind(top, [handler](MenuPartyTop& screen, const std::string&, const std::string& label) {
        // A label that is not a number is dropped without a call, so a button needs its index as
        // label before its taps have an effect. The label "2" calls handler(2).
        if (const std::optional<int> slot = Strings::ParseInt(label))
            (screen.*handler)(*slot);
    });
}

// Gives the button the common tap sound and hands the same button back, so that it can wrap a Find
// within an assignment. A null button passes through as null.
Ref<ButtonController> TapSound(Ref<ButtonController> button)
{
    if (button)
        button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    return button;
}

} // namespace

// The root is asked for again at each use and not kept in a member. Callbacks that may run after a
// window closes check the result, since the root may be gone by then.
Ref<MenuPartyCtrl> MenuPartyTop::Root()
{
    return MenuPartyCtrl::Instance();
}

// The one place where _step changes, so that input follows it: the raycasts of this screen and the
// root's status bar are both open in SelectList and closed in the other steps. Setting the current
// step again does nothing, so input that was switched by other means is not restored by it.
void MenuPartyTop::SetStep(EStep next)
{
    if (_step == next)
        return;
    _step = next;
    const bool isEnabled = next == EStep::SelectList;
    SetRaycastEnable(isEnabled, false, true);
    if (const Ref<MenuPartyCtrl> root = Root())
        root->PartyMenuStatusBar().SetInputEnable(isEnabled);
}

// The settings of the root must be in place before this screen is created, because
// SetUpModeButtons reads the mode here. FindParts has to come before it, as it fills the button
// members that SetUpModeButtons uses.
void MenuPartyTop::OnCreate()
{
    MenuScene::OnCreate();
    if (const Ref<MenuSceneCtrl> menu = MenuSceneCtrl::Instance()) {
        menu->statusBarModeChange(StatusType::Formation);
        menu->SetStatusBarType({.activStatusBar = false, .buttonType = ERightButtonType::Home, .activUserName = false});
        menu->SetCallbackPushLeftButton([] { MenuSceneCtrl::Instance()->BackMenu(); });
    }
    FindParts();
    SetUpModeButtons();
    BindRows();
}

// Looks the parts up by their path in the scene, so renaming an object there breaks the lookup
// here. The auto and bonus buttons get no callback yet, because theirs are set in SetUpModeButtons
// together with the mode.
void MenuPartyTop::FindParts()
{
    top_Animator = Find<Animator>(MainPath);
    topBtn_Animator = Find<Animator>(ButtonSetPath);
    const Ref<GameObject> buttons = Find(ButtonSetPath);
    changeView_Button = TapSound(buttons->Find<ButtonController>("BUTTON_switch"));
    changeViewButton_Text = changeView_Button->Find<TextController>("gfx/Text00");
    changeView_Button->SetPushCallback(Bind(this, &MenuPartyTop::OnChangeView));
    formationMode_Button = TapSound(buttons->Find<ButtonController>("BUTTON_Tairetsu"));
    formationModeButton_Text = formationMode_Button->Find<TextController>("gfx/Text00");
    formationMode_Button->SetPushCallback(Bind(this, &MenuPartyTop::OnFormationMode));
    decide_Button = TapSound(buttons->Find<ButtonController>("BUTTON_decision/BUTTON_DECIDE"));
    decideButtonMain_Text = decide_Button->Find<TextController>("gfx/Text00");
    decideButtonSub_Text = decide_Button->Find<TextController>("gfx/Text00_Sub");
    decide_Button->SetPushCallback(Bind(this, &MenuPartyTop::OnDecide));
    decide_Button->GetGameObject()->GetOrAddComponent<AdventureButtonReceiver>()->LabelID =
        TutorialLabel::BTN_RCV_PT_SETTING_DECIDE;
    auto_Button = TapSound(buttons->Find<ButtonController>("BUTTON_Auto"));
    bonus_Button = buttons->Find<ButtonController>("BUTTON_Bonus");
    bonus_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    copy_Button = TapSound(Find(MainPath)->Find<ButtonController>("Data/Button_Copy"));
    // The tap sets a step and does not open the window itself. SetStep closes input at once, and
    // OnUpdate starts the flow.
    copy_Button->SetPushCallback(Bind(this, [](MenuPartyTop& top) { top.SetStep(EStep::CopyWindow_Ready); }));
    title_Image = Find<ImageAssetController>("anchor_main/Asset_SceneTitle/Image_SceneTitle");
}

// Decides by mode which of the two optional buttons are shown: the bonus button in Event,
// MultiRaid and PvE, the auto button in all modes but NewPvE. This runs once at creation, so a
// later change of mode would not reach the buttons.
void MenuPartyTop::SetUpModeButtons()
{
    const EMenuPartyMode mode = Root()->PatryMenuSettings().mode;
    const bool hasBonus =
        mode == EMenuPartyMode::Event || mode == EMenuPartyMode::MultiRaid || mode == EMenuPartyMode::PvE;
    bonus_Button->GetGameObject()->SetActive(hasBonus);
    auto_Button->GetGameObject()->SetActive(mode != EMenuPartyMode::NewPvE);
    // The first league's bonus is the root's character bonus window.
    if (mode == EMenuPartyMode::PvE)
        bonus_Button->SetPushCallback(Bind(this, [](MenuPartyTop& top) {
            top.Root()->ovraBonusWindowOpen(top.Root()->PatryMenuSettings().effectOvra);
        }));
    else if (hasBonus)
        bonus_Button->SetPushCallback(
            Bind(this, [](MenuPartyTop& top) { top.SetStep(EStep::BoostEffectWindow_Ready); }));
    auto_Button->SetPushCallback(Bind(this, &MenuPartyTop::OnAuto));
}

// Connects the rows, the swap buttons, the support area and the formation button. A free slot
// shares its handler with the unit icon, so tapping an empty slot opens the same unit selection as
// tapping a filled one.
void MenuPartyTop::BindRows()
{
    partyItem = Find(MainPath)->Find("Data")->GetOrAddComponent<UIMenuPartyTopData>();
    for (int slot = 0; slot < GameDefine::PARTY_USER_UNIT_MAX; ++slot) {
        UIMenuPartyTopUnitData& row = partyItem->UnitRow(slot);
        row.SetHandlers({.leader = BySlot(this, &MenuPartyTop::OnLeader),
                         .icon = BySlot(this, &MenuPartyTop::OnUnitIcon),
                         .iconHold = BySlot(this, &MenuPartyTop::OnUnitHold),
                         .freeSlot = BySlot(this, &MenuPartyTop::OnUnitIcon),
                         .equip = BySlot(this, &MenuPartyTop::OnEquip),
                         .base = BySlot(this, &MenuPartyTop::OnRowBase)});
        // The tutorial names its slots from 1 with two digits, while the rows count from 0: slot 0
        // gets "01" and slot 4 would get "05".
        row.GetGameObject()->Find("Asset_freeSlot/Button")->GetOrAddComponent<AdventureButtonReceiver>()->LabelID =
            Substitute(TutorialLabel::BTN_RCV_PT_SETTING_BU, fmt::format("{:02}", slot + 1));
    }
    // A swap button sits between two neighbouring rows, so there is one fewer than there are rows.
    // Its label is the upper index of the pair: button 1 swaps rows 1 and 2, and the last button
    // reaches the last row without going past it.
    for (int index = 0; index < GameDefine::PARTY_USER_UNIT_MAX - 1; ++index) {
        const Ref<ButtonController> swap = partyItem->ExchangeButton(index);
        swap->SetLabel(std::to_string(index));
        swap->SetPushCallback(BySlot(this, &MenuPartyTop::OnExchange));
    }
    partyItem->setSupportLongTap(Bind(this, [](MenuPartyTop& top, const std::string& label) {
        if (const std::optional<int> slot = Strings::ParseInt(label))
            top.OnSupportHold(*slot);
    }));
    partyItem->SupportArea()->SetPushCallback(
        [](auto&&...) { MenuPartyCtrl::Instance()->RequestChangeHierarchy(EPartyMenuHierarchy::Support); });
    partyItem->Formation().ChangeButton()->SetPushCallback(
        [](auto&&...) { MenuPartyCtrl::Instance()->RequestChangeHierarchy(EPartyMenuHierarchy::FormationSelect); });
}

Task MenuPartyTop::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    ShowDecideLabels();
}

void MenuPartyTop::ShowDecideLabels()
{
    const DecideLabels labels = LabelsFor(Root()->PatryMenuSettings().mode);
    title_Image->SetImage(static_cast<int>(labels.title));
    decideButtonMain_Text->SetText(MenuText(labels.main));
    decideButtonSub_Text->SetText(labels.isSubLiteral ? std::string(labels.sub) : MenuText(labels.sub));
}

// The counterpart of the switch to StatusType::Formation in OnCreate: without it the status bar
// would stay in the formation mode for the next menu.
Task MenuPartyTop::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    if (const Ref<MenuSceneCtrl> menu = MenuSceneCtrl::Instance())
        menu->statusBarModeChange(StatusType::normal);
}

// Prepares the screen for each opening. SelectList comes last, so that no tap gets through before
// the callbacks are set and the rows are filled.
Task MenuPartyTop::OnPreOpen()
{
    co_await MenuScene::OnPreOpen();
    const Ref<MenuPartyCtrl> root = Root();
    // The bar belongs to the root and not to this screen, so its callbacks are set at each opening
    // and not once in OnCreate.
    PartyStatusBar& bar = root->PartyMenuStatusBar();
    bar.SetBackButtonCallback(Bind(this, &MenuPartyTop::OnBack));
    bar.SetPartyChangeButtonLeftCallback(Bind(this, &MenuPartyTop::OnPresetStep, -1));
    bar.SetPartyChangeButtonRightCallback(Bind(this, &MenuPartyTop::OnPresetStep, 1));
    bar.SetPartyListButtonCallback(
        Bind(this, [](MenuPartyTop& top) { top.SetStep(EStep::SelectPartyListWindow_Ready); }));

    _refreshParty();
    _refreshViewType();
    if (root->IsDefenseDeck()) {
        copy_Button->GetGameObject()->SetActive(false);
        bar.UpDataStatusBarUI(EMenuPartyMode::PvE_Defense);
    }

    // The voice plays once per root, which keeps the flag. An opening that triggers the tutorial
    // skips it without setting the flag, so the voice can still play at a later opening.
    const bool isTutorial = TutorialManager::Instance()->CheckTrigger(SceneTrigger::PARTY_SETTING);
    if (!isTutorial && !root->HasPlayedVoice()) {
        root->SetPlayedVoice();
        const bool isRaid = root->PatryMenuSettings().mode == EMenuPartyMode::MultiRaid;
        ctrl->LoadAndPlayMenuVoice(isRaid ? MenuVoice::MultiRaidMember : MenuVoice::Member);
    }
    SetStep(EStep::SelectList);
}

Task MenuPartyTop::OnPostClose()
{
    co_await MenuScene::OnPostClose();
    // Closes input and also makes the next opening work: if _step were still SelectList, the
    // SetStep at the end of OnPreOpen would return early.
    SetStep(EStep::None);
}

// On the way in the title comes first and the panels follow when it is done. On the way out the
// panels' animation is the one that is awaited.
Task MenuPartyTop::OpenAnimation()
{
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopIn(top_Animator, topBtn_Animator);
}

Task MenuPartyTop::CloseAnimation()
{
    MenuTitleAnimation::outAnim(top_GO);
    co_await Entrance::PlayTopOut(top_Animator, topBtn_Animator);
}

// Counts down the swap lock, then acts on a Ready step. Each flow first moves from Ready to its
// Main step, which has no case here. Were that left out, the flow would be started again in every
// frame.
void MenuPartyTop::OnUpdate()
{
    // TakeSwapLock sets nowMoveIcon and a count of 0. The lock falls in the frame in which the
    // count reaches SWAP_LOCK_FRAMES, and the next swap is accepted from then on.
    if (nowMoveIcon && ++count >= SWAP_LOCK_FRAMES) {
        count = 0;
        nowMoveIcon = false;
    }
    const Ref<MenuPartyCtrl> root = Root();
    switch (_step) {
    case EStep::BoostEffectWindow_Ready:
        Start(_procBoostEffectWindow());
        break;
    case EStep::SelectPartyListWindow_Ready:
        Start(_procSelectPartyWindow());
        break;
    case EStep::CopyWindow_Ready:
        Start(_procCopyWindow());
        break;
    case EStep::ReturnTitle_Ready:
        SetStep(EStep::ReturnTitle_Main);
        root->RequestReturnTitle();
        break;
    case EStep::ReturnHome_Ready:
        SetStep(EStep::ReturnHome_Main);
        root->RequestReturnHome();
        break;
    case EStep::ReturnRaidMenu_Ready:
        SetStep(EStep::ReturnRaidMenu_Main);
        root->RequestReturnRaidMenu();
        break;
    default:
        break;
    }
}

// --- What is shown ---

MenuPartyTop::EViewType MenuPartyTop::PartyViewType() const
{
    return partyItem->ViewType();
}

// For reading and drawing. Handlers that change the party take SettingTargetPartyData_Actual
// instead, then refresh so that the rows show the change.
std::shared_ptr<UserPartyData> MenuPartyTop::ShownParty() const
{
    return Root()->SettingTargetPartyData_Clone();
}

// Draws the whole preset, with friend, bonus and boost data. It leaves the view type alone, so
// callers follow it with _refreshViewType.
void MenuPartyTop::_refreshParty()
{
    const Ref<MenuPartyCtrl> root = Root();
    partyItem->SetData(ShownParty(), root->FriendData(), root->PatryMenuSettings().ovraBonusData,
                       root->BoostEffectMasterList(), root->BoostID());
}

// The smaller refresh for changes that touch the units alone, such as a new leader or a swap. The
// view type is applied again after the rows got their data.
void MenuPartyTop::_refreshRows()
{
    const Ref<MenuPartyCtrl> root = Root();
    partyItem->SetUnitDataAll(ShownParty(), root->BoostEffectMasterList(), root->PatryMenuSettings().ovraBonusData);
    _refreshViewType();
}

void MenuPartyTop::_refreshSupports()
{
    partyItem->SetSupportData(ShownParty(), Root()->BoostID());
}

// Brings the rows and both mode buttons in line with the root's view type and isFormationMode. The
// view type lives in the root, while the formation mode belongs to this screen.
void MenuPartyTop::_refreshViewType()
{
    const EViewType type = Root()->PartyTopViewType();
    partyItem->SetViewType(type, isFormationMode, Root()->PatryMenuSettings().mode, Root()->BoostEffectMasterList());
    // The button names the view that a tap leads to, not the current one. After the last view,
    // type + 1 equals Num and the name wraps to entry 0.
    const int next = static_cast<int>(type) + 1;
    changeViewButton_Text->SetText(
        MenuText(UIMenuPartyTopData::VIEW_NAME_ID_LIST[next >= static_cast<int>(EViewType::Num) ? 0 : next]));
    // This label also names what a tap will do: in formation mode it offers to switch the mode
    // off. The view button is disabled meanwhile, in line with the check in OnChangeView.
    formationModeButton_Text->SetText(MenuText(isFormationMode ? PARTY_TOP_VIEW_MODE_FORMATION_OFF_TEXT_ID
                                                               : PARTY_TOP_VIEW_MODE_FORMATION_ON_TEXT_ID));
    formationMode_Button->SetSelect(isFormationMode);
    changeView_Button->SetEnable(!isFormationMode);
}

// --- Taps ---

void MenuPartyTop::OnChangeView()
{
    if (isFormationMode)
        return;
    Root()->NextPartyTopViewType();
    _refreshViewType();
}

void MenuPartyTop::OnFormationMode()
{
    isFormationMode = !isFormationMode;
    _refreshViewType();
}

// An empty slot cannot become leader: the tap is ignored and the former leader stays.
void MenuPartyTop::OnLeader(int slot)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    if (!party || UserPartyUnitData::IsNullOrEmpty(party->GetUnitData(slot)))
        return;
    party->ChangeLeader(slot);
    _refreshRows();
}

void MenuPartyTop::OnUnitIcon(int slot)
{
    Root()->RequestChangeHierarchy_MainUnitSelect(slot);
}

void MenuPartyTop::OnUnitHold(int slot)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    const auto unit = party ? party->GetUnitData(slot) : nullptr;
    if (!UserPartyUnitData::IsNullOrEmpty(unit))
        GameManager::CreateDetailsUnitWindow({.data = unit->readUserUnitCardData});
}

// Opens the unit's battle settings from the Param and Equip views alone. In other views and in
// formation mode the tap has no effect.
void MenuPartyTop::OnEquip(int slot)
{
    const EViewType type = Root()->PartyTopViewType();
    if (!isFormationMode && (type == EViewType::Param || type == EViewType::Equip))
        Root()->RequestChangeHierarchy_BattleUnit(slot);
}

// Asks for permission to move units and takes the lock in the same call. It fails outside
// formation mode and while an earlier swap still holds the lock, so quick taps cannot stack swaps.
// OnUpdate releases it.
bool MenuPartyTop::TakeSwapLock()
{
    if (!isFormationMode || nowMoveIcon)
        return false;
    nowMoveIcon = true;
    count = 0;
    return true;
}

void MenuPartyTop::OnRowBase(int slot)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    // The party is checked before the lock is taken. The other way round, a missing party would
    // block swaps for SWAP_LOCK_FRAMES frames with nothing moved.
    if (!party || !TakeSwapLock())
        return;
    party->ChangeLine_Safe(slot);
    _refreshRows();
}

void MenuPartyTop::OnExchange(int first)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    if (!party || !TakeSwapLock())
        return;
    party->ExchangeUnitData(first, first + 1);
    _refreshRows();
}

void MenuPartyTop::OnSupportHold(int slot)
{
    const auto party = Root()->SettingTargetPartyData_Actual();
    const auto support = party ? party->GetSupportData(slot) : nullptr;
    if (support && support->readUserSupportCardData)
        GameManager::CreateDetailsSupportWindow({.data = support->readUserSupportCardData, .useStrengtheBtn = false});
}

// Asks for the conditions and changes nothing itself: the party is filled in OnAutoConditions when
// the window answers. In Tower mode a note is shown first.
void MenuPartyTop::OnAuto()
{
    const SMenuPartySettings& settings = Root()->PatryMenuSettings();
    // System windows run one at a time, so the dialog follows the note.
    if (settings.mode == EMenuPartyMode::Tower)
        GameManager::CreateDecideWindow({.text = MenuText("PARTY_AUTO_ORGANIZATION_TOWER_MESSAGE")});

    SysCmnSortAutoPartyWindow::Settings conditions;
    conditions.Clear();
    conditions.Rarity();
    conditions.SetAttackType();
    conditions.EUnitSpecialType();
    conditions.SupportConditionalBranch();
    conditions.endCallback = Bind(this, &MenuPartyTop::OnAutoConditions);
    GameManager::CreateCmnAutoPartyWindow(std::move(conditions));
}

void MenuPartyTop::OnAutoConditions(bool isCancelled, std::array<int, 3> words)
{
    const Ref<MenuPartyCtrl> root = Root();
    // The answer arrives after this call chain has ended, so the root is checked again. On a
    // cancel the party stays as it is and no refresh is needed.
    if (isCancelled || !root)
        return;
    MenuPartyAutoOrganization::SetParty_Auto(root->SettingTargetPartyData_Actual(), words, root->PatryMenuSettings());
    _refreshParty();
    _refreshViewType();
}

// Sends the party off in the way of the mode. Default goes back to the menu with true, where
// OnBack passes false, and it skips the sortie check, so an incomplete preset can be kept there.
void MenuPartyTop::OnDecide()
{
    const Ref<MenuPartyCtrl> root = Root();
    const EMenuPartyMode mode = root->PatryMenuSettings().mode;
    const auto party = root->SettingTargetPartyData_Clone();
    if (mode != EMenuPartyMode::Default && !IsSortieReady(party))
        return;
    switch (mode) {
    case EMenuPartyMode::Default:
        root->RequestBackMenu(true);
        break;
    case EMenuPartyMode::Quest:
    case EMenuPartyMode::Event:
        root->RequestStartQuest();
        break;
    case EMenuPartyMode::NestInv:
        root->RequestStartNestInv();
        break;
    case EMenuPartyMode::PvE:
        StartPvE();
        break;
    case EMenuPartyMode::Tower:
        // The party can be dereferenced here because IsSortieReady has already refused a null one
        // for all modes but Default.
        if (IsTowerPartyReady(*party, root->PatryMenuSettings()))
            root->RequestStartTower();
        break;
    case EMenuPartyMode::MultiRaid:
        StartRaid();
        break;
    case EMenuPartyMode::PvE_Defense:
        root->RequestStartDefenseDeck();
        break;
    case EMenuPartyMode::NewPvE:
        root->RequestStartNewPvE();
        break;
    }
}

// A sortie needs all eight supports and someone to fight: a preset may be saved without units, but sent off so it
// would leave the battle to whichever party the server last kept. Says what is lacking when it is not ready.
bool MenuPartyTop::IsSortieReady(const std::shared_ptr<UserPartyData>& party)
{
    const bool hasUnits = party && party->UnitDataNum() > 0;
    if (hasUnits && party->CheckSupportParty())
        return true;
    GameManager::CreateDecideWindow({.title = MenuText(hasUnits ? "LACK_OF_SUPPORT_MEMBERS" : "LACK_OF_PARTY_UNITS"),
                                     .text = MenuText("LACK_OF_SUPPORT_MEMBERS_EVENT")});
    return false;
}

// A league battle needs its season and term running; an ended bonus period lets the player fight anyway or go back.
void MenuPartyTop::StartPvE()
{
    if (!checkPveCanNext())
        return;
    // The callback may run much later, when the player answers the dialog, so both the screen and
    // the root are checked again. False takes the player back to the match menu.
    checkOvraBonus(true, [self = Ref<MenuPartyTop>(this)](bool isStart) {
        const Ref<MenuPartyCtrl> root = self ? self->Root() : nullptr;
        if (!root)
            return;
        if (isStart)
            root->RequestStartPvE();
        else if (const Ref<MenuSceneCtrl> menus = MenuSceneCtrl::Instance())
            menus->RequestChangeMenu(MenuDefine::EMenuType::PvEMatchMenu, false);
    });
}

namespace {

// The end itself no longer counts as running: with an end at 12:00:00, one second before gives 1
// and is true, while 12:00:00 gives 0 and is false.
bool IsRunning(DateTime end)
{
    return (end - GameManager::GetUserData().LocalNowTime()).TotalSeconds() > 0;
}

} // namespace

// The season is judged before the term. If it has ended, or there is no league data, the season
// dialog appears even when the term is over too. The term dialog is left for a running season
// whose term has ended, is missing or has a count of 0.
bool MenuPartyTop::checkPveCanNext()
{
    const auto& league = Root()->PatryMenuSettings().pvEEventData;
    const auto term = league ? league->OpenTermData() : nullptr;
    const bool isTermRunning = term && term->NowTermCount() != 0 && IsRunning(term->EndDate());
    if (league && IsRunning(league->EndDate())) {
        if (isTermRunning)
            return true;
        Start(PvEMenuDialogs::dialogTurm([] {}));
        return false;
    }
    Start(PvEMenuDialogs::dialogSeason([] {}));
    return false;
}

// Calls back with true at once while the bonus period runs. Otherwise the callback moves into a
// dialog, which answers later. Missing bonus info and an end date that cannot be parsed are
// treated like an ended period.
void MenuPartyTop::checkOvraBonus(bool select, std::function<void(bool)> callback)
{
    const auto& bonus = Root()->PatryMenuSettings().ovraBonusInfo;
    const std::optional<DateTime> end = bonus ? DateTime::Parse(bonus->end_date) : std::nullopt;
    if (end && IsRunning(*end)) {
        callback(true);
        return;
    }
    Start(select ? PvEMenuDialogs::dialogOvraBonusSelect(std::move(callback))
                 : PvEMenuDialogs::dialogOvraBonus(std::move(callback)));
}

// The raid's own preparation (stamina rates, shortage, confirmation) comes first; its failures lead where they say.
void MenuPartyTop::StartRaid()
{
    const auto& settings = Root()->PatryMenuSettings();
    MenuMultiRaidMain::MultiRaidQuestStartFlow(
        settings.multiRaidData, settings.multiRaidSelDivisionId, false,
        Bind(this,
             [](MenuPartyTop& top, int stamina, const ContactResult& result) { top.OnRaidPrepared(stamina, result); }));
}

// A stamina of 0 or more means that the preparation went through, and 0 is a valid value. A
// negative one without an error leaves the player on this screen with nothing changed.
void MenuPartyTop::OnRaidPrepared(int stamina, const ContactResult& result)
{
    if (stamina >= 0) {
        Root()->RequestStartRaid();
        return;
    }
    if (!result.IsError())
        return;
    // The return is requested through a Ready step: SetStep closes input now, and OnUpdate sends
    // the request to the root. Other error actions leave the step, and so the screen, as it is.
    switch (result.errorAction) {
    case GameDefine::VQXErrorAction::ReturnRaidMenu:
        SetStep(EStep::ReturnRaidMenu_Ready);
        break;
    case GameDefine::VQXErrorAction::ReturnHome:
        SetStep(EStep::ReturnHome_Ready);
        break;
    case GameDefine::VQXErrorAction::ReturnTitle:
        SetStep(EStep::ReturnTitle_Ready);
        break;
    default:
        break;
    }
}

// Starts the use count animation on all rows and switches the icons to the count after the run. It
// does not wait: IsPlayTowerUseEff tells when the last row has finished.
void MenuPartyTop::StartTowerUseEff()
{
    for (int slot = 0; slot < GameDefine::PARTY_USER_UNIT_MAX; ++slot) {
        UIMenuPartyTopUnitData& row = partyItem->UnitRow(slot);
        row.StartUseCountAnim();
        if (const Ref<UIUnitIcon2> icon = row.UnitIcon())
            icon->SetUseCountAfter();
    }
}

// One row that is still playing is enough for true, so a caller that polls this waits for the
// slowest row.
bool MenuPartyTop::IsPlayTowerUseEff()
{
    for (int slot = 0; slot < GameDefine::PARTY_USER_UNIT_MAX; ++slot) {
        if (partyItem->UnitRow(slot).IsPlayUseCountAnim())
            return true;
    }
    return false;
}

// Every unit must still have the uses that a run of the floor takes; a party that cannot go up is refused with a note.
bool MenuPartyTop::IsTowerPartyReady(const UserPartyData& party, const SMenuPartySettings& settings)
{
    const auto& tower = settings.towerEventData;
    const auto floor = tower ? tower->GetFloorDataForMasterID(settings.towerFloorMasterID) : nullptr;
    Log::Info("party: tower check of preset {0} on floor {1}", party.UserOrganizationPresetID(),
              settings.towerFloorMasterID);
    if (!floor)
        return false;
    // A negative count is taken as 0. With 2 uses needed, a unit with 2 left passes and one with 1
    // left refuses the whole party. The first such unit ends the check, so one note appears
    // however many units are short.
    const int needed = std::max(floor->UseUnitCount(), 0);
    for (const auto& slot : party.GetUnitDatas()) {
        if (UserPartyUnitData::IsNullOrEmpty(slot) || !slot->readUserUnitCardData)
            continue;
        if (tower->GetUnitUseCountLeft(slot->readUserUnitCardData->MasterCardID()) < needed) {
            GameManager::CreateDecideWindow({.title = MenuText("TOWER_DLG_USE_PARTY_CHECK_TITLE"),
                                             .text = MenuText("TOWER_DLG_USE_PARTY_CHECK_STR")});
            return false;
        }
    }
    return true;
}

void MenuPartyTop::OnBack()
{
    const Ref<MenuPartyCtrl> root = Root();
    // Without unsaved changes the menu is left at once. Otherwise the player is asked, and the
    // right button alone leaves; another answer keeps the screen and the edits.
    if (root->CompareWithSaveSack()) {
        root->RequestBackMenu(false);
        return;
    }
    GameManager::CreateSelectWindow({.text = MenuText(PARTY_TOP_NOT_SAVE_RETURN_QUESTION_TEXT_ID),
                                     .endCallback = [](SysCmnSelectDialogWindow::Result result) {
                                         if (result.pushButton == PUSH_BUTTON::RIGHT && MenuPartyCtrl::Instance())
                                             MenuPartyCtrl::Instance()->RequestBackMenu(false);
                                     }});
}

// Loads a window of the top once, and keeps it. Without it the menu returns to the title.
template <class Window>
Task MenuPartyTop::LoadWindow(std::string scene, std::string canvas)
{
    if (ChildMenu<Window>())
        co_return;
    co_await LoadChildMenu<Window>({.assetName = std::move(scene),
                                    .addComponentObjectName = std::move(canvas),
                                    .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                    .isLoadedNonActive = true});
    // The calling flow finds no window and returns without setting SelectList. This step therefore
    // has to stand, so that OnUpdate can request the return to the title.
    if (!ChildMenu<Window>())
        SetStep(EStep::ReturnTitle_Ready);
}

// Lets the player pick a preset from the list. The window's callback just notes the choice, and
// the switch follows once the window is closed, so its animation does not run behind an open
// window.
Task MenuPartyTop::_procSelectPartyWindow()
{
    SetStep(EStep::SelectPartyListWindow_Main);
    co_await LoadWindow<MenuPartySelectPartyWindow>("Formation_PartySelect_Window", "Canvas_PartySelect_Window");
    const Ref<MenuPartySelectPartyWindow> window = ChildMenu<MenuPartySelectPartyWindow>();
    if (!window)
        co_return;

    const std::shared_ptr<UserPartySack> working = Root()->NowPartySack();
    const Outcome<int> chosen;
    window->Open({.partySack = working,
                  .nowSelectPartyID = working->GetSelectedPresetID(),
                  .endCallback = [working, chosen](MenuPartySelectPartyWindow::Result result) {
                      if (!result.isCancel)
                          chosen.Set(working->GetIndex_ByPresetID(result.selectPartyID));
                  }});
    // The window is tested again in each frame, so the wait also ends when the window is destroyed
    // before it was closed.
    while (window && window->IsOpen())
        co_await NextFrame();
    // The fallback of -1 stands for a cancel or a window that went away without an answer, and the
    // shown preset then stays. Index 0 is a real choice, hence the comparison with >=.
    if (const int index = chosen.ValueOr(-1); index >= 0)
        co_await ChangePreset(index);
    SetStep(EStep::SelectList);
}

// The party's event boosts, in a window loaded on the first look and kept.
Task MenuPartyTop::_procBoostEffectWindow()
{
    SetStep(EStep::BoostEffectWindow_Main);
    const Ref<MenuPartyCtrl> root = Root();
    co_await LoadWindow<MenuPartyEventBoostWindow>(BonusSceneName, "Canvas_Floating_EventBonus");
    const Ref<MenuPartyEventBoostWindow> window = ChildMenu<MenuPartyEventBoostWindow>();
    if (!window)
        co_return;
    const std::shared_ptr<UserPartySack> working = root->NowPartySack();
    // The window gets the selected preset of the working sack, so unsaved edits count in the
    // boosts that it shows.
    window->Open({.partyData = working ? working->GetSelectedData(true, false) : nullptr,
                  .friendData = root->FriendData(),
                  .effectDatas = root->BoostEffectMasterList()});
    co_await WaitWhile([window] { return window && window->IsOpen(); });
    SetStep(EStep::SelectList);
}

// Copies the selected preset into another one. The copying happens in the window's callback, and
// the note about it appears after the window has closed.
Task MenuPartyTop::_procCopyWindow()
{
    SetStep(EStep::CopyWindow_Main);
    co_await LoadWindow<MenuPartyCopyWindow>(CopySceneName, "Canvas_Copy_Window");
    const Ref<MenuPartyCopyWindow> copyWindow = ChildMenu<MenuPartyCopyWindow>();
    if (!copyWindow)
        co_return;

    const std::shared_ptr<UserPartySack> working = Root()->NowPartySack();
    const Outcome<MenuPartyCopyWindow::Result> answer;
    copyWindow->Open({.partySack = working,
                      .nowCopySourcePartyID = working->GetSelectedPresetID(),
                      .endCallback = [working, answer](MenuPartyCopyWindow::Result result) {
                          answer.Set(result);
                          CopySelectedInto(*working, result);
                      }});
    // Leaving the screen with the window up unloads the window first.
    while (copyWindow && copyWindow->IsOpen())
        co_await NextFrame();

    // A window that vanished without calling back counts as cancelled, so no note claims a copy
    // that was not made.
    const MenuPartyCopyWindow::Result result = answer.ValueOr({.isCancel = true});
    if (!result.isCancel) {
        // Players count presets from 1: copying index 0 to index 3 is reported as 1 and 4.
        const int source = working->GetSelectedIndex() + 1;
        const int target = working->GetIndex_ByPresetID(result.selectCopyTargetPartyID) + 1;
        co_await GameManager::CreateDecideWindow(
            {.title = GameManager::GetResidentText("CMN_WINDOW_DECIDE_TITLE"),
             .text = Format(MenuText("PARTY_COPY_EXECUTE_DECIDE_TEXT"), source, target)});
    }
    SetStep(EStep::SelectList);
}

// The target keeps its own preset id and selection.
void MenuPartyTop::CopySelectedInto(UserPartySack& working, const MenuPartyCopyWindow::Result& result)
{
    if (result.isCancel)
        return;
    const auto source = working.GetSelectedData();
    const auto target = working.GetPartyData_ByPresetID(result.selectCopyTargetPartyID);
    if (source && target)
        target->Copy(*source, false);
}

void MenuPartyTop::OnPresetStep(int delta)
{
    const int now = Root()->SettingTargetPartyIndex();
    // PresetCount is added before the modulo because the remainder of a negative number is
    // negative in C++. From index 0 a step of -1 gives PresetCount - 1, the last preset, and a
    // step of 1 from there gives 0.
    Start(ChangePreset((now + delta + PresetCount) % PresetCount));
}

Task MenuPartyTop::ChangePreset(int index)
{
    // The arrows on the status bar leave _step at SelectList, so SetStep does not close input for
    // them. Switching the event system off keeps a second tap from starting another change during
    // the animations.
    GameManager::SetEnableEventSystem(false);
    // Runs at every exit of the coroutine, also when its frame is destroyed during a wait.
    // Otherwise the event system would stay off and taps would be dead.
    const ScopeExit restore([] { GameManager::SetEnableEventSystem(true); });
    co_await TriggerAndWait(top_Animator, TOP_ANIM_HASH[1]);
    // The index changes between the two animations, after the first has ended, and the rows are
    // filled before the second starts. Refreshing before the index is set would draw the old
    // preset again.
    Root()->SetSettingTargetPartyIndex(index);
    _refreshParty();
    _refreshViewType();
    co_await TriggerAndWait(top_Animator, TOP_ANIM_HASH[0]);
}

} // namespace VQX::Menu
