/*
 * Shows the contents of an item set in two dialogs, one only for viewing and one that asks for a
 * decision. Both build on a base that clones a hidden template row for each member and destroys
 * the clones on closing. Open shows the window, stores the settings and fills the rows; a button
 * then reports through the callback in the settings, clears them and closes. Rows are appended, so
 * a dialog has to be closed before it is opened again.
 */
#include "game/menus/exchange/MenuExchangeSetItemDialogs.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/menus/details/SysDetailsFormationWindow2.h"
#include "game/menus/details/SysDetailsGofuWindow2.h"
#include "game/menus/details/SysDetailsItemWindow2.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/exchange/UIExchangePossessionViewItem.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using GameDefine::EPresentType;
using EExchangeGroupType = UserItemExchangeGroupData::EExchangeGroupType;

constexpr std::string_view ScrollPath = "Dialog_Widget/Dialog_Present_Bulk/Scroll View";
constexpr std::string_view ScrollbarPath = "Dialog_Widget/Dialog_Present_Bulk/Scroll View/Scrollbar";
constexpr std::string_view MessagePartPath = "Asset_Base/Text_Dialog_Title2";
// Also the last part of the template's path below the scroll view, so it has to match the object's
// name in the scene.
constexpr const char* RowTemplateName = "Prefab_PresentList_S";
constexpr const char* ButtonFaceName = "gfx";
constexpr float ScrollTop = 1.0f;
// Owned pieces of dress-up and formations are covered, and their texts light; everything else reads dark.
constexpr Color OwnedTextColor = Color::FromBytes(250, 250, 250, 255);
constexpr Color PlainTextColor = Color::FromBytes(80, 80, 80, 255);

// Decides only about the dark cover. An owned weapon, for instance, still gets the possession mark
// in SetData, but stays uncovered with dark text.
bool IsCoveredWhenOwned(EPresentType type)
{
    return type == EPresentType::Formation || type == EPresentType::Costume || type == EPresentType::Accessory ||
           type == EPresentType::PoseItem;
}

bool IsAcquired(const UserPresentData& member)
{
    return GameManager::GetUserData().ExchangeSack().CheckAcquired(member);
}

std::string RewardName(const UserPresentData& present)
{
    return GameManager::GetAttachmentItemName(present.PresentType(), present.PresentContent(), false);
}

// The member's own detail window, over the dialog, which stays open.
void OpenMemberDetail(std::shared_ptr<UserPresentData> member)
{
    // A row can hold a null member, since SetData accepts one, and pushing such a row then does
    // nothing.
    if (!member)
        return;
    const std::string& content = member->PresentContent();
    switch (member->PresentType()) {
    case EPresentType::Item:
        GameManager::CreateDetailsItemWindow({.mstItemData = GameManager::GetMasterData_Item(content)});
        break;
    // This window is given the ID itself, while the other three get a master record looked up from
    // it.
    case EPresentType::Weapon:
        GameManager::CreateDetailsWeaponWindow({.masterWeaponIdToSimple = content});
        break;
    case EPresentType::Formation:
        GameManager::CreateDetailsFormationWindow({.masterData = GameManager::GetMasterData_Formation(content)});
        break;
    case EPresentType::Amulet:
        GameManager::CreateDetailsGofuWindow({.masterData = GameManager::GetMasterData_Amulet(content)});
        break;
    // Costumes, accessories, pose items and other types open no window, so a push on them has no
    // effect.
    default:
        break;
    }
}

} // namespace

VQX_COMPONENT(UIExchangeSetItemListItem, "VQX.Menu.UIExchangeSetItemListItem");
VQX_COMPONENT(MenuExchangeSetItemDetailDialog, "VQX.Menu.MenuExchangeSetItemDetailDialog");
VQX_COMPONENT(MenuExchangeSetItemExecuteDialog, "VQX.Menu.MenuExchangeSetItemExecuteDialog");

// --- One member ---

