/*
 * Lets the player choose titles on a copy of what they own and have equipped, and hands the result
 * to the player file only on the decision button. Opening fills two sacks alike, adds a row for
 * each owned title and draws the equipped ones; later presses on rows and tabs change the second
 * sack alone, and the display follows it. Saving passes on both sacks, so that the changes can be
 * told from what was there. The step gates holding, deciding and cancelling, which act in
 * WatchList only. Closing destroys the rows, so the next opening builds them anew.
 */
#include "game/menus/profile/MenuProfileSettingEquipTitleWindow.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Title.h"
#include "game/data/player/PlayerFiles.h"
#include "game/menus/profile/TitleChoice.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SaveReport.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuProfileSettingEquipTitleWindow, "VQX.Menu.MenuProfileSettingEquipTitleWindow");

namespace {

using SoundDefine::ESECommonUI;
using TitleWindow = MenuProfileSettingEquipTitleWindow;

constexpr const char* ComboPattern = "Scroll View/Viewport/Content/Button_Combination";
constexpr const char* StandalonePattern = "Scroll View/Viewport/Content/Button_TitleSet";
// In the order of tabButtons: the place in this array is also the ETitleEquipType that the tab
// passes on.
constexpr std::array TabTextIDs{"PROFILE_SETTING_TITLE_TAB_NAME_COMBO", "PROFILE_SETTING_TITLE_TAB_NAME_STANDALONE"};

// Null when nothing is equipped in that place or the equipped title carries no master row, so
// ShowEquipped tests each result before it reads a name.
std::shared_ptr<MASTER_DATA_TITLE> EquippedTitle(const UserTitleSack& titles, GameDefine::ETitleType type)
{
    const std::shared_ptr<UserTitleData> title = titles.GetEquipData_ByTitleType(type);
    return title ? title->readMasterTitle : nullptr;
}

} // namespace

void TitleWindow::OnCreate()
{
    MenuScene::OnCreate();
    anchor = Find("anchor_main");
    // The three set-ups search below the anchor, so it has to be found before them.
    SetUpSystemButtons();
    SetUpTabs();
    SetUpPages();
    SetVisible(false);
}

void TitleWindow::SetUpSystemButtons()
{
    const Ref<GameObject> buttons = anchor->Find("anim_Main/Asset_QuestBase/ButtonView");
    buttons->Find<ButtonController>("Button_Decision")
        ->Set(GameManager::GetResidentText("CMN_BUTTON_DECISION"), "0", Bind(this, &TitleWindow::OnDecide));

    const Ref<ButtonController> cancel = buttons->Find<ButtonController>("Button_Cancel");
    cancel->Set(GameManager::GetResidentText("CMN_BUTTON_CANCEL"), "1", Bind(this, &TitleWindow::OnCancel));
    cancel->SetPushCmnSEType(ESECommonUI::Cancel);
}

void TitleWindow::SetUpTabs()
{
    for (std::size_t index = 0; index < tabButtons.size(); ++index) {
        // The index is at once the node's suffix, the place of the text and the kind sent on a
        // press: index 1 finds BUTTON_TAB_1 and calls OnPushTab with the kind of value 1.
        const auto tab =
            anchor->Find<ButtonController>(fmt::format("anim_Main/Asset_CMNButtonTab2/Content/BUTTON_TAB_{}", index));
        tab->SetText(MenuText(TabTextIDs[index]));
        tab->SetPushCmnSEType(ESECommonUI::TapButton);
        tab->SetPushCallback(Bind(this, &TitleWindow::OnPushTab, static_cast<ETitleEquipType>(index)));
        tabButtons[index] = tab;
    }
}

