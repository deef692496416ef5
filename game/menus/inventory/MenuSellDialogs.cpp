/*
 * Runs the confirmation and warning windows for selling support cards, equipment and items. Each
 * window builds its rows or slots once in OnCreate and keeps them hidden; Open then stores the
 * settings, writes the texts and shows as many rows as there are records. A press on either button
 * goes through the window's OnDecide or OnCancel to a shared Report, which hands the answer to the
 * caller's callback and closes the window. Since the objects are reused, each opening starts by
 * hiding what the last one showed.
 */
#include "game/menus/inventory/MenuSellDialogs.h"

#include "engine/base/Log.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/ui/icons/amulets/UIAmuletListItem2.h"
#include "game/ui/icons/items/UIItemListItem2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

#include <algorithm>

namespace VQX::Menu {
namespace {

using Sound = SoundDefine::ESECommonUI;

constexpr std::string_view TotalPath = "Asset_saleTotalData/anim_slideIn/Text_totalCost";
constexpr std::string_view PriceLabelPath = "Asset_saleTotalData/anim_slideIn/Text_labelTotalCost";
constexpr std::string_view SupportContentPath = "Dialog_Widget/Dialog_Sale00/Content";
constexpr std::string_view SupportSlotPath = "Dialog_Widget/Dialog_Sale00/Content/Resize_Asset_supportIcon";
// A prefix: CloneRows adds the name of the row pattern to it.
constexpr std::string_view EquipmentContentPath = "Dialog_Widget/Dialog_Sale02/Scroll View/Viewport/Content";
constexpr std::string_view ItemRowPath = "Dialog_Widget/Dialog_Sale03/Prefab_List_Item2";
constexpr std::string_view CountButtonsPath = "Dialog_Widget/Dialog_Sale03/Asset_Kaisu";
constexpr std::string_view CountTextPath = "Dialog_Widget/Dialog_Sale03/Asset_SelectNum/Text_Num";

// Tests for the all-zero colour that Settings starts with, not for alpha alone. A colour of red 1
// and alpha 0 does not count and would be used as given.
bool IsTransparent(const Color& color)
{
    return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
}

// Copies at most count records, and fewer when there are fewer: of 14 records with a count of 10
// the first 10 are kept, of 3 all 3. The limit keeps the end iterator inside the vector.
template <class Record>
std::vector<std::shared_ptr<Record>> FirstOf(const std::vector<std::shared_ptr<Record>>& records, std::size_t count)
{
    return {records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(count, records.size()))};
}

// Makes a fixed number of hidden rows from a pattern in the window's scroll content. The pattern
// is switched off and serves just as the source of the clones.
template <class Row>
std::vector<Ref<Row>> CloneRows(Ref<GameObject> body, std::string_view patternName, int count)
{
    const Ref<GameObject> pattern = body->Find(fmt::format("{}/{}", EquipmentContentPath, patternName));
    pattern->SetActive(false);
    RowList list(pattern);
    std::vector<Ref<Row>> rows;
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> row = list.Add();
        row->SetActive(false);
        rows.push_back(row->GetOrAddComponent<Row>());
    }
    list.PassDragsOn();
    return rows;
}

// Stops at the shorter of the two lists. Rows past the last record are left as they are, so they
// must have been hidden before.
template <class Row, class Record>
void FillRows(const std::vector<Ref<Row>>& rows, const std::vector<std::shared_ptr<Record>>& records)
{
    for (std::size_t i = 0; i < rows.size() && i < records.size(); ++i) {
        rows[i]->GetGameObject()->SetActive(true);
        rows[i]->SetData(records[i]);
    }
}

} // namespace

VQX_COMPONENT(MenuSellSupportDialog, "VQX.Menu.MenuSellSupportDialog");
VQX_COMPONENT(MenuSellSupportWarningDialog, "VQX.Menu.MenuSellSupportWarningDialog");
VQX_COMPONENT(MenuSellEquipmentDialog, "VQX.Menu.MenuSellEquipmentDialog");
VQX_COMPONENT(MenuSellEquipmentWarningDialog, "VQX.Menu.MenuSellEquipmentWarningDialog");
VQX_COMPONENT(MenuSellItemDialog, "VQX.Menu.MenuSellItemDialog");

