/*
 * Fills a scrolling list with one row per result, each with a name, its old number and its new
 * one. OnCreate must run before Set, which needs the row pattern, and OpenWindow shows whatever
 * Set filled in last.
 */
#include "game/ui/menu/dialogs/rewards/SysCmnResultDialogWindow.h"

namespace VQX::Menu {

VQX_COMPONENT(SysCmnResultDialogWindow, "VQX.Menu.SysCmnResultDialogWindow");

void SysCmnResultDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    rows = RowList(Body()->Find("Dialog_Widget/Dialog_Result_000/Scroll View/Viewport/Content/Row"));
    BindButton("ButtonView/Button_Next", Bind(this, &SysCmnResultDialogWindow::CloseWindow));
}

void SysCmnResultDialogWindow::Set(Settings settings)
{
    endCallBack = std::move(settings.endCallBack);
    SetTitle(settings.strTitle);
    SetPartText("Dialog_Widget/Dialog_Result_000/Text_Dialog_Text_000", settings.strText);

    rows.Clear();
    for (const WidgetResultItemData& item : settings.itemList) {
        const Ref<GameObject> row = rows.Add();
        SetRowText(*row, "Text_title", item.name);
        SetRowText(*row, "Text_Befor_Num", std::to_string(item.nowValue));
        SetRowText(*row, "Text_After_Num", std::to_string(item.newValue));
    }
}

void SysCmnResultDialogWindow::OpenWindow()
{
    isOpen = true;
    Open();
}

void SysCmnResultDialogWindow::CloseWindow()
{
    // Cleared before Answer, so that a callback which asks IsOpen already gets false, although
    // Close runs only after it.
    isOpen = false;
    Answer(endCallBack);
}

} // namespace VQX::Menu
