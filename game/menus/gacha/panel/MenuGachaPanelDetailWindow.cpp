/*
 * Shows one panel gacha's sheet in a window and tells whoever opened it, through a callback,
 * whether the player asked for the next sheet. OnCreate looks up the parts and wires three
 * buttons: two lead to Close with a different answer, the third opens the gacha's web page. Open
 * stores the settings, and Close reports and then clears them, so the group data is held only
 * while the window is open. isOpen guards both, which makes a second Open or Close do nothing.
 */
#include "game/menus/gacha/panel/MenuGachaPanelDetailWindow.h"

#include "game/data/records/gacha/UserGachaGroupData.h"
#include "game/menus/gacha/panel/PanelSlots.h"
#include "game/menus/gacha/panel/UIGachaPanelItemComplex.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuGachaPanelDetailWindow, "VQX.Menu.MenuGachaPanelDetailWindow");

namespace {

using SoundDefine::ESECommonUI;

} // namespace

void MenuGachaPanelDetailWindow::OnCreate()
{
    MenuScene::OnCreate();
    FindParts();
}

void MenuGachaPanelDetailWindow::FindParts()
{
    const Ref<GameObject> main = Find("anchor_Main/anim_Main");
    close_Button = main->Find<ButtonController>("Button_Close");
    close_Button->SetPushCmnSEType(ESECommonUI::CloseWindow);
    close_Button->SetPushCallback(Bind(
        this, [](MenuGachaPanelDetailWindow& window, const std::string&, const std::string&) { window.Close(false); }));
    next_Button = main->Find<ButtonController>("Button_Next");
    next_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    next_Button->SetPushCallback(Bind(
        this, [](MenuGachaPanelDetailWindow& window, const std::string&, const std::string&) { window.Close(true); }));
    banner_Button = main->Find<ButtonController>("Button_Banner");
    banner_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    banner_Button->SetPushCallback(Bind(this, [](MenuGachaPanelDetailWindow& window, const std::string&,
                                                 const std::string&) { window.OpenBannerPage(); }));
    banner_Image = banner_Button->Find<ImageController>("gfx/image_Banner");
    const Ref<GameObject> sheet = main->Find("Asset_PanelBoard");
    sheetNum_Text = sheet->Find<TextController>("Text_Number");
    panelItemContent_Trans = sheet->Find("Viewport/Content");
    // The pattern cell lies under the same content as its copies; Build hides it, so only the
    // copies can show.
    panelItemBase_GO = panelItemContent_Trans->Find("Asset_PanelChanceItem");
    panel_ItemList = PanelSlots::Build<UIGachaPanelItemComplex>(panelItemContent_Trans, panelItemBase_GO);
    desc_Text = main->Find<TextController>("Asset_equip/Text");
}

void MenuGachaPanelDetailWindow::Open(Settings settings)
{
    // Without group data the window stays closed, and the end callback of these settings is never
    // called.
    if (isOpen || !settings.targetGroupData)
        return;
    nowSettings = std::move(settings);
    const UserGachaGroupData& group = *nowSettings.targetGroupData;
    // The sheet may be null: the next button is then disabled, the number reads 0 and the cells
    // are hidden.
    const UserGachaPanelData* sheet = group.PanelData().get();
    banner_Image->LoadImage_WWW(group.Banner_URL(), true, true, false);
    next_Button->SetEnable(sheet && sheet->IsPossibleNextSheet(), true);
    sheetNum_Text->SetText(std::to_string(sheet ? sheet->SheetChangeNow() : 0));
    PanelSlots::Fill(panel_ItemList, sheet);
    if (ctrl)
        desc_Text->SetText(MenuText("GACHA_PANEL_DETAIL_WINDOW_DESC"));
    SetMenuActive(true);
    isOpen = true;
}

void MenuGachaPanelDetailWindow::Close(bool isRequestNextSheet)
{
    if (!isOpen)
        return;
    // The callback is taken out before it runs, so it runs at most once for each Open. isOpen is
    // still true at that moment, so an Open made from inside the callback is ignored.
    const DelegateEndCallback report = std::exchange(nowSettings.endCallback, nullptr);
    if (report)
        report({.isRequestNextSheet = isRequestNextSheet});
    SetMenuActive(false);
    isOpen = false;
    nowSettings = {};
    PanelSlots::Fill(panel_ItemList, nullptr);
}

void MenuGachaPanelDetailWindow::OpenBannerPage()
{
    if (nowSettings.targetGroupData)
        static_cast<void>(GameManager::CreateWebViewWindow(nowSettings.targetGroupData->Detail_URL(), false));
}

} // namespace VQX::Menu
