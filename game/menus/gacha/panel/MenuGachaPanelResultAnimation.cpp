/*
 * Plays the show after a panel-gacha draw as a chain of coroutines driven by one step value.
 * StartAnimation fills the board and sets the first Ready step; OnUpdate starts the task of a
 * Ready step, and that task first moves on to its Main step and at its end sets the next Ready
 * step. The order is opening, roulette, dialogs and then Finish, which returns to Idle. A tap
 * doesn't change the step: OnTrap sets a request flag that the running task reads.
 */
#include "game/menus/gacha/panel/MenuGachaPanelResultAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/records/gacha/UserGachaPanelData.h"
#include "game/menus/gacha/panel/PanelSlots.h"
#include "game/menus/gacha/panel/UIGachaPanelItemComplex.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnDecideDialogWindow.h"
#include "game/ui/menu/dialogs/rewards/SysCmnGetPresentSingleWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuGachaPanelResultAnimation, "VQX.Menu.MenuGachaPanelResultAnimation");

namespace {

// One name serves both as the trigger that starts the opening and as the state that OpenTask waits
// for, so the two must stay equal in the animator.
constexpr const char* OpenState = "Gacha_Anim_Panel_In";
constexpr const char* OpenCue = "SE_PANEL_0000";
constexpr const char* TickCue = "SE_PANEL_0001";
constexpr const char* DecideCue = "SE_PANEL_0002";
constexpr const char* PrizeCue = "SE_PANEL_0003";
// No slot has this index, so _refreshItemFlash(NoSlot) turns every flash off.
constexpr int NoSlot = -1;

// The texts are those of the menu root; without one they stay empty.
std::string RootText(const Ref<MenuSceneCtrl>& root, std::string_view id)
{
    return root ? MenuText(id) : std::string();
}

} // namespace

void MenuGachaPanelResultAnimation::OnCreate()
{
    MenuScene::OnCreate();
    FindParts();
}

void MenuGachaPanelResultAnimation::FindParts()
{
    top_Animator = Find<Animator>("anchor_main/anim_main");
    const Ref<GameObject> main = top_Animator->GetGameObject();
    trap_Button = main->Find<ButtonController>("Button_Skip");
    // The button's texts lie on its picture, where the scene's button puts what it holds.
    skipText_GO = trap_Button->Find("gfx/Text_Skip");
    nextText_GO = trap_Button->Find("gfx/Text_Next");
    trap_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    trap_Button->SetPushCallback(Bind(
        this, [](MenuGachaPanelResultAnimation& board, const std::string&, const std::string&) { board.OnTrap(); }));
    const Ref<GameObject> sheet = main->Find("Asset_PanelBoard");
    sheetNum_Text = sheet->Find<TextController>("Text_Number");
    panelItemContent_Trans = sheet->Find("Viewport/Content");
    panelItemBase_GO = panelItemContent_Trans->Find("Asset_PanelChanceItem");
    panel_ItemList = PanelSlots::Build<UIGachaPanelItemComplex>(panelItemContent_Trans, panelItemBase_GO);
}

Task MenuGachaPanelResultAnimation::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK), SE_BANK, false, false);
    // Set only after the await, so OnDestroy releases nothing if the bank was never registered.
    isBankRegistered = true;
}

void MenuGachaPanelResultAnimation::OnDestroy()
{
    // The exchange clears the flag as it reads it, so the bank and its bundle are released at most
    // once.
    if (std::exchange(isBankRegistered, false)) {
        SoundManager::UnRegisterBank(SE_BANK);
        AssetBundleManager::UnloadAssetBundle(SoundDefine::CreateBundleName(SE_BANK));
    }
    MenuScene::OnDestroy();
}

