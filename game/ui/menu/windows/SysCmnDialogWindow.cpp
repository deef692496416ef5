#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include "engine/canvas/Text.h"
#include "game/core/util/FindOrAdd.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

using SoundDefine::ESECommonUI;

void SysCmnDialogWindow::Open()
{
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

Ref<ButtonController> SysCmnDialogWindow::BindButton(std::string_view path, std::function<void()> handler,
                                                     ESECommonUI sound) const
{
    const Ref<ButtonController> button = FindOrAdd<ButtonController>(Body(), path);
    button->SetPushCmnSEType(sound);
    button->SetPushCallback([handler = std::move(handler)](const std::string&, const std::string&) { handler(); });
    return button;
}

void SysCmnDialogWindow::BindNoAndYes(std::function<void(PUSH_BUTTON)> handler) const
{
    BindButton(NoButtonPath, std::bind_front(handler, PUSH_BUTTON::LEFT), ESECommonUI::Cancel)->SetLabel("0");
    BindButton(YesButtonPath, std::bind_front(handler, PUSH_BUTTON::RIGHT))->SetLabel("1");
}

} // namespace VQX::Menu
