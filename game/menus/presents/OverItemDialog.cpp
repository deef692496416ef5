/*
 * Turns the result of a holding-limit check into the title, message and buttons of a dialog. Build
 * chooses between a storage branch, for weapons, support cards and amulets, and a currency branch,
 * for items and money. Each branch picks its message from the check's flags when one present was
 * asked for, and otherwise from the kind of the first requested mail. The labels carry meaning
 * back to the caller: a sell button's label holds its tab, which SellTabOf reads out again after
 * the press. No state is kept between calls.
 */
#include "game/menus/presents/OverItemDialog.h"

#include "engine/base/Format.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu::OverItemDialog {
namespace {

using GameDefine::EPresentType;
using EButtonType = SysCmnSelectVariableDialogWindow::EButtonType;
using ButtonInfo = SysCmnSelectVariableDialogWindow::Settings::ButtonInfo;
using TabType = SellMenuSettings::TabType;

// SellLabel puts it in front of the tab's name and SellTabOf takes it off. Any other button label
// must not begin with it, as "Close" and "Shop" do not.
constexpr std::string_view SellPrefix = "Sell";

// A kind whose storage can be extended: its message, its counts and its tab of the sell screen.
struct Storage {
    const char* messageID;
    // Functions rather than numbers, so that the user data is read when a dialog is built and not
    // when these constants are initialised.
    int (*count)();
    int (*limit)();
    TabType sellTab;
};

const Storage AmuletStorage = {"PRESENT_OVER_EXTENSION_ITEM_GOFU",
                               [] { return GameManager::GetUserData().AmuletNum(); },
                               [] { return GameManager::GetUserData().AmuletSack().Limit(); }, TabType::Amulet};
const Storage SupportStorage = {"PRESENT_OVER_EXTENSION_ITEM_SAPORT",
                                [] { return GameManager::GetUserData().SupCardSack().Num(); },
                                [] { return GameManager::GetUserData().SupCardSack().Limit(); }, TabType::Support};
const Storage WeaponStorage = {"PRESENT_OVER_EXTENSION_ITEM_OKATANA",
                               [] { return GameManager::GetUserData().WeaponSack().Num(); },
                               [] { return GameManager::GetUserData().WeaponSack().Limit(); }, TabType::Weapon};

bool IsStorageKind(EPresentType kind)
{
    return kind == EPresentType::Weapon || kind == EPresentType::SupportCard || kind == EPresentType::Amulet;
}

// Looks at the front mail alone and takes the expected kind, not the actual one. An empty list, or
// a front mail without a reward, gives None, which belongs to neither branch's kinds.
EPresentType FirstKind(const ChackOverItemParam& check)
{
    if (check.requestGetMailList.empty())
        return EPresentType::None;
    const auto& mail = check.requestGetMailList.front();
    if (!mail->IsAttachPresent() || !mail->attachmentData->Reward())
        return EPresentType::None;
    return mail->attachmentData->Reward()->ExpectPresentType();
}

bool IsForOne(const ChackOverItemParam& check)
{
    return check.actionType == ChackOverItemParam::EActionType::GetOneItem;
}

// Extension flags only, or neither kind of flag alone: then the first present decides.
bool ShowsStorage(const ChackOverItemParam& check)
{
    const bool storage = check.IsOverExtensionItem();
    const bool other = check.IsOverNonExtensionItem();
    // Flags that differ settle it: storage alone gives true, the other alone gives false. When
    // both are set or both are clear, a first mail with a weapon gives true, while one with coins,
    // or an empty list, gives false.
    if (storage != other)
        return storage;
    return IsStorageKind(FirstKind(check));
}

const Storage* StorageOf(const ChackOverItemParam& check)
{
    // The flags are tested in a fixed order, so a single present flagged for both amulet and
    // weapon gets the amulet storage. For other actions the flags are not looked at here. Null
    // means that no storage fits, and the caller has to check for it.
    if (IsForOne(check)) {
        if (check.isOverAmulet)
            return &AmuletStorage;
        if (check.isOverSupportCard)
            return &SupportStorage;
        return check.isOverWeapon ? &WeaponStorage : nullptr;
    }
    switch (FirstKind(check)) {
    case EPresentType::Amulet:
        return &AmuletStorage;
    case EPresentType::SupportCard:
        return &SupportStorage;
    case EPresentType::Weapon:
        return &WeaponStorage;
    default:
        return nullptr;
    }
}

std::string SellLabel(TabType tab)
{
    // NameOf and ParseEnum have to agree on the spelling of a tab, or SellTabOf could not find it
    // again from this label.
    return std::string(SellPrefix) + std::string(NameOf(tab));
}

ButtonInfo SellButton(TabType tab)
{
    return {.buttonType = EButtonType::Yellow, .text = "売却", .label = SellLabel(tab)};
}

ButtonInfo CloseButton()
{
    return {.buttonType = EButtonType::Normal, .text = "閉じる", .label = std::string(CloseLabel)};
}

void FillStorage(const ChackOverItemParam& check, SysCmnSelectVariableDialogWindow::Settings& settings)
{
    const Storage* storage = StorageOf(check);
    if (storage) {
        // The count goes in before the limit, so each of the three menu texts has to take its two
        // numbers in that order.
        settings.msgText = Format(MenuText(storage->messageID), storage->count(), storage->limit());
        settings.buttonInfoList.push_back(SellButton(storage->sellTab));
    }
    // Close and shop are added whether or not a storage was found; the sell button, when there is
    // one, stands before them.
    settings.buttonInfoList.push_back(CloseButton());
    settings.buttonInfoList.push_back(
        {.buttonType = EButtonType::Yellow, .text = "ショップ", .label = std::string(ShopLabel)});
}

// The message of the currency or item that passes its limit, and whether it is the item.
std::optional<std::pair<const char*, bool>> CurrencyMessageOf(const ChackOverItemParam& check)
{
    constexpr std::pair ItemMessage{"PRESENT_OVER_EXTENSION_ITEM_ITEM", true};
    constexpr std::pair CoinMessage{"PRESENT_OVER_EXTENSION_ITEM_COIN", false};
    constexpr std::pair GemMessage{"PRESENT_OVER_EXTENSION_ITEM_TAMAHAGANE", false};
    // As in StorageOf, the first matching flag wins: a present that passes both the item and the
    // coin limit gets the item message and with it the sell button.
    if (IsForOne(check)) {
        if (check.isOverItem)
            return ItemMessage;
        if (check.isOverGameMoney)
            return CoinMessage;
        if (check.isOverZelvoMoney)
            return GemMessage;
        return std::nullopt;
    }
    switch (FirstKind(check)) {
    case EPresentType::Item:
        return ItemMessage;
    case EPresentType::GameMoney:
        return CoinMessage;
    case EPresentType::ZelvoMoney:
        return GemMessage;
    default:
        return std::nullopt;
    }
}

void FillCurrency(const ChackOverItemParam& check, SysCmnSelectVariableDialogWindow::Settings& settings)
{
    // Added before the message is looked up, so that the early return below still leaves a dialog
    // with a button to close it.
    settings.buttonInfoList.push_back(CloseButton());
    const auto message = CurrencyMessageOf(check);
    if (!message)
        return;
    settings.msgText = MenuText(message->first);
    // Only items lead to a tab of the sell screen; for either kind of money the close button
    // stands alone.
    if (message->second)
        settings.buttonInfoList.push_back(SellButton(TabType::Item));
}

} // namespace

SysCmnSelectVariableDialogWindow::Settings Build(const ChackOverItemParam& check)
{
    SysCmnSelectVariableDialogWindow::Settings settings{.title = MenuText("PRESENT_OVER_DIALOG_TITLE")};
    if (ShowsStorage(check))
        FillStorage(check, settings);
    else
        FillCurrency(check, settings);
    return settings;
}

std::optional<SellMenuSettings::TabType> SellTabOf(std::string_view label)
{
    // Tested before the prefix is cut off, so that the close and shop labels give no tab and
    // substr never starts past the end of a short label.
    if (!label.starts_with(SellPrefix))
        return std::nullopt;
    return ParseEnum<TabType>(label.substr(SellPrefix.size()));
}

} // namespace VQX::Menu::OverItemDialog
