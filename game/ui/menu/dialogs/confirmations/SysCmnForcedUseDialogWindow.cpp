/*
 * Drives a two-button dialog with a skill panel, where the buttons and outside callers share one
 * way to answer. OnCreate binds the buttons, while Set supplies the callback, the texts and the
 * card.
 */
#include "game/ui/menu/dialogs/confirmations/SysCmnForcedUseDialogWindow.h"

#include "game/ui/icons/skills/UISkillInfomationSimple2.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view LeftPath = "Button_NO";
constexpr std::string_view RightPath = "Button_YES";

} // namespace

VQX_COMPONENT(SysCmnForcedUseDialogWindow, "VQX.Menu.SysCmnForcedUseDialogWindow");

Ref<GameObject> SysCmnForcedUseDialogWindow::Body() const
{
    // This layout has a root of its own, so the base class's choice of body is overridden.
    return Find("panel/anchor_main/anim_main/Image_base");
}

void SysCmnForcedUseDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    BindButton(LeftPath, Bind(this, &SysCmnForcedUseDialogWindow::ReqClose, PUSH_BUTTON::LEFT),
               SoundDefine::ESECommonUI::Cancel);
    BindButton(RightPath, Bind(this, &SysCmnForcedUseDialogWindow::ReqClose, PUSH_BUTTON::RIGHT));
}

void SysCmnForcedUseDialogWindow::Set(Settings settings)
{
    endCallback = std::move(settings.endCallback);
    SetPartText("Text_Title", settings.title);
    SetPartText("Text_Description", settings.text);
    SetButtonText(LeftPath, settings.leftButtonText);
    SetButtonText(RightPath, settings.rightButtonText);
    Open();
    FindPart<UISkillInfomationSimple2>("Group_Skill_Data")->SetDataSupport(settings.supportCardData);
}

void SysCmnForcedUseDialogWindow::ReqClose(PUSH_BUTTON button)
{
    // A requested LEFT or RIGHT takes the same path as a press, so the callback cannot tell them
    // apart.
    Answer(endCallback, button);
}

} // namespace VQX::Menu
