/*
 * Builds one button for each sort key that a list offers and lets the player choose among them. A
 * caller fills Settings, by hand or through the presets, and passes it to CreateCmnSortWindow. Set
 * then clones the buttons, marks the initial key and opens the window. A press on a key only moves
 * the selection in selectSortType; the answer goes out when Cancel or Decision calls Finish.
 */
#include "game/menus/lists/SysCmnSortDialogWindow.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

namespace VQX::Menu {

using MenuDefine::EListSortType;
using enum EListSortType;

VQX_COMPONENT(SysCmnSortDialogWindow, "VQX.Menu.SysCmnSortDialogWindow");

void SysCmnSortDialogWindow::Settings::AddSorts(std::initializer_list<EListSortType> keys)
{
    // Keys go to the end, so presets can be combined and the order of calls is the order of
    // buttons: SetDefaultFormationItems followed by SetDefaultFormationItemsForTeam gives 2 + 10 =
    // 12 keys. A key added twice gets two buttons that light up together, because Select compares
    // keys.
    sortList.insert(sortList.end(), keys);
}

void SysCmnSortDialogWindow::Settings::SetDefaultUnitCardItems()
{
    AddSorts({Rarity, Level, GetDate, EListSortType::Name});
    AddSorts({PRM_HP, PRM_OFF, PRM_DEF, PRM_PHY, PRM_MEN, PRM_AGI, PRM_CON});
}

void SysCmnSortDialogWindow::Settings::SetTowerUnitCardItems()
{
    SetDefaultUnitCardItems();
    // Follows the 4 + 7 shared keys, so it is the twelfth button if the list was empty before.
    AddSort(USE_COUNT);
}

void SysCmnSortDialogWindow::Settings::SetDefaultSupportCardItems()
{
    AddSorts({Rarity, Level, GetDate, EListSortType::Name, PRM_SIN, PRM_GI, PRM_TAI, SP});
}

void SysCmnSortDialogWindow::Settings::SetDefaultSupportCardMaterials()
{
    AddSorts({Rarity, Level, GetDate, EListSortType::Name, PRM_SIN, PRM_GI, PRM_TAI, Exp, SP});
}

void SysCmnSortDialogWindow::Settings::SetDefaultWeaponItems()
{
    AddSorts({Rarity, Strengthen, GetDate, EListSortType::Name});
    AddSorts({PRM_OFF, PRM_DEF, PRM_PHY, PRM_MEN, PRM_HP, PRM_AGI, PRM_CON, PRM_DGE, PRM_CRI, PRM_LS});
}

void SysCmnSortDialogWindow::Settings::SetDefaultWeaponCreateItems()
{
    AddSorts({Rarity, EListSortType::Name, PRM_OFF});
}

void SysCmnSortDialogWindow::Settings::SetDefaultWeaponRefineItems()
{
    SetDefaultWeaponCreateItems();
}

void SysCmnSortDialogWindow::Settings::SetDefaultAmuletItems()
{
    AddSorts({Rarity, GetDate, EListSortType::Name, PRM_DEF});
}

void SysCmnSortDialogWindow::Settings::SetDefaultFormationItems()
{
    AddSorts({Level, EListSortType::Name});
}

void SysCmnSortDialogWindow::Settings::SetDefaultFormationItemsForTeam()
{
    AddSorts({PRM_OFF, PRM_DEF, PRM_PHY, PRM_MEN, PRM_HP, PRM_AGI, PRM_CON, PRM_DGE, PRM_CRI, PRM_LS});
}

void SysCmnSortDialogWindow::Settings::SetDefaultItems()
{
    AddSorts({EListSortType::Name, Sale});
}

void SysCmnSortDialogWindow::Settings::SetDefaultFriendItems()
{
    // Rarity, the initial value of initSelectSortType, is not among these keys; unless the caller
    // names one of them, Set starts on LoginTime.
    AddSorts({LoginTime, Power});
}

void SysCmnSortDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    sort_ScrollRect = FindPart<ScrollRect>("Dialog_Widget/Dialog_Sort_Sort_000/Scroll View");
    // Content needs at least one child, because front() takes the first one as the pattern.
    sortItem_GO = sort_ScrollRect->Find("Viewport/Content")->Children().front();
    sortItem_GO->SetActive(false);
    BindButton("ButtonView/Button_Cancel", Bind(this, &SysCmnSortDialogWindow::Finish, true),
               SoundDefine::ESECommonUI::Cancel);
    BindButton("ButtonView/Button_Decision", Bind(this, &SysCmnSortDialogWindow::Finish, false));
}

void SysCmnSortDialogWindow::Set(Settings inSettings)
{
    // Only the callback is moved out. The key list stays whole, and inSettings lives until the end
    // of Set, so the reference to it below holds.
    endCallBack = std::move(inSettings.endCallback);
    const std::vector<EListSortType>& keys = inSettings.sortList;
    for (const EListSortType key : keys)
        AddKeyButton(key);

    const bool isOffered = std::ranges::find(keys, inSettings.initSelectSortType) != keys.end();
    // Must come after the buttons are added, since Select marks only those in sortItemList. With
    // Level and Name offered and Rarity asked for, Level is chosen. An empty list keeps the
    // requested key, as front() needs an element.
    Select(isOffered || keys.empty() ? inSettings.initSelectSortType : keys.front());
    Open();
}

void SysCmnSortDialogWindow::AddKeyButton(EListSortType key)
{
    const std::string label = std::to_string(static_cast<int>(key));
    const Ref<GameObject> item = ExtScrollRect::VQX_AddCloneContent(sort_ScrollRect, sortItem_GO);
    item->SetName("Key_" + label);

    const Ref<ButtonController> button = item->GetComponent<ButtonController>();
    button->Set(GameManager::GetListSortTypeName(key), label, Bind(this, &SysCmnSortDialogWindow::Select, key));
    sortItemList.push_back({button, key});
}

void SysCmnSortDialogWindow::Select(EListSortType key)
{
    selectSortType = key;
    for (const KeyButton& item : sortItemList)
        item.button->SetSelect(item.key == key);
}

void SysCmnSortDialogWindow::Finish(bool isCancelled)
{
    // The current key goes along on a cancel too, so the flag decides whether it counts.
    Answer(endCallBack, isCancelled, selectSortType);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSortWindow(Menu::SysCmnSortDialogWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnSortDialogWindow>(Menu::ESysWindowType::CmnSort, std::move(settings));
}

} // namespace VQX::GameManager