// The board is shown first: one loaded hidden finds its parts as it is first shown.
void MenuGachaPanelResultAnimation::StartAnimation(Settings settings)
{
    SetMenuActive(true);
    // Start has no case in OnUpdate, so no task can begin from it; the first Ready step is set
    // last, once the board is filled.
    step = EStep::Start;
    PanelSlots::Fill(panel_ItemList, nullptr);
    nowSettings = std::move(settings);
    PanelSlots::Fill(panel_ItemList, nowSettings.panelData.get());
    sheetNum_Text->SetText(std::to_string(nowSettings.panelData ? nowSettings.panelData->SheetChangeNow() : 0));
    _refreshItemFlash(NoSlot);
    _refreshTrapButton(ETrapButtonType::None);
    step = EStep::OpenAnimation_Ready;
}

void MenuGachaPanelResultAnimation::OnUpdate()
{
    // Only Ready steps start a task. The Main steps fall to the default, so a task that runs over
    // many frames isn't started again on each of them.
    switch (step) {
    case EStep::OpenAnimation_Ready:
        Start(OpenTask());
        break;
    case EStep::SelectAnimation_Ready:
        Start(SelectTask());
        break;
    case EStep::OpenDialog_Ready:
        Start(DialogTask());
        break;
    default:
        break;
    }
}

void MenuGachaPanelResultAnimation::PlaySE(const char* cue)
{
    SoundManager::PlaySound(SE_BANK, cue, SoundManager::CH_BGM);
}

Task MenuGachaPanelResultAnimation::OpenTask()
{
    step = EStep::OpenAnimation_Main;
    top_Animator->SetTrigger(OpenState);
    PlaySE(OpenCue);
    co_await WaitForAnimatorPlay(top_Animator, OpenState);
    step = EStep::SelectAnimation_Ready;
}

Task MenuGachaPanelResultAnimation::SelectTask()
{
    step = EStep::SelectAnimation_Main;
    isSkipSelectAnimationRequest = false;
    _refreshTrapButton(ETrapButtonType::Skip);
    tickCount = 0;
    tickTimer = TickSeconds;
    // Slot 0 is lit first even if its cell is already taken; from the first step on, NextOpenCell
    // picks open cells.
    highlight = 0;
    isBlinkOn = true;
    _refreshItemFlash(highlight);
    PlaySE(TickCue);
    while (StepRoulette())
        co_await NextFrame();
    step = EStep::OpenDialog_Ready;
}

// One frame of the roulette; false once it has run its steps or been skipped. At most one step a frame.
bool MenuGachaPanelResultAnimation::StepRoulette()
{
    const int openCells = nowSettings.panelData ? nowSettings.panelData->UnCompleteItemCount() : 0;
    // The length grows with the open cells: 4 of them give 6 * 4 = 24 steps of at least 0.03 s, so
    // about 0.7 s or more. With none open, or no sheet, the roulette ends on its first call.
    if (tickCount >= TicksPerOpenCell * openCells || isSkipSelectAnimationRequest)
        return false;
    tickTimer -= Time::UnscaledDelta();
    if (tickTimer > 0)
        return true;
    // The timer restarts from the full interval and drops the overshoot, so slow frames make the
    // roulette longer instead of making it jump. At 60 frames a second a step takes two frames.
    tickTimer = TickSeconds;
    ++tickCount;
    highlight = NextOpenCell(highlight);
    // With a single open cell the highlight has nowhere to go, so the cell blinks: lit with the
    // tick sound on one step, dark and silent on the next. Its six steps are three lit and three
    // dark, and the last one is dark.
    if (openCells >= 2) {
        PlaySE(TickCue);
        _refreshItemFlash(highlight);
    } else if (isBlinkOn) {
        _refreshItemFlash(highlight);
        PlaySE(TickCue);
        isBlinkOn = false;
    } else {
        _refreshItemFlash(NoSlot);
        isBlinkOn = true;
    }
    return true;
}

int MenuGachaPanelResultAnimation::NextOpenCell(int from) const
{
    const UserGachaPanelData* sheet = nowSettings.panelData.get();
    const int count = sheet ? sheet->ItemNum() : 0;
    if (count == 0 || sheet->UnCompleteItemCount() == 0)
        return from;
    // Walks the other slots in a ring and stops before it comes back to the start. With 9 cells
    // and from = 7 the order is 8, 0, 1 and on to 6; if none of these is open, 7 itself is
    // returned.
    for (int step = 1; step < count; ++step) {
        const int slot = (from + step) % count;
        const auto cell = sheet->GetItemData_ByPanelIndex(slot);
        if (cell && !cell->IsComplete())
            return slot;
    }
    return from;
}

