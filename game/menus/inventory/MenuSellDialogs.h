#pragma once

#include "engine/base/Math.h"
#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VQX {
class ButtonController;
class TextController;
class UIItemListItem2;
class UISupIcon2;
class UIAmuletListItem2;
class UIWeaponListItem2;
} // namespace VQX

// The confirmations and warnings of the sell screen. The screen loads each once, opens it with its settings, waits
// while it is open and reads the answer given to the end callback. The support confirmation also serves the support
// cards' strengthening, which fills its texts.
namespace VQX::Menu {

// What a sell dialog answers when one of its buttons closes it.
struct SellDialogResult {
    bool isCancel = false;
    int sellNum = 0; // the item dialog's count, also on a cancel
};

// The parts and the open and close steps that the five dialogs share.
class MenuSellDialogBase : public SysCmnDialogWindow {
public:
    using EndDelegate = std::function<void(SellDialogResult inResult)>;

    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

    void BeginOpen();
    void Report(EndDelegate& callback, SellDialogResult result);
    // A total that the 32-bit sum would have wrapped is shown as it is.
    void ShowTotal(std::int64_t total) const;
    void ShowDescription(const std::string& text) const;

    Ref<ButtonController> decide_Button;
    Ref<ButtonController> cancel_Button;

private:
    virtual void HideRows() {}
    virtual void OnDecide() = 0;
    virtual void OnCancel() = 0;

    bool isOpen = false;
};

// Up to ten support cards, shown in their slots.
class SupportSlots {
public:
    static constexpr int SlotCount = 10;

    void Build(Ref<GameObject> content, Ref<GameObject> pattern);
    void Show(const std::vector<std::shared_ptr<UserSupportCardData>>& cards) const;
    void Hide() const;

private:
    std::vector<Ref<GameObject>> slots;
};

class MenuSellSupportDialog : public MenuSellDialogBase {
public:
    struct Settings {
        EndDelegate endCallback;
        std::int64_t totalMoney = 0;
        std::vector<std::shared_ptr<UserSupportCardData>> sellSupList;
        std::string textTitle;
        std::string textComment;
        Color commentColor{0, 0, 0, 0}; // fully transparent: the comment's own colour
        std::string textPrice;
        std::string textDecide; // the decide button's label; empty keeps the sale's

        void Clear() { *this = {}; }
    };

    void Open(Settings inSettings);

protected:
    void OnCreate() override;

private:
    void HideRows() override { slots.Hide(); }
    void OnDecide() override;
    void OnCancel() override;

    Settings settings;
    SupportSlots slots;
    Color TextBaseColor;
    std::string baseTitle;
    std::string baseComment;
    std::string basePrice;
    std::string baseDecide;
};

class MenuSellSupportWarningDialog : public MenuSellDialogBase {
public:
    static constexpr std::string_view SELL_WARNING_SUPPORT_RARITY_TEXT_ID = "SELL_WARNING_SUPPORT_RARITY";
    static constexpr std::string_view SELL_WARNING_SUPPORT_LIMIT_COUNT_TEXT_ID = "SELL_WARNING_SUPPORT_LIMIT_COUNT";

    struct Settings {
        EndDelegate endCallback;
        std::vector<std::shared_ptr<UserSupportCardData>> sellSupList;
        bool isWarningRarity = false;
        bool isWarningLimitCount = false;

        void Clear() { *this = {}; }
    };

    void Open(Settings inSettings);

protected:
    void OnCreate() override;

private:
    void HideRows() override { slots.Hide(); }
    void OnDecide() override;
    void OnCancel() override;

    Settings settings;
    SupportSlots slots;
};

// Swords or amulets, in rows.
class MenuSellEquipmentDialog : public MenuSellDialogBase {
public:
    static constexpr std::string_view SELL_WEAPON_DIALOG_TITLE_TEXT_ID = "SELL_WEAPON_DIALOG_TITLE";
    static constexpr std::string_view SELL_AMULET_DIALOG_TITLE_TEXT_ID = "SELL_AMULET_DIALOG_TITLE";
    static constexpr int RowCount = 10;

    enum class EItemType { Amulet, Weapon };

    struct Settings {
        EndDelegate endCallback;
        std::int64_t totalMoney = 0;
        EItemType itemType = EItemType::Weapon;
        std::vector<std::shared_ptr<UserWeaponData>> sellWepList;
        std::vector<std::shared_ptr<UserAmuletData>> sellAmuList;
        bool isWarningRarity = false; // the warning's only

        void Clear() { *this = {}; }
    };

    void Open(Settings inSettings);

protected:
    void OnCreate() override;
    // The description of the confirmation, or of the warning.
    virtual std::string Description() const;
    virtual bool ShowsTotal() const { return true; }

    Settings settings;

private:
    void HideRows() override;
    void ShowRows() const;
    void OnDecide() override;
    void OnCancel() override;

    std::vector<Ref<UIWeaponListItem2>> weaponList;
    std::vector<Ref<UIAmuletListItem2>> amuletList;
};

class MenuSellEquipmentWarningDialog : public MenuSellEquipmentDialog {
public:
    static constexpr std::string_view SELL_WARNING_WEAPON_RARITY_TEXT_ID = "SELL_WARNING_WEAPON_RARITY";
    static constexpr std::string_view SELL_WARNING_AMULET_RARITY_TEXT_ID = "SELL_WARNING_AMULET_RARITY";

protected:
    std::string Description() const override;
    bool ShowsTotal() const override { return false; }
};

// One item, with the count to sell.
class MenuSellItemDialog : public MenuSellDialogBase {
public:
    static constexpr int SELECT_NUM_MAX = 999;
    static constexpr std::string_view SELL_ITEM_DIALOG_TITLE_TEXT_ID = "SELL_ITEM_DIALOG_TITLE";

    struct Settings {
        EndDelegate endCallback;
        std::shared_ptr<UserItemData> itemData;

        void Clear() { *this = {}; }
    };

    void Open(Settings inSettings);
    int SelectNum() const { return selectNum; }

protected:
    void OnCreate() override;

private:
    void OnDecide() override;
    void OnCancel() override;
    void _refreshCondition() const;
    int _getMax() const;
    void SetCount(int count);

    Settings settings;
    Ref<UIItemListItem2> item;
    Ref<ButtonController> min_Button;
    Ref<ButtonController> max_Button;
    Ref<ButtonController> add_Button;
    Ref<ButtonController> sub_Button;
    Ref<TextController> selectNum_Text;
    int selectNum = 1;
};

} // namespace VQX::Menu
