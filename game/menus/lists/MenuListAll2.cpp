/*
 * Gives the list screens their common header, tabs, entrance and exit. A press in the header,
 * unless its dialog is cancelled, changes the slot behind Rules() and ends in the list's own
 * _UpdateSort, which reads the slot again and reports it through ShowSortBtn. The animators come
 * from OnCreate and the header's controls from SetSortButton, so both must have run before the
 * methods that use them. Tabs are told apart by their labels alone.
 */
#include "game/menus/lists/MenuListAll2.h"

#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/FindOrAdd.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using SoundDefine::ESECommonUI;

// Each name serves twice: as the trigger that is set and as the state that is waited for.
constexpr const char* MainOut = "FOR_TOP_MAIN_OUT";
constexpr const char* ButtonsOut = "FOR_TOP_BUTTON_OUT";

} // namespace

void MenuListAll2::OnCreate()
{
    MenuScene::OnCreate();
    top_Animator = Find<Animator>("anchor_main/anim_main");
    top_Animator->SetEnabled(true);
    if (const Ref<GameObject> buttonSet = Find("anchor_buttonSets/anim_buttonSets"))
        btn_Animator = buttonSet->GetComponent<Animator>();
    // Null covers both a screen without the button set and a set that has no animator.
    if (btn_Animator)
        btn_Animator->SetEnabled(true);
}

Task MenuListAll2::OpenAnimation()
{
    // Seen through the screen's fade, the list would stand there at rest, then vanish for its entrance. A page that a
    // host loads is out of sight until then already: its host shows it as its main panel leaves its rest.
    if (!ParentMenu())
        Entrance::HoldTop(top_Animator, btn_Animator);
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopInToTheEnd(top_Animator, btn_Animator);
}

Task MenuListAll2::CloseAnimation()
{
    TriggerAnimators(MainOut, ButtonsOut);
    // The title's exit is started but not awaited, so it runs beside the panels' exit, and only
    // the latter decides when this ends.
    MenuTitleAnimation::outAnim(top_GO);
    co_await WaitForAnimators(MainOut, ButtonsOut);
}

void MenuListAll2::TriggerAnimators(const char* mainState, const char* buttonState) const
{
    top_Animator->SetTrigger(mainState);
    if (btn_Animator)
        btn_Animator->SetTrigger(buttonState);
}

Task MenuListAll2::WaitForAnimators(const char* mainState, const char* buttonState)
{
    co_await WaitForAnimatorPlay(top_Animator, mainState);
    co_await WaitForAnimatorPlayEnd(btn_Animator, buttonState);
}

Ref<RectTransformGroup> MenuListAll2::CountGroup() const
{
    return ListGroup()->Find<RectTransformGroup>("ValueObj_WithImage_Owned");
}

void MenuListAll2::ShowCounts(int left, int right) const
{
    CountGroup()->SetText("leftValue", std::to_string(left));
    CountGroup()->SetText("rightValue", std::to_string(right));
}

void MenuListAll2::SetSortButton(Ref<GameObject> inTopGO)
{
    btnLifting = FindOrAdd<ButtonController>(inTopGO, "Button_Asset_Lifting");
    textLifting = FindOrAdd<TextController>(inTopGO, "Button_Asset_Lifting/gfx/Asset_sortLifting/Text_Lifting");
    imgLifting = FindOrAdd<ImageAssetController>(inTopGO, "Button_Asset_Lifting/gfx/Asset_sortLifting/Image_Icon");
    btnSortOrder = FindOrAdd<ButtonController>(inTopGO, "Button_Asset_sortOrder");
    textSortOrder = FindOrAdd<TextController>(inTopGO, "Button_Asset_sortOrder/gfx/Asset_sortOrder/Text_order");
    btnSortRefine = FindOrAdd<ButtonController>(inTopGO, "Button_Asset_sortRefine");
    textSortRefine = FindOrAdd<TextController>(inTopGO, "Button_Asset_sortRefine/gfx/Asset_sortRefine/Text_Refine");

    btnLifting->SetPushCmnSEType(ESECommonUI::ChangeTab);
    // A pointer to a virtual method still calls the override, so a list that overrides OnLifting
    // gets the press itself.
    btnLifting->SetPushCallback(Bind(this, &MenuListAll2::OnLifting));
    BindDialogButton(*btnSortOrder, &MenuListAll2::OnSortOrder);
    BindDialogButton(*btnSortRefine, &MenuListAll2::OnSortRefine);
}

