/*
 * Brings both ways out of the level, the status bar's back button and the menu's left button, to
 * one check against the earlier state. An unchanged party goes straight back; a changed one goes
 * back only after the right button of a question.
 */
#include "game/menus/party/PartyListLevel.h"

#include "game/menus/party/MenuPartyCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"

namespace VQX::Menu {

Ref<MenuPartyCtrl> PartyListLevel::Root()
{
    return MenuPartyCtrl::Instance();
}

Task PartyListLevel::OnPreOpen()
{
    co_await MenuListAll2::OnPreOpen();
    Root()->PartyMenuStatusBar().SetBackButtonCallback(
        Bind(this, [](PartyListLevel& level, auto&&...) { level.BackWithCheck(); }));
}

Task PartyListLevel::OpenAnimation()
{
    ctrl->SetCallbackPushLeftButton([self = Ref<PartyListLevel>(this)] {
        if (self)
            self->BackWithCheck();
    });
    co_await MenuListAll2::OpenAnimation();
}

Task PartyListLevel::CloseAnimation()
{
    ctrl->SetCallbackPushLeftButtonDefault();
    co_await MenuListAll2::CloseAnimation();
}

void PartyListLevel::GoBack()
{
    ctrl->SetCallbackPushLeftButtonDefault();
    Root()->RequestBackHierarchy(false, true);
}

void PartyListLevel::BackWithCheck()
{
    // A press is dropped unless the root exists and reports itself idle.
    const Ref<MenuPartyCtrl> root = Root();
    if (!root || !root->IsIdle())
        return;
    if (root->CompareWithPrevious()) {
        GoBack();
        return;
    }
    // The answer comes after this function has returned, so the callback tests its Ref before use.
    GameManager::CreateSelectWindow(
        {.text = MenuText(NotSavedQuestionId()), .endCallback = [self = Ref<PartyListLevel>(this)](auto result) {
             if (self && result.pushButton == PUSH_BUTTON::RIGHT)
                 self->GoBack();
         }});
}

} // namespace VQX::Menu
