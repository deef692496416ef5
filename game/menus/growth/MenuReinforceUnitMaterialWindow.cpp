/*
 * Adds to the shared window steps an answer that names a material, and the two buttons that
 * cancel. `Answer` only stores the choice and ends the window; the callback follows from
 * `NotifyEnd`, when the base class handles the closing step.
 */
#include "game/menus/growth/MenuReinforceUnitMaterialWindow.h"

#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

GameObject& MenuReinforceUnitMaterialWindow::SetUpMaterialWindow(std::string_view animatorPath,
                                                                 std::string_view topPath)
{
    using ESECommonUI = SoundDefine::ESECommonUI;
    SetUpWindow(animatorPath);
    GameObject& top = *Find(topPath);
    back_Button =
        FindButton(top, "back_Button", ESECommonUI::CloseWindow, Bind(this, &MenuReinforceUnitMaterialWindow::Cancel));
    close_Button =
        FindButton(top, "Button_close", ESECommonUI::CloseWindow, Bind(this, &MenuReinforceUnitMaterialWindow::Cancel));
    materialGroupName_Text = top.Find<TextController>("Asset_material/Text_labelTitle");
    result.Clear();
    return top;
}

// Set-up must come first, because it hides the window and turns its input off. The cleared result
// counts as a cancel.
void MenuReinforceUnitMaterialWindow::OpenFor(DelegateEndCallback callback)
{
    if (!isAwake)
        SetUp();
    step = EStep::OpenAnim_Ready;
    endCallback = std::move(callback);
    result.Clear();
}

void MenuReinforceUnitMaterialWindow::ShowGroupName(std::string name) const
{
    materialGroupName_Text->SetText(std::move(name));
}

void MenuReinforceUnitMaterialWindow::Answer(const Result& choice)
{
    // A first answer stands: from `CloseAnim_Ready` on, later presses are ignored, but one during
    // the opening animation counts.
    if (!IsOpen() || step >= EStep::CloseAnim_Ready)
        return;
    result = choice;
    EndWindow();
}

void MenuReinforceUnitMaterialWindow::NotifyEnd()
{
    if (endCallback)
        endCallback(result);
}

} // namespace VQX::Menu
