/*
 * Gives dialogs their common behaviour: opening and closing with a sound, writing labels and
 * wiring buttons by path. Parts are looked up from Body(), which a subclass may override, so its
 * layout must contain the paths it uses. Open lowers the end flag and Close raises it, which is
 * how a waiting runner learns that the dialog is over.
 */
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include "engine/canvas/Text.h"
#include "game/core/util/FindOrAdd.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

constexpr float AutoPushSeconds = 2;

// Takes the handler by value, since the caller has returned by the time the wait is over.
Task PushLater(std::function<void(PUSH_BUTTON)> handler, PUSH_BUTTON button)
{
    co_await WaitSeconds(AutoPushSeconds);
    handler(button);
}

} // namespace

using SoundDefine::ESECommonUI;

std::string SysCmnDialogWindow::NoText()
{
    return GameManager::GetResidentText("CMN_BUTTON_NO");
}

std::string SysCmnDialogWindow::YesText()
{
    return GameManager::GetResidentText("CMN_BUTTON_YES");
}

void SysCmnDialogWindow::Open()
{
    // Without a menu root there is no step to change, and the rest of the opening still runs.
    if (ctrl)
        ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);

    if (openWindowSeBankName.empty() || openWindowSeQueName.empty())
        SoundManager::PlaySECmnUI(openWindowSeCommonUIID);
    else
        SoundManager::PlaySound(openWindowSeBankName, openWindowSeQueName, SoundManager::CH_SE);

    SetEnd(false);
    SetMenuActive(true);
}

void SysCmnDialogWindow::Close(bool playsSound)
{
    if (ctrl)
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    if (playsSound)
        SoundManager::PlaySECmnUI(ESECommonUI::CloseWindow);

    // From here the runner may cache or unload the window, so no later work should count on it
    // staying loaded.
    SetEnd(true);
    SetMenuActive(false);
}

void SysCmnDialogWindow::SetTitle(const std::string& title) const
{
    if (Body()->Find(TitlePath))
        SetPartText(TitlePath, title);
}

void SysCmnDialogWindow::SetMessage(const std::string& message) const
{
    SetPartText(MessagePath, message);
}

void SysCmnDialogWindow::SetPartText(std::string_view path, const std::string& text) const
{
    const Ref<TextController> label = FindOrAdd<TextController>(Body(), path);
    label->TextSystem()->SetSupportRichText(true);
    label->SetText(text);
}

void SysCmnDialogWindow::SetButtonText(std::string_view buttonPath, const std::string& text) const
{
    // For the yes button this gives
    // "ButtonView/Button_Yes/gfx/Image_Dialog_Button/Text_Dialog_Text_000".
    SetPartText(fmt::format("{}/{}", buttonPath, ButtonTextPath), text);
}

Ref<ButtonController> SysCmnDialogWindow::BindButton(std::string_view path, std::function<void()> handler,
                                                     ESECommonUI sound) const
{
    const Ref<ButtonController> button = FindOrAdd<ButtonController>(Body(), path);
    button->SetPushCmnSEType(sound);
    // The button reports two strings, which dialog handlers have no use for, so they are dropped
    // here.
    button->SetPushCallback([handler = std::move(handler)](const std::string&, const std::string&) { handler(); });
    return button;
}

void SysCmnDialogWindow::BindNoAndYes(std::function<void(PUSH_BUTTON)> handler) const
{
    // Each button gets its own copy of the handler. The labels "0" and "1" match the values of
    // LEFT and RIGHT.
    BindButton(NoButtonPath, std::bind_front(handler, PUSH_BUTTON::LEFT), ESECommonUI::Cancel)->SetLabel("0");
    BindButton(YesButtonPath, std::bind_front(handler, PUSH_BUTTON::RIGHT))->SetLabel("1");
}

void SysCmnDialogWindow::AwaitNoOrYes(std::function<void(PUSH_BUTTON)> handler, AutoButton autoButton)
{
    if (autoButton == AutoButton::None) {
        BindNoAndYes(std::move(handler));
        return;
    }
    // A dialog that is used again may still have the handlers of its last question.
    for (const std::string_view path : {NoButtonPath, YesButtonPath})
        FindPart<ButtonController>(path)->SetPushCallback({});
    // None has returned above, so whatever is not Right here is Left.
    Start(PushLater(std::move(handler), autoButton == AutoButton::Right ? PUSH_BUTTON::RIGHT : PUSH_BUTTON::LEFT));
}

} // namespace VQX::Menu
