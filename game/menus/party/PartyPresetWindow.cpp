/*
 * Builds a window with one cloned row per preset. OnCreate must run first, since it finds the
 * template and the texts that the other methods use; a derived window then adds rows with AddRow,
 * and Hide destroys them.
 */
#include "game/menus/party/PartyPresetWindow.h"

#include "engine/base/Format.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

constexpr const char* BodyPath = "anchor_main/anim_main/Img_Cmn_Window_White_000";
constexpr const char* ButtonTextPath = "gfx/Image_Dialog_Button/Text_Dialog_Text_000";

} // namespace

Ref<GameObject> PartyPresetWindow::Body() const
{
    return Find(BodyPath);
}

void PartyPresetWindow::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> body = Body();
    scrollRect = body->Find<ScrollRect>("Dialog_Widget/Dialog_Sort_Sort_000/Scroll View");
    // The first child of the scroll content is the template: it stays hidden here, and AddRow
    // activates each clone instead.
    itemBase_GO = scrollRect->Find("Viewport/Content")->Children().front();
    itemBase_GO->SetActive(false);
    cancel_Button = body->Find<ButtonController>("ButtonView/Button_Cancel");
    cancel_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::Cancel);
    cancel_Button->Find<TextController>(ButtonTextPath)->SetText(GameManager::GetResidentText("CMN_BUTTON_CANCEL"));
    title_Text = body->Find<TextController>("Asset_Base/Text_Dialog_Title");
    desc_Text = body->Find<TextController>("Asset_Base/Text_Dialog_Description");
}

// The title is given as a text id and looked up; the description is shown as it is passed.
void PartyPresetWindow::SetTitles(std::string_view titleID, const std::string& description) const
{
    title_Text->SetText(Parts::MenuText(titleID));
    desc_Text->SetText(description);
}

void PartyPresetWindow::Show()
{
    SetMenuActive(true);
    isOpen = true;
}

void PartyPresetWindow::Hide()
{
    SetMenuActive(false);
    isOpen = false;
    // The template is not in this list, so it survives for the next opening. Emptying the list
    // keeps a later Hide from destroying the same rows twice.
    for (const Ref<GameObject>& row : rows)
        row->Destroy();
    rows.clear();
}

// The index counts from 0 and the shown number from 1: index 2 gives the object name Item_3.
Ref<GameObject> PartyPresetWindow::AddRow(int index, int presetID)
{
    const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRect, itemBase_GO);
    row->SetActive(true);
    row->SetName(Format("Item_{0}", index + 1));
    const Ref<ButtonController> button = row->GetComponent<ButtonController>();
    button->SetLabel(std::to_string(presetID));
    button->Find<TextController>(ButtonTextPath)->SetText(Format(Parts::MenuText("PARTY_NAME_FORMAT"), index + 1));
    rows.push_back(row);
    return row;
}

} // namespace VQX::Menu
