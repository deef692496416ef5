/*
 * Shows one mail in full and remembers which button ended the view. OnCreate looks up the widgets
 * once; Open then stores the mail, resets the result, sets up the buttons for the window type and
 * fills in the texts. A press goes to OnButton, which records the result before it closes the
 * window, so a caller can wait until IsOpen turns false and then read ResultType. Nothing here
 * receives or deletes the mail: the window only reports the choice.
 */
#include "game/menus/presents/MenuPresentDetailWindow.h"

#include "game/menus/presents/PresentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view PartsPath = "anchor_PresentData/anim_PresentData";
constexpr bool InLateUpdate = true;

} // namespace

VQX_COMPONENT(MenuPresentDetailWindow, "VQX.Menu.MenuPresentDetailWindow");

void MenuPresentDetailWindow::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> parts = Find(PartsPath);
    obj_Icon = parts->Find<UIIconLoader>("ObjectIcons");
    subject_Text = parts->Find<TextController>("text_name");
    day_Text = parts->Find<TextController>("text_day");
    num_Text = parts->Find<TextController>("text_Number");
    body_Text = parts->Find<TextController>("textField/Panel/Text");
    restTime_Text = parts->Find<TextController>("text_Info");
    // The widget names count from 1 and the array from 0, so index 0 takes ButtonCMNconfirm1 and
    // index 2 takes ButtonCMNconfirm3.
    for (int index = 0; index < BUTTON_MAX; ++index)
        buttons[index] = parts->Find<ButtonController>("ButtonCMNconfirm" + std::to_string(index + 1));
    num_Text->SetEnable(false);
}

void MenuPresentDetailWindow::Open(EWindowType type, std::shared_ptr<UserRecvMailData> mail)
{
    SetMenuActive(true);
    recvMailData = std::move(mail);
    // Drops the choice made for the previous mail, which a caller could otherwise take for an
    // answer about this one.
    resultType = EResultType::None;
    isOpen = true;
    windowType = type;
    ShowButtons();
    // With a null mail the window still opens with its buttons, but the icon and texts stay as
    // they were.
    if (recvMailData)
        ShowMail(*recvMailData);
}

// Leaves resultType alone: a close from outside before any press reads None, while the close
// button reads EResultType::Close.
void MenuPresentDetailWindow::Close()
{
    SetMenuActive(false);
    isOpen = false;
}

void MenuPresentDetailWindow::ShowButtons()
{
    using enum EResultType;
    if (windowType == EWindowType::WithOperation) {
        SetButton(0, true, "削除", Delete);
        SetButton(1, true, "受取", GetPresent);
        SetButton(2, true, "閉じる", Close);
    } else {
        // The hidden slots get a text and a result too, because the same buttons may still hold
        // those of an earlier WithOperation opening.
        SetButton(0, false, "", None);
        SetButton(1, true, "閉じる", Close);
        SetButton(2, false, "", None);
    }
}

void MenuPresentDetailWindow::SetButton(int index, bool isVisible, const char* text, EResultType result)
{
    const Ref<ButtonController>& button = buttons[index];
    button->SetVisible(isVisible, InLateUpdate);
    button->Find<TextController>(SysCmnDialogWindow::ButtonTextPath)->SetText(text);
    button->SetPushCallback(Bind(this, &MenuPresentDetailWindow::OnButton, result));
}

void MenuPresentDetailWindow::ShowMail(const UserRecvMailData& mail)
{
    // Off until a reward is found, so that the amount of the mail shown before does not stay on
    // screen.
    num_Text->SetEnable(false);
    if (mail.IsAttachPresent() && mail.attachmentData->Reward()) {
        const auto& present = mail.attachmentData->Reward()->ActualPresentData();
        obj_Icon->CreateIcon_ByPresentData(present);
        num_Text->SetEnable(true);
        num_Text->SetText("x" + std::to_string(present->PresentNum()));
    } else {
        obj_Icon->HideIcon();
    }
    subject_Text->SetText(mail.subject);
    body_Text->SetText(mail.body);
    day_Text->SetText(PresentTexts::DetailDate(mail));
    restTime_Text->SetEnable(!mail.IsReceipted());
    if (!mail.IsReceipted())
        restTime_Text->SetText(PresentTexts::RestTime(mail));
}

void MenuPresentDetailWindow::OnButton(EResultType result)
{
    resultType = result;
    Close();
}

} // namespace VQX::Menu
