/*
 * Shows one material with its need and held count, and reports yes or no through the end callback.
 * `Open` fills the parts and shows the dialog, a button leads to `Answer`, and that stores the
 * result, calls back and closes. Derived dialogs add their own parts in `BindMore` and fill them
 * in `ShowMore`.
 */
#include "game/menus/growth/MenuReinforceUnitMaterialDialog.h"

#include "game/data/master/tables/Item.h"
#include "game/menus/growth/ReinforceUnitWidgets.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

namespace {

using ESECommonUI = SoundDefine::ESECommonUI;

} // namespace

void MenuReinforceUnitMaterialDialog::OnCreate()
{
    MenuScene::OnCreate();
    // `Open` may have run the set-up already. A second run would hide the dialog again, since
    // `SetUp` ends by deactivating it.
    if (!isAwake)
        SetUp();
}

void MenuReinforceUnitMaterialDialog::SetUp()
{
    isAwake = true;
    GameObject& window = *Find("anchor_window_info/anchor_main/anim_main/Img_Cmn_Window_White_000");
    decide_Button = window.Find<ButtonController>("ButtonView/Button_Yes");
    decide_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    // The bound value is `isCancel`: false for yes here, true for no below.
    decide_Button->SetPushCallback(Bind(this, &MenuReinforceUnitMaterialDialog::Answer, false));
    cancel_Button = window.Find<ButtonController>("ButtonView/Button_No");
    cancel_Button->SetPushCmnSEType(ESECommonUI::CloseWindow);
    cancel_Button->SetPushCallback(Bind(this, &MenuReinforceUnitMaterialDialog::Answer, true));
    // The frame names its title plate so too: the dialog's own lies among the frame's contents.
    GameObject& base = *window.Find("Dialog_Widget/Asset_Base");
    materialItem_UI = base.Find("ReSize_ItemIcon_Item")->GetOrAddComponent<UIReinforceUnitMaterialItem>();
    itemName_Text = base.Find<TextController>("Text_Item_name");
    BindMore(base);
    GetGameObject()->SetActive(false);
}

void MenuReinforceUnitMaterialDialog::Open(Settings settings)
{
    if (!isAwake)
        SetUp();
    endCallback = settings.endCallback;
    materialItem_UI->SetData(settings.itemInfo.itemMaster, settings.itemInfo.needNum, settings.itemInfo.haveNum);
    itemName_Text->SetText(settings.itemInfo.itemMaster ? settings.itemInfo.itemMaster->ItemName() : std::string());
    // Set before `ShowMore`, so that an override can read the unit.
    targetUnit = settings.targetUnit;
    ShowMore();
    isOpen = true;
    GetGameObject()->SetActive(true);
}

void MenuReinforceUnitMaterialDialog::Answer(bool isCancel)
{
    // A press that arrives after the dialog has closed is dropped.
    if (!isOpen)
        return;
    result.isCancel = isCancel;
    // The callback runs while `IsOpen` is still true.
    if (endCallback)
        endCallback(result);
    Close();
}

// Called directly, this closes without an answer: the end callback is not run.
void MenuReinforceUnitMaterialDialog::Close()
{
    isOpen = false;
    GetGameObject()->SetActive(false);
}

} // namespace VQX::Menu