void UIExchangeSetItemListItem::BindParts()
{
    // The exchange returns the old flag, so the first call binds the parts and later ones return
    // at once. SetData can therefore call this each time, whether or not the row was bound before.
    if (std::exchange(isAwake, true))
        return;
    top_GO = GetGameObject();
    // The parts of a row that is a themed button lie on its picture.
    const Ref<GameObject> faceGO = top_GO->Find(ButtonFaceName);
    // Without a face object the parts are looked up directly under the row.
    const Ref<GameObject> face = faceGO ? faceGO : top_GO;
    icon = face->Find<UIIconLoader>("UI_Icon_Loader");
    have_GO = face->Find("Image_Possession");
    name_Text = face->Find<TextController>("Text_ItemName");
    cross_Text = face->Find<TextController>("Text_ItemName/Text_Batsu");
    num_Text = face->Find<TextController>("Text_ItemName/Text_Batsu/Text_Num");
    dark_Image = face->Find("Image/Dark");
    button = top_GO->GetComponent<ButtonController>();
    // The button is optional; a row without one only displays. The callback and the member are
    // read at the moment of the push, so setting either later still takes effect.
    if (button)
        button->SetPushCallback(Bind(this, [](UIExchangeSetItemListItem& row, auto&&...) {
            if (row.callbackPush)
                row.callbackPush(row.data);
        }));
}

void UIExchangeSetItemListItem::SetData(std::shared_ptr<UserPresentData> member)
{
    BindParts();
    data = std::move(member);
    // With no member the parts keep what they showed before, and only the stored data changes.
    if (!data)
        return;
    icon->CreateIcon_ByPresentData(data);
    name_Text->SetText(RewardName(*data));
    const int amount = data->PresentNum();
    // The number lies below the cross in the hierarchy, so hiding the cross hides both. An amount
    // of 1 shows the name alone, while 3 shows the cross and "3".
    cross_Text->GetGameObject()->SetActive(amount > 1);
    num_Text->SetText(std::to_string(amount));
    const bool isOwned = IsAcquired(*data);
    have_GO->SetActive(isOwned);
    // Covering needs both the right type and ownership: an owned costume is dark with light text,
    // an unowned one is plain.
    const bool isCovered = IsCoveredWhenOwned(data->PresentType()) && isOwned;
    dark_Image->SetActive(isCovered);
    const Color color = isCovered ? OwnedTextColor : PlainTextColor;
    for (const Ref<TextController>& text : {name_Text, cross_Text, num_Text})
        text->SetTextColor(color);
}

// --- What both dialogs share ---

void MenuExchangeSetItemDialogBase::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    scroll = FindPart<ScrollRect>(ScrollPath);
    itemBase_GO = scroll->Find(std::string("Viewport/Content/") + RowTemplateName);
    // The template is only a source for clones and must not appear as a row itself.
    itemBase_GO->SetActive(false);
    title_Text = FindPart<TextController>(TitlePath);
    msg_Text = FindPart<TextController>(MessagePartPath);
    // The dialog stays hidden from here until Open activates its object.
    GetGameObject()->SetActive(false);
}

// Adds one row for each member and tells whether the player already owns at least one. An entry
// that is not an item set adds no rows and gives false. The entry must have its ExchangeItemData,
// which is dereferenced here.
bool MenuExchangeSetItemDialogBase::FillMembers(const UserItemExchangeData& entry)
{
    const UserPresentData& reward = *entry.ExchangeItemData();
    bool isAnyOwned = false;
    if (!reward.IsItemSet())
        return isAnyOwned;
    for (int i = 0; i < reward.ItemSetNum(); ++i) {
        const auto member = reward.GetItemSetData_ByIndex(i);
        const Ref<GameObject> clone =
            ExtScrollRect::VQX_AddCloneContent_Core<UIExchangeSetItemListItem>(scroll, itemBase_GO);
        const Ref<UIExchangeSetItemListItem> row = clone->GetComponent<UIExchangeSetItemListItem>();
        // Set on each clone, because a row without a callback ignores its push.
        row->SetCallbackPush(&OpenMemberDetail);
        row->SetData(member);
        itemList.push_back(row);
        // Once true it stays true, and the remaining members are not looked up here: with only the
        // second of three owned, it goes false, true, true.
        isAnyOwned = isAnyOwned || (member && IsAcquired(*member));
    }
    return isAnyOwned;
}

void MenuExchangeSetItemDialogBase::ShowTitleAndMessage(const UserItemExchangeData& entry,
                                                        const std::string& message) const
{
    SetTitle(RewardName(*entry.ExchangeItemData()));
    SetPartText(MessagePartPath, message);
}

// Ends the display without reporting to anyone, so the button handlers call the callback before
// they come here.
void MenuExchangeSetItemDialogBase::CloseDialog()
{
    isOpen = false;
    SetMenuActive(false);
    Close();
    for (const Ref<UIExchangeSetItemListItem>& row : itemList)
        row->GetGameObject()->Destroy();
    // The references have to go with the destroyed objects; otherwise the next closing would
    // destroy the same rows again.
    itemList.clear();
}

// --- The detail dialog ---