// Binds both buttons to the virtual handlers, so each window supplies its own answer. A derived
// OnCreate has to call this first if it uses decide_Button, as the support confirmation does to
// read the button's label.
void MenuSellDialogBase::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    decide_Button = BindButton(YesButtonPath, [this] {
        Log::Info("Push Decide");
        OnDecide();
    });
    cancel_Button = BindButton(
        NoButtonPath,
        [this] {
            Log::Info("Push Cancel");
            OnCancel();
        },
        Sound::Cancel);
}

// The first step of each window's Open. It must come before any row is shown, because HideRows at
// its end would hide it again. The Open called here takes no settings: it is the one inherited
// from the window base, not the derived one.
void MenuSellDialogBase::BeginOpen()
{
    isOpen = true;
    GetGameObject()->SetActive(true);
    Open();
    HideRows();
}

void MenuSellDialogBase::Report(EndDelegate& callback, SellDialogResult result)
{
    // The callback is moved out of the settings before it runs, so it is called at most once per
    // opening, and it stays alive even if the settings are replaced meanwhile. It runs before
    // isOpen is cleared, so IsOpen() is still true inside it. An empty callback is skipped and the
    // window closes all the same.
    if (const EndDelegate report = std::exchange(callback, nullptr))
        report(result);
    isOpen = false;
    Close();
    HideRows();
}

void MenuSellDialogBase::ShowTotal(std::int64_t total) const
{
    SetPartText(TotalPath, std::to_string(total));
}

void MenuSellDialogBase::ShowDescription(const std::string& text) const
{
    SetPartText(DescriptionPath, text);
}

// Meant to run once per object: a second call would add another ten slots to the same list.
void SupportSlots::Build(Ref<GameObject> content, Ref<GameObject> pattern)
{
    pattern->SetActive(false);
    for (int i = 0; i < SlotCount; ++i) {
        const Ref<GameObject> slot = pattern->Clone(content);
        slot->SetActive(false);
        slots.push_back(slot);
    }
}

// Switches slots on but none off. With 4 cards, slots 0 to 3 are shown, and the other six stay
// hidden only because BeginOpen has hidden the lot.
void SupportSlots::Show(const std::vector<std::shared_ptr<UserSupportCardData>>& cards) const
{
    for (std::size_t i = 0; i < slots.size() && i < cards.size(); ++i) {
        slots[i]->SetActive(true);
        slots[i]->Find("Asset_supportIcon2")->GetOrAddComponent<UISupIcon2>()->SetData(cards[i]);
    }
}

void SupportSlots::Hide() const
{
    for (const Ref<GameObject>& slot : slots)
        slot->SetActive(false);
}

void MenuSellSupportDialog::OnCreate()
{
    MenuSellDialogBase::OnCreate();
    slots.Build(Body()->Find(SupportContentPath), Body()->Find(SupportSlotPath));
    const Ref<TextController> comment = FindOrAdd<TextController>(Body(), DescriptionPath);
    // The prefab's own colour and texts are kept here, before the first Open can overwrite them.
    // Open falls back on them for each setting left empty, so a caller's texts don't linger into
    // the next opening.
    TextBaseColor = comment->TextColor();
    baseComment = comment->GetText();
    baseTitle = FindOrAdd<TextController>(Body(), TitlePath)->GetText();
    basePrice = FindOrAdd<TextController>(Body(), PriceLabelPath)->GetText();
    baseDecide = FindOrAdd<TextController>(*decide_Button->GetGameObject(), ButtonTextPath)->GetText();
}

void MenuSellSupportDialog::Open(Settings inSettings)
{
    BeginOpen();
    settings = std::move(inSettings);
    SetPartText(TitlePath, settings.textTitle.empty() ? baseTitle : settings.textTitle);
    SetPartText(DescriptionPath, settings.textComment.empty() ? baseComment : settings.textComment);
    // The caller's colour is used only together with the caller's comment, and only if it isn't
    // the all-zero default. In the other cases the prefab's colour is put back.
    FindOrAdd<TextController>(Body(), DescriptionPath)
        ->SetTextColor(settings.textComment.empty() || IsTransparent(settings.commentColor) ? TextBaseColor
                                                                                            : settings.commentColor);
    SetPartText(PriceLabelPath, settings.textPrice.empty() ? basePrice : settings.textPrice);
    FindOrAdd<TextController>(*decide_Button->GetGameObject(), ButtonTextPath)
        ->SetText(settings.textDecide.empty() ? baseDecide : settings.textDecide);
    ShowTotal(settings.totalMoney);
    slots.Show(FirstOf(settings.sellSupList, SupportSlots::SlotCount));
}