// Whether a window is already requested is tested at each press, not when the button is bound. The
// order button does without this, as it opens no dialog.
void MenuListAll2::BindDialogButton(ButtonController& button, void (MenuListAll2::*open)())
{
    button.SetPushCmnSEType(ESECommonUI::TapButton);
    button.SetPushCallback([openDialog = Bind(this, open)](const std::string&, const std::string&) {
        // A quick double tap must not ask for a second dialog.
        if (!GameManager::IsSystemWindowOpenReqest())
            openDialog();
    });
}

void MenuListAll2::OnLifting()
{
    // The flip goes to the slot and not to the rules object, so _UpdateSort must fetch its rules
    // after this line.
    Rules().FlipOrder();
    _UpdateSort();
}

void MenuListAll2::OnSortOrder()
{
    Rules().AskSortKey(Bind(this, &MenuListAll2::_UpdateSort));
}

void MenuListAll2::OnSortRefine()
{
    Rules().AskRefinement(Bind(this, &MenuListAll2::_UpdateSort));
}

void MenuListAll2::ShowSortBtn(MenuDefine::EListOrderType inOrder, MenuDefine::EListSortType inSort, int inRefine)
{
    // A single bit in any layer is enough: 0 shows OFF, while 4 or 5 shows ON. The flag is kept
    // for isRefine.
    doRefine = inRefine != 0;
    imgLifting->SetImage(static_cast<int>(inOrder));
    textLifting->SetText(GameManager::GetListOrderTypeName(inOrder));
    textSortOrder->SetText(GameManager::GetListSortTypeName(inSort));
    textSortRefine->SetText(doRefine ? "ON" : "OFF");
}

void MenuListAll2::ShowSortBtnInv()
{
    for (const Ref<ButtonController>& button : {btnSortOrder, btnSortRefine, btnLifting})
        button->SetActive(false);
}

void MenuListAll2::SetLiftingEnable(bool flg)
{
    btnLifting->SetEnable(flg);
}

Task MenuListAll2::LockLiftingWhileLoading(Ref<UIScrollSet> list)
{
    SetLiftingEnable(false);
    while (list->IsItemLoading())
        co_await NextFrame();
    // One more frame passes after the last picture, so even a list with nothing to load keeps the
    // button off until the next frame.
    co_await NextFrame();
    SetLiftingEnable(true);
}

void MenuListAll2::AddTabPage(Ref<ButtonController> inBtnCtrl, std::string inLabel, Ref<GameObject> inPageGO)
{
    inBtnCtrl->SetLabel(inLabel);
    // The label is both what the button passes on and what ChangeTabPage compares, so it is an
    // identifier and need not be the text that is seen.
    inBtnCtrl->SetPushCallback(Bind(this, &MenuListAll2::OnTab, inLabel));
    inBtnCtrl->SetPushCmnSEType(ESECommonUI::ChangeTab);
    tabList.push_back({inBtnCtrl, inPageGO});
}

void MenuListAll2::AddTabPage(std::string text, std::string inLabel, Ref<GameObject> inPageGO)
{
    // The number of tabs so far picks the button: the first is "BUTTON_TAB", the third "BUTTON_TAB
    // (2)". Tabs added through the other overload count too.
    const std::string name = tabList.empty() ? "BUTTON_TAB" : fmt::format("BUTTON_TAB ({})", tabList.size());
    const Ref<ButtonController> button = ListGroup()->Find("Asset_CMNButtonTab/Content")->Find<ButtonController>(name);
    button->SetText(std::move(text));
    AddTabPage(button, std::move(inLabel), inPageGO);
}

void MenuListAll2::OnTab(const std::string& label)
{
    Log::Info("OnTab:{0}", label);
    ChangeTabPage(label);
}

void MenuListAll2::ChangeTabPage(const std::string& label)
{
    Log::Info("ChangeTabPage:{0}", label);
    // Each tab switches its own page in turn. If two labels shared a page, choosing the first
    // would show it and the second would hide it again. An unknown label hides all the pages.
    for (const TabPage& tab : tabList)
        tab.SetSelect(tab.btnCtrl->Label() == label);
    // Called after the pages have been switched, so the listener finds the new one active.
    CallIfSet(callbackChangeTab, label);
}

void MenuListAll2::TabPage::SetSelect(bool flg) const
{
    // A button without an animator is not marked as selected, but its page is still switched.
    if (btnCtrl->GetAnimator())
        btnCtrl->SetSelect(flg);
    pageGO->SetActive(flg);
}

std::vector<Ref<GameObject>> MenuListAll2::CreateItem(Ref<ScrollRect> view, Ref<GameObject> pattern, int count)
{
    std::vector<Ref<GameObject>> items;
    for (int made = 0; made < count; ++made)
        items.push_back(ExtScrollRect::VQX_AddCloneContent(view, pattern));
    return items;
}

} // namespace VQX::Menu