void MenuExchangeSetItemDetailDialog::OnCreate()
{
    MenuExchangeSetItemDialogBase::OnCreate();
    scrollbar = FindPart<Scrollbar>(ScrollbarPath);
    // The callback is taken out of the settings before it is called, so it runs at most once for
    // each opening. It runs while the dialog is still open; settings and rows are cleared only
    // afterwards.
    close_Button = BindButton(NoButtonPath, [this] {
        if (const EndDelegate report = std::exchange(settings.endCallback, nullptr))
            report();
        settings = {};
        CloseDialog();
    });
}

void MenuExchangeSetItemDetailDialog::Open(Settings inSettings)
{
    GetGameObject()->SetActive(true);
    SysCmnDialogWindow::Open();
    settings = std::move(inSettings);
    isOpen = true;
    // The scrollbar is reset on each opening, because the same dialog object is used again and
    // could keep the position from last time.
    if (scrollbar)
        scrollbar->SetValue(ScrollTop);
    // Without an entry the window still opens, without rows, and its button still reports and
    // closes.
    if (!settings.exchangeItemData)
        return;
    ShowTitleAndMessage(*settings.exchangeItemData, MenuText("EXCHANGE_SETITEM_DETAIL_MSG"));
    // The result is not needed: this dialog has one message, whether or not a member is owned.
    FillMembers(*settings.exchangeItemData);
}

// --- The execute dialog ---

void MenuExchangeSetItemExecuteDialog::OnCreate()
{
    MenuExchangeSetItemDialogBase::OnCreate();
    // Both buttons end in Finish and differ only in the flag that the callback receives.
    decide_Button = BindButton(YesButtonPath, [this] { Finish(false); });
    cancel_Button = BindButton(NoButtonPath, [this] { Finish(true); });
    decideButton_Text = decide_Button->GetGameObject()->Find<TextController>(ButtonTextPath);
    cancelButton_Text = cancel_Button->GetGameObject()->Find<TextController>(ButtonTextPath);
    // This label is the same for every entry and is set once; the one on the decide button depends
    // on the group type and is set in Open.
    cancelButton_Text->SetText(GameManager::GetResidentText("CMN_BUTTON_CLOSE"));
    possessView_Item = Body()->Find("Possess")->GetOrAddComponent<UIExchangePossessionViewItem>();
}

void MenuExchangeSetItemExecuteDialog::Open(Settings inSettings)
{
    GetGameObject()->SetActive(true);
    SysCmnDialogWindow::Open();
    settings = std::move(inSettings);
    isOpen = true;
    if (!settings.exchangeItemData)
        return;
    const UserItemExchangeData& entry = *settings.exchangeItemData;
    // The rows are filled before the message is shown, because the text depends on whether a
    // member is already owned.
    const bool isWarning = FillMembers(entry);
    // Any group type other than ExchangeMenu gets the wording for buying.
    const bool isExchange = settings.groupType == EExchangeGroupType::ExchangeMenu;
    // Two conditions choose among four texts. An ExchangeMenu group with an owned member takes the
    // exchange text ending in _WARNING; another group with nothing owned takes the plain buying
    // text.
    if (isExchange)
        messageID =
            isWarning ? "EXCHANGE_EXCHANGE_SET_ITEM_EXEC_MESSAGE_WARNING" : "EXCHANGE_EXCHANGE_SET_ITEM_EXEC_MESSAGE";
    else
        messageID = isWarning ? "EXCHANGE_BUY_SET_ITEM_EXEC_MESSAGE_WARNING" : "EXCHANGE_BUY_SET_ITEM_EXEC_MESSAGE";
    ShowTitleAndMessage(entry, MenuText(messageID));
    decideButton_Text->SetText(MenuText(isExchange ? "EXCHANGE_EXCHANGE_COUNT_DIALOG_RIGHT_BUTTON"
                                                   : "EXCHANGE_BUY_COUNT_DIALOG_RIGHT_BUTTON"));
    // The view gets the entry's LowOrderPresentData, not the reward, and the entry must have it.
    // The count is fixed at 1, and Finish reports no count either.
    possessView_Item->SetData(*entry.LowOrderPresentData(), 1);
}

// Reports the choice once, then clears the settings, which also drops this dialog's hold on the
// entry, and closes. The callback is optional; without it the dialog just closes.
void MenuExchangeSetItemExecuteDialog::Finish(bool isCancel)
{
    if (const EndDelegate report = std::exchange(settings.endCallback, nullptr))
        report({.isCancel = isCancel});
    settings = {};
    CloseDialog();
}

} // namespace VQX::Menu