void TitleWindow::SetUpPages()
{
    comboTitleMenu = anchor->Find("anim_Main/Asset_TitleSelect/Asset_TitleCombination");
    // The template is switched off but stays in the content, because AddItem clones it for each
    // row.
    comboTitleMenu->Find<ButtonController>(ComboPattern)->SetActive(false);
    frontSelect_Btn = comboTitleMenu->Find<ButtonController>("Asset_Selected/Button_First");
    // The front and back buttons only choose which half the list offers. Equipping is left to the
    // rows.
    frontSelect_Btn->SetPushCallback(Bind(this, &TitleWindow::ShowHalves, ETitleType::Front));
    backSelect_Btn = comboTitleMenu->Find<ButtonController>("Asset_Selected/Button_Latter");
    backSelect_Btn->SetPushCallback(Bind(this, &TitleWindow::ShowHalves, ETitleType::Back));

    standaloneTitleMenu = anchor->Find("anim_Main/Asset_TitleSelect/Asset_TitleSet");
    standaloneTitleMenu->Find<ButtonController>(StandalonePattern)->SetActive(false);
}

void TitleWindow::SetVisible(bool isVisible) const
{
    anchor->SetActive(isVisible);
    Find("anchor_bg")->SetActive(isVisible);
}

void TitleWindow::Open()
{
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    step = EStep::WatchList;
    titleSack.SetUserTitleData(true);
    titleSack.SetUserPresetData();
    // Copied after both fills, so that the two sacks start out equal, presets included. From here
    // on titleSack stays as it is and serves as the base that Save compares with.
    tempTitleSack.Copy(titleSack);

    SoundManager::PlaySECmnUI(ESECommonUI::OpenWindow);
    SetVisible(true);
    // Rows follow the order of the master data. A title of type None, or one that the player
    // doesn't own, gets no row.
    for (int index = 0; index < GameManager::GetMasterDataNum_Title(); ++index) {
        const std::shared_ptr<MASTER_DATA_TITLE> title = GameManager::GetMasterData_Title_ByIndex(index);
        if (title->TitleType() != ETitleType::None && tempTitleSack.IsHave(title->TitleMasterID()))
            AddItem(title);
    }
    // These calls work on the finished rows: ShowEquipped marks them and ShowHalves hides those of
    // the other half, so they have to come after the loop.
    ShowEquipped();
    ShowHalves(ETitleType::Front);
    ShowKind(tempTitleSack.GetSelectEquipType());
}

void TitleWindow::AddItem(const std::shared_ptr<MASTER_DATA_TITLE>& title)
{
    const bool isStandalone = title->TitleType() == ETitleType::Standalone;
    const Ref<GameObject> page = isStandalone ? standaloneTitleMenu : comboTitleMenu;
    const Ref<GameObject> pattern = page->Find(isStandalone ? StandalonePattern : ComboPattern);
    const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(page->Find<ScrollRect>("Scroll View"), pattern);

    const std::string masterID = title->TitleMasterID();
    const Ref<ButtonController> button = row->GetComponent<ButtonController>();
    row->SetName(masterID);
    button->SetLabel(masterID);
    button->SetPushCallback(Bind(this, &TitleWindow::OnPushTitleItem, masterID));
    // The push callback has the ID bound in, while this one is bound without it and takes its
    // string from the button.
    button->SetHoldStartCallback(Bind(this, &TitleWindow::_holdTitleItem));
    if (isStandalone)
        FindOrAdd<UITitlePlate>(row, "gfx/resize_Title/Title")->SetData(title);
    else
        button->SetText(title->TitleName());
    itemList.push_back({.btn = button, .titleType = title->TitleType(), .masterID = masterID});
}

void TitleWindow::Close()
{
    SoundManager::PlaySECmnUI(ESECommonUI::CloseWindow);
    step = EStep::Idle;
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    // The exchange empties the member before the first row is destroyed, so no later pass over
    // itemList can meet a button that is gone.
    for (const Item& item : std::exchange(itemList, {}))
        item.btn->GetGameObject()->Destroy();
    SetVisible(false);
}

// Anything but the stand-alone kind shows the combination.
void TitleWindow::ShowKind(ETitleEquipType kind) const
{
    const bool isStandalone = kind == ETitleEquipType::Standalone;
    comboTitleMenu->SetActive(!isStandalone);
    standaloneTitleMenu->SetActive(isStandalone);
    tabButtons[0]->SetSelect(!isStandalone);
    tabButtons[1]->SetSelect(isStandalone);
}

