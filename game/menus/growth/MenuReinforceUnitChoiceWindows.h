#pragma once

#include "game/menus/growth/MenuReinforceUnitWindow.h"

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ImageAssetController;
class UISkillIconSet;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

// One option of a free grid: its raise, price and materials, and the button that takes it.
class UIReinforceUnitFreeSelectItem : public Component {
public:
    Ref<ButtonController> DecideButton();
    Ref<TextController> DecideButtonText();
    void ClearItem();
    void AddItem(const std::shared_ptr<MASTER_DATA_ITEM>& item, int need, int have);
    void SetNecessaryMoney(int need, int have);
    void SetParam(GameDefine::EUnitParameterType type, int value);

private:
    void Bind();

    Ref<UIReinforceUnitParamValueItem> value_UI;
    Ref<UIReinforceUnitMaterialItemGroup> itemGroup_UI;
    Ref<ImageAssetController> valueBaseColor_Image;
    Ref<ButtonController> decide_Button;
    Ref<TextController> decideButton_Text;
    Ref<TextController> necessaryMoney_Text;
    bool isAwake = false;
};

// The two parameters a free grid may raise, side by side; a released one can be switched to the other.
class MenuReinforceUnitFreeReleaseWindow : public MenuReinforceUnitWindow {
public:
    struct Result {
        int selectIndex = -1; // the chosen option's index in the grid
        bool isCancel = true;

        void Clear() { *this = {}; }
    };

    using DelegateEndCallback = std::function<void(const Result&)>;

    struct Settings {
        struct SelectInfo {
            std::shared_ptr<MASTER_DATA_UNIT_CARD_BOARD_PARAMETER> paramMaster;
            bool isLearning = false; // the grid holds this option now
            int paramIndex = 0;
            std::array<ReinforceItemInfo, 3> items; // the option's cost slots; a missing one has no item

            // The held option, and one short of money or of a material, cannot be taken.
            bool IsCondition(int haveMoney) const;
        };

        std::vector<SelectInfo> selectInfoList; // left, then right
        int haveMoney = 0;
        DelegateEndCallback endCallback;

        void Clear() { *this = {}; }
    };

    void Open(Settings settings);
    const Result& GetResult() const { return result; }

protected:
    void SetUp() override;
    void NotifyEnd() override;

private:
    void Decide(bool isRight);
    void Cancel();
    void ShowOption(UIReinforceUnitFreeSelectItem& widget, const Settings::SelectInfo* info, int haveMoney,
                    int& buttonParamIndex);

    Ref<UIReinforceUnitFreeSelectItem> select00_Item;
    Ref<UIReinforceUnitFreeSelectItem> select01_Item;
    Ref<TextController> haveMoney_Text;
    Ref<ButtonController> close_Button;
    Ref<ButtonController> back_Button;
    int btnLeftParamIndex = 0;
    int btnRightParamIndex = 0;
    Result result;
    DelegateEndCallback endCallback;
};

// What awakening costs against what is held.
class MenuReinforceUnitAwakeWindow : public MenuReinforceUnitWindow {
public:
    struct Result {
        bool isCancel = true;

        void Clear() { *this = {}; }
    };

    using DelegateEndCallback = std::function<void(const Result&)>;

    struct Settings {
        using ItemInfo = ReinforceItemInfo;

        std::vector<ItemInfo> itemInfo;
        DelegateEndCallback endCallback;

        void Clear() { *this = {}; }
        void AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
        {
            AddReinforceItem(itemInfo, std::move(item), need, have);
        }
        bool IsCondition() const { return IsEveryItemHeld(itemInfo); }
    };

    void Open(Settings settings);
    const Result& GetResult() const { return result; }

protected:
    void SetUp() override;
    void NotifyEnd() override;

private:
    void End(bool isCancel);

    Ref<ButtonController> awake_Button;
    Ref<ButtonController> close_Button;
    Ref<ButtonController> back_Button;
    Ref<UIReinforceUnitMaterialItemGroup> itemGroup_UI;
    Result result;
    DelegateEndCallback endCallback;
};

// A special move's next level and the materials it costs, all paid together.
class MenuReinforceUnitOhgiLevelUpWindow : public MenuReinforceUnitWindow {
public:
    using Result = MenuReinforceUnitAwakeWindow::Result;
    using DelegateEndCallback = std::function<void(const Result&)>;

    struct Settings {
        using ItemInfo = ReinforceItemInfo;

        std::vector<ItemInfo> itemInfo;
        std::shared_ptr<UserUnitCardData> unitData;
        DelegateEndCallback endCallback;

        void Clear()
        {
            itemInfo.clear();
            endCallback = {};
        }
        // A need of 0 lists nothing.
        void AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
        {
            if (need != 0)
                AddReinforceItem(itemInfo, std::move(item), need, have);
        }
        // Without any material the step cannot be taken.
        bool IsCondition() const { return !itemInfo.empty() && IsEveryItemHeld(itemInfo); }
    };

    void Open(Settings settings);
    const Result& GetResult() const { return result; }

protected:
    void SetUp() override;
    void NotifyEnd() override;

private:
    void End(bool isCancel);

    Ref<ButtonController> decide_Button;
    Ref<ButtonController> close_Button;
    Ref<ButtonController> back_Button;
    Ref<UISkillIconSet> skill_Icon;
    Ref<TextController> skillName_Text;
    Ref<TextController> lv_Text;
    Ref<UIReinforceUnitMaterialItemGroup> itemGroup_UI;
    Result result;
    DelegateEndCallback endCallback;
};

// Every growth material the player may hold, by category, with the stock of each. It returns nothing.
class MenuReinforceMaterialListDialog : public MenuScene {
public:
    // The display order of the categories.
    static constexpr const char* ITEM_CATEGORY_MASTER_ID_LIST[] = {
        "OITEM_CAT_SB_0040", "OITEM_CAT_SB_0000", "OITEM_CAT_SB_0020", "OITEM_CAT_SB_0010", "OITEM_CAT_SB_0030",
        "OITEM_CAT_SB_1000", "OITEM_CAT_SB_1010", "OITEM_CAT_SB_1020", "OITEM_CAT_SB_1030", "OITEM_CAT_SB_1040",
        "OITEM_CAT_SB_1050", "OITEM_CAT_SB_2000", "OITEM_CAT_SB_3000", "OITEM_CAT_LB_0000"};

    void Open();
    void Close();
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;

private:
    void SetUp();
    Ref<UIReinforceUnitMaterialItemGroup> AddGroup();
    Ref<UIReinforceUnitMaterialItemGroup> FreeGroup();

    bool isOpen = false;
    Ref<ButtonController> decide_Button;
    Ref<Engine::ScrollRect> scrollRect;
    Ref<GameObject> itemBase_GO;
    std::vector<Ref<UIReinforceUnitMaterialItemGroup>> materialList;
    bool isAwake = false;
};

} // namespace VQX::Menu