void MenuSellSupportDialog::OnDecide()
{
    Report(settings.endCallback, {.isCancel = false});
}

void MenuSellSupportDialog::OnCancel()
{
    Report(settings.endCallback, {.isCancel = true});
}

void MenuSellSupportWarningDialog::OnCreate()
{
    MenuSellDialogBase::OnCreate();
    slots.Build(Body()->Find(SupportContentPath), Body()->Find(SupportSlotPath));
}

void MenuSellSupportWarningDialog::Open(Settings inSettings)
{
    BeginOpen();
    settings = std::move(inSettings);
    slots.Show(FirstOf(settings.sellSupList, SupportSlots::SlotCount));
    std::string text;
    if (settings.isWarningRarity)
        text = MenuText(SELL_WARNING_SUPPORT_RARITY_TEXT_ID);
    // The line break is added only after a first warning. Both flags give two lines, the
    // limit-count flag alone gives one line without a leading break, and neither gives an empty
    // text.
    if (settings.isWarningLimitCount)
        text += (text.empty() ? "" : "\n") + MenuText(SELL_WARNING_SUPPORT_LIMIT_COUNT_TEXT_ID);
    ShowDescription(text);
}

void MenuSellSupportWarningDialog::OnDecide()
{
    Report(settings.endCallback, {.isCancel = false});
}

void MenuSellSupportWarningDialog::OnCancel()
{
    Report(settings.endCallback, {.isCancel = true});
}

// Builds rows for both kinds, so one window can show swords at one opening and amulets at the
// next. The warning window inherits this.
void MenuSellEquipmentDialog::OnCreate()
{
    MenuSellDialogBase::OnCreate();
    weaponList = CloneRows<UIWeaponListItem2>(Body(), "Prefab_List_Okatana2", RowCount);
    amuletList = CloneRows<UIAmuletListItem2>(Body(), "Prefab_List_Gofu2", RowCount);
}

void MenuSellEquipmentDialog::Open(Settings inSettings)
{
    BeginOpen();
    settings = std::move(inSettings);
    // ShowsTotal and Description are the two points where the warning differs from the
    // confirmation; the rest of the opening is common.
    if (ShowsTotal())
        ShowTotal(settings.totalMoney);
    ShowRows();
    // An empty description leaves the text in the window untouched.
    if (const std::string text = Description(); !text.empty())
        ShowDescription(text);
}

std::string MenuSellEquipmentDialog::Description() const
{
    if (settings.itemType == EItemType::Weapon)
        return MenuText(SELL_WEAPON_DIALOG_TITLE_TEXT_ID);
    if (settings.itemType == EItemType::Amulet)
        return MenuText(SELL_AMULET_DIALOG_TITLE_TEXT_ID);
    return {};
}

std::string MenuSellEquipmentWarningDialog::Description() const
{
    if (!settings.isWarningRarity)
        return {};
    if (settings.itemType == EItemType::Weapon)
        return MenuText(SELL_WARNING_WEAPON_RARITY_TEXT_ID);
    if (settings.itemType == EItemType::Amulet)
        return MenuText(SELL_WARNING_AMULET_RARITY_TEXT_ID);
    return {};
}

// Fills just the list that matches the item type; the other one was already hidden by BeginOpen.
void MenuSellEquipmentDialog::ShowRows() const
{
    if (settings.itemType == EItemType::Weapon)
        FillRows(weaponList, FirstOf(settings.sellWepList, RowCount));
    else if (settings.itemType == EItemType::Amulet)
        FillRows(amuletList, FirstOf(settings.sellAmuList, RowCount));
}

// Hides both lists whatever the present type is, because this runs before the new settings are
// stored and the last opening may have shown the other kind.
void MenuSellEquipmentDialog::HideRows()
{
    for (const auto& row : weaponList)
        row->GetGameObject()->SetActive(false);
    for (const auto& row : amuletList)
        row->GetGameObject()->SetActive(false);
}