void TitleWindow::ShowHalves(ETitleType half) const
{
    frontSelect_Btn->SetSelect(half == ETitleType::Front);
    backSelect_Btn->SetSelect(half == ETitleType::Back);
    for (const Item& item : itemList) {
        // Stand-alone rows are passed over, since they lie on the other page, which ShowKind shows
        // or hides as a whole.
        if (item.titleType != ETitleType::Standalone)
            item.btn->SetActive(item.titleType == half);
    }
}

void TitleWindow::ShowEquipped() const
{
    if (const auto front = EquippedTitle(tempTitleSack, ETitleType::Front))
        frontSelect_Btn->SetText(front->TitleName());
    if (const auto back = EquippedTitle(tempTitleSack, ETitleType::Back))
        backSelect_Btn->SetText(back->TitleName());
    if (const auto whole = EquippedTitle(tempTitleSack, ETitleType::Standalone))
        FindOrAdd<UITitlePlate>(standaloneTitleMenu, "Asset_Selected/resize_Title/Title")->SetData(whole);

    // Every row is marked again, so that the title which gave way loses its mark as the new one
    // gains it. The row's type is converted first, because IsEquip asks by kind.
    for (const Item& item : itemList) {
        const ETitleEquipType kind = GameDefine::ConvTitleEquipTypeFromTitleType(item.titleType);
        item.btn->SetSelect(tempTitleSack.IsEquip(item.masterID, kind));
    }
}

void TitleWindow::OnPushTab(ETitleEquipType kind)
{
    // Without a preset of that kind there is nothing to choose into.
    if (!tempTitleSack.GetPresetData_ByEquipType(kind))
        return;
    // The tab is part of the edit: StoreTitleChoice reads the selected kind from this sack, so the
    // tab that is open on deciding becomes the selected preset.
    tempTitleSack.SelectPreset_ByEquipType(kind);
    ShowKind(kind);
}

void TitleWindow::OnPushTitleItem(const std::string& masterID)
{
    // A row knows the master ID, but Equip takes the ID of the player's own entry, hence the
    // lookup. If there is no such entry or Equip refuses, the display stays as it is.
    const std::shared_ptr<UserTitleData> title = tempTitleSack.GetUserData_ByMasterID(masterID);
    if (title && tempTitleSack.Equip(title->UserTitleID()))
        ShowEquipped();
}

void TitleWindow::_holdTitleItem(const std::string& masterID)
{
    const std::shared_ptr<MASTER_DATA_TITLE> title = GameManager::GetMasterData_Title(masterID);
    // Tested here so that a hold can't open a second dialog over the first, or one during a save.
    if (title && step == EStep::WatchList)
        Start(ShowCondition(title->TitleCondition()));
}

// The text is taken by value, because the coroutine can outlive the string it was started with.
Task TitleWindow::ShowCondition(std::string condition)
{
    step = EStep::ViewDitail_Main;
    co_await GameManager::CreateDecideWindow({.text = std::move(condition)});
    step = EStep::WatchList;
}

void TitleWindow::OnDecide()
{
    if (step == EStep::WatchList)
        Start(Save());
}

void TitleWindow::OnCancel()
{
    if (step == EStep::WatchList)
        Close();
}

Task TitleWindow::Save()
{
    // From here until Close, further presses on decide and cancel are ignored, and so are holds.
    step = EStep::Save_Main;
    const SaveFailure failure = PlayerFiles::UpdateWorkingCopy(
        [this](PrefsData::DATA_USER& player) { StoreTitleChoice(titleSack, tempTitleSack, player); });
    if (failure != SaveFailure::None)
        co_await ReportFailedSave(failure);
    // Reached after a failed save too, once its report has been awaited. The edits end with the
    // window, as Open fills both sacks again.
    Close();
}

} // namespace VQX::Menu