void MenuGachaPanelResultAnimation::_refreshItemFlash(int index)
{
    // One pass lights the given slot and darkens the others, so callers needn't turn off the
    // previous one.
    for (int slot = 0; slot < static_cast<int>(panel_ItemList.size()); ++slot)
        panel_ItemList[slot]->SetActiveFlashImage(slot == index);
}

void MenuGachaPanelResultAnimation::_refreshTrapButton(ETrapButtonType type)
{
    trap_Button->SetActive(type != ETrapButtonType::None);
    skipText_GO->SetActive(type == ETrapButtonType::Skip);
    nextText_GO->SetActive(type == ETrapButtonType::Next);
}

void MenuGachaPanelResultAnimation::OnTrap()
{
    // The opening ignores taps. In these two steps a tap is only noted: StepRoulette checks the
    // first flag each frame, and DialogTask waits for the second.
    if (step == EStep::SelectAnimation_Main)
        isSkipSelectAnimationRequest = true;
    else if (step == EStep::OpenDialog_Main)
        isOpenDialogRequest = true;
}

Task MenuGachaPanelResultAnimation::DialogTask()
{
    step = EStep::OpenDialog_Main;
    // Cleared before the wait, so only a tap made during this step can end it.
    isOpenDialogRequest = false;
    PlaySE(DecideCue);
    // The won slot comes from the draw's result, not from where the roulette stopped, so the flash
    // may jump to it from another cell. Without a won cell it is -1: every flash goes off and the
    // range check below skips the win animation.
    const int won = nowSettings.getPanelItemData ? nowSettings.getPanelItemData->PanelIndex() : NoSlot;
    _refreshItemFlash(won);
    if (won >= 0 && won < static_cast<int>(panel_ItemList.size()))
        panel_ItemList[won]->SetDecideAnimActive(true);
    _refreshTrapButton(ETrapButtonType::Next);
    co_await WaitUntil([this] { return isOpenDialogRequest; });

    _refreshTrapButton(ETrapButtonType::None);
    if (nowSettings.getPanelItemData) {
        co_await GameManager::CreateCmnGetPresentSingleWindow(
            {.strTitle = RootText(ctrl, "GACHA_PANEL_GET_ITEM_TITLE"),
             .presentData = nowSettings.getPanelItemData->RewardData()->ActualPresentData(),
             .isBgHide = false,
             .openSeBankName = SE_BANK,
             .openSeQueName = PrizeCue});
    }
    // At most one notice follows the prize window, and the next-sheet one comes first if both
    // flags are set.
    if (nowSettings.isNextSheet)
        co_await GameManager::CreateDecideWindow({.title = RootText(ctrl, "GACHA_PANEL_AUTO_NEXT_SHEET_TITLE"),
                                                  .text = RootText(ctrl, "GACHA_PANEL_AUTO_NEXT_SHEET_MESSAGE")});
    else if (nowSettings.isAllComplete)
        co_await GameManager::CreateDecideWindow({.title = RootText(ctrl, "GACHA_PANEL_END_SHEET_TITLE"),
                                                  .text = RootText(ctrl, "GACHA_PANEL_END_SHEET_MESSAGE")});
    Finish();
}

void MenuGachaPanelResultAnimation::Finish()
{
    PanelSlots::Fill(panel_ItemList, nullptr);
    SetMenuActive(false);
    _refreshTrapButton(ETrapButtonType::None);
    nowSettings = {};
    isSkipSelectAnimationRequest = false;
    isOpenDialogRequest = false;
    // Idle is set last, when the board is hidden and the settings are released, because IsIdle
    // tells the waiting flow that the show is over.
    step = EStep::Idle;
}

} // namespace VQX::Menu
