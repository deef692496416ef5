/*
 * Drives the growth windows through their steps and implements the one that asks how to pay for
 * grids. `BeginOpen` and `EndWindow` only set a Ready step and switch the input; `OnUpdate` picks
 * that step up and starts the matching animation on the board. The result is stored before
 * `EndWindow`, and `NotifyEnd` delivers it from `OnUpdate`, ahead of the closing animation. The
 * two list helpers merge materials and check that enough of them is held.
 */
#include "game/menus/growth/MenuReinforceUnitWindow.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/define/Limits.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/tables/Item.h"
#include "game/menus/growth/MenuReinforceUnitCtrl.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuReinforceUnitGridReleaseWindow, "VQX.Menu.MenuReinforceUnitGridReleaseWindow");

namespace {

using ESECommonUI = SoundDefine::ESECommonUI;

} // namespace

Ref<ButtonController> MenuReinforceUnitWindow::FindButton(GameObject& top, std::string_view path, ESECommonUI sound,
                                                          ButtonController::PushCallback onPush)
{
    const Ref<ButtonController> button = top.Find<ButtonController>(path);
    button->SetPushCmnSEType(sound);
    button->SetPushCallback(std::move(onPush));
    return button;
}

// Holding exactly the need is no shortage: 5 of 5 keeps the default colour, 4 of 5 does not.
void MenuReinforceUnitWindow::ShowShortage(TextController& text, int have, int need)
{
    text.SetTextColor(have < need ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
}

void MenuReinforceUnitWindow::OnCreate()
{
    MenuScene::OnCreate();
    if (!isAwake)
        SetUp();
}

// Leaves the window hidden and without input, so an opening has to call this before `BeginOpen`,
// not after.
void MenuReinforceUnitWindow::SetUpWindow(std::string_view animatorPath)
{
    isAwake = true;
    windowTop = GetGameObject();
    const Ref<GameObject> animated = Find(animatorPath);
    top_Animator = animated->GetComponent<Animator>();
    top_CanvsGroup = animated->GetOrAddComponent<CanvasGroup>();
    windowTop->SetActive(false);
    SetInput(false);
}

void MenuReinforceUnitWindow::SetInput(bool isTaking)
{
    top_CanvsGroup->SetBlocksRaycasts(isTaking);
    top_CanvsGroup->SetInteractable(isTaking);
}

// Only the two Ready steps act here. Each routine first moves `step` on to its Main value, which
// keeps later frames from starting it again. With no board, the step stays Ready and is tried
// again at the next update.
void MenuReinforceUnitWindow::OnUpdate()
{
    const Ref<MenuReinforceUnitCtrl> board = MenuReinforceUnitCtrl::Instance();
    if (step == EStep::OpenAnim_Ready && board) {
        board->Start(OpenAnimation_Routine());
    } else if (step == EStep::CloseAnim_Ready && board) {
        // The callback runs while the window is still visible and `IsOpen` is still true.
        NotifyEnd();
        board->Start(CloseAnimation_Routine());
    }
}

void MenuReinforceUnitWindow::BeginOpen()
{
    step = EStep::OpenAnim_Ready;
    windowTop->SetActive(true);
    SetInput(true);
}

void MenuReinforceUnitWindow::EndWindow()
{
    // Turned off at once, so the buttons take no more presses while the close waits for the next
    // update.
    SetInput(false);
    step = EStep::CloseAnim_Ready;
}

Task MenuReinforceUnitWindow::OpenAnimation_Routine()
{
    step = EStep::OpenAnim_Main;
    const Ref<Animator> animator = top_Animator;
    co_await TriggerAndWait(animator, OPEN_ANIM_ID);
    // A button may have ended the window while it opened: its close is kept.
    if (step == EStep::OpenAnim_Main)
        step = EStep::Select;
}

Task MenuReinforceUnitWindow::CloseAnimation_Routine()
{
    step = EStep::CloseAnim_Main;
    const Ref<Animator> animator = top_Animator;
    co_await TriggerAndWait(animator, CLOSE_ANIM_ID);
    // Hidden only after the animation has played. `IsOpen` turns false with the Idle step that
    // follows.
    windowTop->SetActive(false);
    step = EStep::Idle;
}

void AddReinforceItem(std::vector<ReinforceItemInfo>& list, std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
{
    // Items match by master ID, not by pointer. A null item matches nothing, so each one gets an
    // entry of its own.
    const auto same = std::ranges::find_if(list, [&item](const ReinforceItemInfo& listed) {
        return listed.itemMaster && item && listed.itemMaster->ItemMasterID() == item->ItemMasterID();
    });
    // With need 3 and 10 held listed, adding a need of 2 gives need 5 and still 10 held.
    if (same != list.end())
        same->needNum += need;
    else
        list.push_back({std::move(item), need, have});
}

// Entries are checked one by one, so the same item must have been merged first: two needs of 3
// against 5 held would each pass, while the merged need of 6 fails.
bool IsEveryItemHeld(const std::vector<ReinforceItemInfo>& list)
{
    return std::ranges::all_of(list, [](const ReinforceItemInfo& item) { return item.haveNum >= item.needNum; });
}

bool MenuReinforceUnitGridReleaseWindow::Settings::IsGameMoneyCondition() const
{
    return haveGameMoney >= needGameMoney && IsEveryItemHeld(itemInfo);
}

void MenuReinforceUnitGridReleaseWindow::SetUp()
{
    SetUpWindow("anchor_window_learning/anim_windows");
    GameObject& learning = *Find("anchor_window_learning/anim_windows/Asset_learning");
    lv_Text = learning.Find<TextController>("Asset_learningData/Text_lv");
    upParam_UI = learning.Find("Asset_learningData/PARAM")->GetOrAddComponent<UIReinforceUnitParamValueItem>();
    needGameMoney_Text = learning.Find<TextController>("Image_Base/Asset_necessaryMoney/Text_necessary");
    haveGameMoney_Text = learning.Find<TextController>("Image_Base/Asset_possessionMoney/Text_possession");
    needZelvoMoney_Text =
        learning.Find<TextController>("ButtonView/Button_levelup_sp/gfx/Image_Dialog_Button/Text_money");
    zelvoMoneySelect_Button =
        FindButton(learning, "ButtonView/Button_levelup_sp", ESECommonUI::TapButton,
                   Bind(this, &MenuReinforceUnitGridReleaseWindow::Choose, ESelectPayType::ZelvoMonay, false));
    gameMoneySelect_Button =
        FindButton(learning, "ButtonView/Button_levelup", ESECommonUI::TapButton,
                   Bind(this, &MenuReinforceUnitGridReleaseWindow::Choose, ESelectPayType::GameMoney, false));
    // Closing and going back both cancel; the pay type passed with them is just the default of
    // `Result`.
    close_Button = FindButton(learning, "ButtonView/Button_close", ESECommonUI::CloseWindow,
                              Bind(this, &MenuReinforceUnitGridReleaseWindow::Choose, ESelectPayType::GameMoney, true));
    back_Button = FindButton(learning, "back_Button", ESECommonUI::CloseWindow,
                             Bind(this, &MenuReinforceUnitGridReleaseWindow::Choose, ESelectPayType::GameMoney, true));
    itemGroup_UI = learning.Find("Asset_material")->GetOrAddComponent<UIReinforceUnitMaterialItemGroup>();
    result.Clear();
}

void MenuReinforceUnitGridReleaseWindow::Open(Settings settings)
{
    // Covers an opening that comes before `OnCreate`, which then skips its own set-up.
    if (!isAwake)
        SetUp();
    BeginOpen();
    endCallback = settings.endCallback;

    lv_Text->SetText(std::to_string(settings.levelUpNum));
    upParam_UI->SetData_AddValueMode(settings.upParamType, settings.upParamValue);
    needGameMoney_Text->SetText(std::to_string(settings.needGameMoney));
    // Only the drawn number is capped. The colour and the button's condition below use the full
    // amount.
    haveGameMoney_Text->SetText(std::to_string(std::min(settings.haveGameMoney, GameDefine::GAME_MONEY_DRAW_LIMIT)));
    needZelvoMoney_Text->SetText(std::to_string(settings.needZelvoMoney));
    ShowShortage(*haveGameMoney_Text, settings.haveGameMoney, settings.needGameMoney);
    // The colour goes on the price, as this window has no text for the premium money held.
    ShowShortage(*needZelvoMoney_Text, settings.haveZelvoMoney, settings.needZelvoMoney);

    // Needs both the money and every listed material; one short item disables the button.
    gameMoneySelect_Button->SetEnable(settings.IsGameMoneyCondition());
    // The spending flow checks the premium balance itself.
    zelvoMoneySelect_Button->SetEnable(true);
    zelvoMoneySelect_Button->SetVisible(!settings.isNotUseZelvoMoney);
    close_Button->SetEnable(true);

    // The group is kept between openings, so the last opening's materials have to go first.
    itemGroup_UI->ClearItems();
    for (const Settings::ItemInfo& item : settings.itemInfo)
        itemGroup_UI->AddItem(item.itemMaster, item.needNum, item.haveNum);
    itemGroup_UI->setIconHoldPush(callback);
    // Back to a cancel, so that `GetResult` does not give the previous opening's choice.
    result.Clear();
}

// Takes the first choice only: once a close is pending or running, another press cannot replace
// the result. A press during the opening animation is accepted.
void MenuReinforceUnitGridReleaseWindow::Choose(ESelectPayType payType, bool isCancel)
{
    if (!IsOpen() || step >= EStep::CloseAnim_Ready)
        return;
    result = {payType, isCancel};
    EndWindow();
}

void MenuReinforceUnitGridReleaseWindow::NotifyEnd()
{
    if (endCallback)
        endCallback(result);
}

} // namespace VQX::Menu