void MenuSellEquipmentDialog::OnDecide()
{
    Report(settings.endCallback, {.isCancel = false});
}

void MenuSellEquipmentDialog::OnCancel()
{
    Report(settings.endCallback, {.isCancel = true});
}

void MenuSellItemDialog::OnCreate()
{
    MenuSellDialogBase::OnCreate();
    item = Body()->Find(ItemRowPath)->GetOrAddComponent<UIItemListItem2>();
    selectNum_Text = FindOrAdd<TextController>(Body(), CountTextPath);
    // Makes one count button. The change function runs at each press, so it works from the count
    // and limit of that moment, not of the binding. The name is used up at once in the path, while
    // the log text is kept by pointer and so must be a literal or live as long as the button.
    const auto countButton = [this](std::string_view name, const char* log, auto change) {
        return BindButton(
            fmt::format("{}/{}", CountButtonsPath, name),
            [this, log, change] {
                Log::Info("{}", log);
                SetCount(change(*this));
            },
            Sound::Count);
    };
    min_Button = countButton("Button_min", "Push Min", [](const MenuSellItemDialog&) { return 1; });
    max_Button = countButton("Button_max", "Push Max", [](const MenuSellItemDialog& self) { return self._getMax(); });
    add_Button = countButton("Button_plus", "Push Add", [](const MenuSellItemDialog& self) {
        // Stops at the limit, as the minus button stops at 1: with a limit of 5, a press at 4
        // gives 5 and a press at 5 stays there.
        return std::min(self.selectNum + 1, self._getMax());
    });
    sub_Button = countButton("Button_minus", "Push Sub",
                             [](const MenuSellItemDialog& self) { return std::max(self.selectNum - 1, 1); });
}

void MenuSellItemDialog::Open(Settings inSettings)
{
    BeginOpen();
    settings = std::move(inSettings);
    ShowDescription(MenuText(SELL_ITEM_DIALOG_TITLE_TEXT_ID));
    item->SetData(settings.itemData);
    // Comes after the settings are stored, because the refresh reads the item from them for the
    // total and the limit. It also resets the count left by the last opening.
    SetCount(1);
}

// The smaller of the number owned and 999: 1200 owned gives 999, 12 owned gives 12. Without an
// item it is 0.
int MenuSellItemDialog::_getMax() const
{
    return settings.itemData ? std::min(settings.itemData->Num(), SELECT_NUM_MAX) : 0;
}

// Takes the count as given, so the callers keep it in range. Changes go through here so that the
// number, the total and the buttons stay in step.
void MenuSellItemDialog::SetCount(int count)
{
    selectNum = count;
    _refreshCondition();
}

// The total is worked out in 64 bits, so that the shown sum is the true one.
void MenuSellItemDialog::_refreshCondition() const
{
    // Pads to three digits, which fits the limit of 999: 7 is shown as 007.
    selectNum_Text->SetText(fmt::format("{:03}", selectNum));
    const auto master =
        settings.itemData ? GameManager::GetMasterData_Item(settings.itemData->MasterItemID()) : nullptr;
    // The price is widened before the multiplication; widening the product would be too late. A
    // price of 5,000,000 times 999 is 4,995,000,000, beyond the 2,147,483,647 of a signed 32-bit
    // number. Without an item or its master record the total is 0.
    ShowTotal(master ? static_cast<std::int64_t>(master->SellPrice()) * selectNum : 0);
    // A button is enabled only if it can change the count. With 5 owned, a count of 1 leaves max
    // and plus, 3 leaves all four, and 5 leaves min and minus. With a limit of 0 and the starting
    // count of 1, all four are off.
    min_Button->SetEnable(selectNum > 1);
    sub_Button->SetEnable(selectNum > 1);
    max_Button->SetEnable(selectNum < _getMax());
    add_Button->SetEnable(selectNum < _getMax());
}

void MenuSellItemDialog::OnDecide()
{
    Report(settings.endCallback, {.isCancel = false, .sellNum = selectNum});
}

void MenuSellItemDialog::OnCancel()
{
    Report(settings.endCallback, {.isCancel = true, .sellNum = selectNum});
}

} // namespace VQX::Menu
