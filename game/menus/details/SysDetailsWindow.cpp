/*
 * Runs a floating window from binding its template parts to reporting its end. OnCreate looks up
 * the panel, background and close button, and the other methods work on those stored references.
 * Prepare hides the panel while a subclass fills it, then Open starts a task that shows it when
 * WaitUntilReady has finished. Close starts a second task that runs PrepareToEnd and then End,
 * which hands control back to the caller.
 */
#include "game/menus/details/SysDetailsWindow.h"

#include "engine/animation/Animator.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view TabBarPath = "Asset_CMNButtonTab2/Content";

// A null parent gives null, so lookups can be chained: if the main anchor is missing, the search
// for the body below it also yields null.
Ref<GameObject> FindEither(const Ref<GameObject>& parent, std::string_view path, std::string_view otherPath)
{
    if (!parent)
        return nullptr;
    const Ref<GameObject> found = parent->Find(path);
    return found ? found : parent->Find(otherPath);
}

} // namespace

void SysDetailsWindow::OnCreate()
{
    SysWindow::OnCreate();
    topGO = FindEither(top_GO, "anchor_Main", "anchor_main");
    body = FindEither(topGO, "anim_Main", "anim_main");
    bgGO = Find("anchor_bg");
    if (const Ref<GameObject> smoke = FindEither(bgGO, "Asset_bgSmoke00_0", "Asset_bgSmoke00_1"))
        bgAnime = smoke->Find<Animator>("anim_frostdMask");
    if (const Ref<ButtonController> button = FindPart<ButtonController>(CloseButtonPath)) {
        button->SetText(GameManager::GetResidentText("CMN_BUTTON_CLOSE"));
        BindCloseButton(button);
    }
}

void SysDetailsWindow::BindCloseButton(Ref<ButtonController> button)
{
    closeButton = std::move(button);
    closeButton->SetPushCmnSEType(ESECommonUI::CloseWindow);
    closeButton->SetPushCallback(Bind(this, &SysDetailsWindow::OnCloseButton));
}

Ref<ButtonController> SysDetailsWindow::AddTab(std::string_view pagePath, std::string_view buttonName,
                                               std::string caption)
{
    const Ref<ButtonController> button = FindPart(TabBarPath)->Find<ButtonController>(buttonName);
    // Taken before the push_back below, so the number held by the button matches the position of
    // its entry: the first tab gets 0, the second 1.
    const int index = static_cast<int>(tabs.size());
    button->SetBlockButtonAnim(true);
    button->SetPushCmnSEType(ESECommonUI::ChangeTab);
    button->Set(std::move(caption), std::to_string(index),
                [window = Ref(this), index](const std::string&, const std::string&) { window->_setTab(index); });
    tabs.push_back({.page = FindPart(pagePath), .buttonAnimator = button->GetComponent<Animator>()});
    return button;
}

void SysDetailsWindow::_setTab(int index)
{
    // An index that matches no entry, such as -1, hides each page and plays "Normal" on each
    // button.
    for (int i = 0; i < std::ssize(tabs); i++) {
        if (tabs[i].page)
            tabs[i].page->SetActive(i == index);
        if (tabs[i].buttonAnimator)
            tabs[i].buttonAnimator->Play(i == index ? "Selected" : "Normal", 0, 0);
    }
}

void SysDetailsWindow::SetPartText(std::string_view path, std::string text) const
{
    FindPart<TextController>(path)->SetText(std::move(text));
}

void SysDetailsWindow::ShowBackground(bool isShown) const
{
    if (bgGO)
        bgGO->SetActive(isShown);
}

bool SysDetailsWindow::IsBgInAnime() const
{
    // A missing or inactive animator counts as finished, so a window whose background was turned
    // off with ShowBackground(false) doesn't wait for it. A normalized time of 1 is one full play:
    // at 0.4 this is true, from 1 on it is false.
    return bgAnime && bgAnime->IsActiveInHierarchy() && bgAnime->GetCurrentAnimatorStateInfo().normalizedTime < 1;
}

void SysDetailsWindow::RequestReturnTitle() const
{
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        root->RequestReturnTitle();
}

void SysDetailsWindow::Prepare(EndCallback callback)
{
    endCallback = std::move(callback);
    topGO->SetActive(false);
    for (const TabParts& tab : tabs) {
        if (tab.page)
            tab.page->SetActive(false);
    }
}

void SysDetailsWindow::Open()
{
    if (ctrl)
        ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    SetEnd(false);
    SetMenuActive(true);
    Start(_open());
    SoundManager::StopSound(SoundManager::CH_SE);
    SoundManager::PlaySECmnUI(ESECommonUI::FloatingOpen);
}

Task SysDetailsWindow::_open()
{
    co_await WaitUntilReady();
    topGO->SetActive(true);
    OnOpened();
}

Task SysDetailsWindow::WaitUntilReady()
{
    // The panel stays hidden for at least this frame, even when there is no background animation
    // to wait for.
    co_await NextFrame();
    co_await WaitWhile([this] { return IsBgInAnime(); });
}

void SysDetailsWindow::Close()
{
    // The IsEnd test covers a window that End has already finished, for instance one that never
    // opened because it had nothing to show.
    if (!closing && !IsEnd())
        closing = Start(_close());
}

Task SysDetailsWindow::_close()
{
    co_await PrepareToEnd();
    End();
}

Task SysDetailsWindow::PrepareToEnd()
{
    co_await NextFrame();
}

void SysDetailsWindow::End()
{
    if (ctrl)
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    // The member is emptied before the call, so another End finds nothing to call. The callback
    // runs before the window is marked as ended and hidden.
    CallIfSet(std::exchange(endCallback, nullptr));
    SetEnd(true);
    SetMenuActive(false);
}

} // namespace VQX::Menu
