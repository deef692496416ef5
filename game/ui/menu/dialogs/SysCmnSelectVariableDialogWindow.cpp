/*
 * Builds a dialog whose buttons are made at run time from a list. OnCreate finds and hides one
 * button of the layout, and AddButton clones it for each entry. A press, or ForceClose, ends in
 * OnPush, which removes the clones and answers with a label.
 */
#include "game/ui/menu/dialogs/SysCmnSelectVariableDialogWindow.h"

#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr Color LightText{240 / 255.0f, 240 / 255.0f, 240 / 255.0f, 1};
constexpr Color DarkText{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};

} // namespace

VQX_COMPONENT(SysCmnSelectVariableDialogWindow, "VQX.Menu.SysCmnSelectVariableDialogWindow");

void SysCmnSelectVariableDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    buttonBase = Body()->Find("ButtonView/Button_Base");
    // The template stays hidden and serves only to be cloned; AddButton switches each clone on.
    buttonBase->SetActive(false);
}

void SysCmnSelectVariableDialogWindow::Set(Settings settings)
{
    // Clears the buttons of an earlier Set, which would otherwise stand beside the new ones.
    RemoveButtons();
    endCallback = std::move(settings.endCallback);
    SetTitle(settings.title);
    SetMessage(settings.msgText);
    for (const Settings::ButtonInfo& info : settings.buttonInfoList)
        AddButton(info);
    Open();
}

void SysCmnSelectVariableDialogWindow::AddButton(const Settings::ButtonInfo& info)
{
    const Ref<GameObject> object = buttons.emplace_back(buttonBase->Clone(buttonBase->Parent()));
    object->SetName("Button_" + info.label);
    object->SetActive(true);

    const Ref<ButtonController> button = object->GetComponent<ButtonController>();
    button->SetLabel(info.label);
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // The label is bound into the callback, which is how OnPush learns which button was pressed.
    // Two buttons with the same label cannot be told apart by the caller.
    button->SetPushCallback(Bind(this, &SysCmnSelectVariableDialogWindow::OnPush, info.label));

    // The enumerator's number is the image index: Decide is 0, Normal 1 and Yellow 2, so their
    // order must match the images of the button.
    object->Find<ImageAssetController>("gfx/Image_Dialog_Button")->SetImage(static_cast<int>(info.buttonType));
    const Ref<TextController> caption = object->Find<TextController>(ButtonTextPath);
    caption->SetTextColor(info.buttonType == EButtonType::Normal ? DarkText : LightText);
    caption->SetText(info.text);
}

void SysCmnSelectVariableDialogWindow::RemoveButtons()
{
    // The list is emptied before the clones are destroyed; buttonBase is not in it and stays for
    // the next Set.
    for (const Ref<GameObject>& button : std::exchange(buttons, {}))
        button->Destroy();
}

void SysCmnSelectVariableDialogWindow::ForceClose()
{
    // The callback is still passed to Answer, with an empty label, so callers must expect a label
    // that none of their buttons has.
    OnPush({});
}

void SysCmnSelectVariableDialogWindow::OnPush(std::string label)
{
    RemoveButtons();
    Answer(endCallback, Result{.label = std::move(label)});
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateSelectVariableWindow(Menu::SysCmnSelectVariableDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnSelectVariableDialogWindow>(Menu::ESysWindowType::SelectVariable, std::move(settings));
}

TaskHandle CreateLoadErrorWindow(Menu::SysCmnSelectVariableDialogWindow::Settings settings)
{
    return RunLoadErrorWindow(Menu::ESysWindowType::SelectVariable,
                              HandOverOf<Menu::SysCmnSelectVariableDialogWindow>(std::move(settings)));
}

} // namespace VQX::GameManager
