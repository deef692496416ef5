#pragma once

#include "game/menus/growth/MenuReinforceUnitWindow.h"

namespace Engine {
class ScrollRect;
}

namespace VQX::Menu {

// Offers to release at once every grid still open to release: the levels, one row per raised parameter, the money
// and the materials by category against what is held.
class MenuReinforceUnitGridCollectReleaseWindow : public MenuReinforceUnitWindow {
public:
    using ESelectPayType = MenuReinforceUnitGridReleaseWindow::ESelectPayType;
    using Result = MenuReinforceUnitGridReleaseWindow::Result;
    using DelegateEndCallback = MenuReinforceUnitGridReleaseWindow::DelegateEndCallback;

    // The rows' order, whatever the board's.
    static constexpr GameDefine::EUnitParameterType PARAM_LIST[] = {
        GameDefine::EUnitParameterType::PRM_HP, GameDefine::EUnitParameterType::PRM_OFF,
        GameDefine::EUnitParameterType::PRM_DEF, GameDefine::EUnitParameterType::PRM_PHY,
        GameDefine::EUnitParameterType::PRM_MEN};

    struct Settings {
        using ItemInfo = ReinforceItemInfo;

        struct LevelGroup {
            GameDefine::EUnitParameterType upParamType = GameDefine::EUnitParameterType::Invalid;
            int upParamValue = 0;
            int levelCount = 0;
        };

        struct ItemGroup {
            std::string categoryMasterID;
            std::vector<ItemInfo> itemList;

            void Clear() { *this = {}; }
            void AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
            {
                AddReinforceItem(itemList, std::move(item), need, have);
            }
            // An empty group, or one that needs nothing, does not pass.
            bool IsItemCondition() const;
        };

        std::vector<LevelGroup> levelGroupList;
        std::vector<ItemGroup> itemGroupList;
        int needGameMoney = 0;
        int haveGameMoney = 0;
        int needZelvoMoney = 0;
        int haveZelvoMoney = 0;
        bool isNotUseZelvoMoney = false;
        DelegateEndCallback endCallback;

        void Clear() { *this = {}; }
        void AddLevel(GameDefine::EUnitParameterType type, int value);
        // Nothing for no item or no need; items go into the group of their category.
        void AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have);
        // Without any material the money alone does not do.
        bool IsGameMoneyCondition() const;
        bool IsZelvoMoneyCondition() const { return haveZelvoMoney >= needZelvoMoney; }
        int GetLevelUpCount() const;
    };

    void Open(Settings settings);
    const Result& GetResult() const { return result; }

protected:
    void SetUp() override;
    void NotifyEnd() override;

private:
    void Choose(ESelectPayType payType, bool isCancel);
    void ShowLevels(const Settings& settings);
    void ShowMaterials(const Settings& settings);

    Ref<TextController> needGameMoney_Text;
    Ref<TextController> haveGameMoney_Text;
    Ref<TextController> needZelvoMoney_Text;
    Ref<TextController> levelUp_Text;
    Ref<ButtonController> zelvoMoneySelect_Button;
    Ref<ButtonController> gameMoneySelect_Button;
    Ref<ButtonController> close_Button;
    Ref<ButtonController> back_Button;
    Ref<GameObject> levelBase_GO;
    Ref<GameObject> levelContent_GO;
    std::vector<Ref<UIReinforceUnitParamValueItem>> paramUI_List;
    Ref<GameObject> itemBase_GO;
    Ref<Engine::ScrollRect> itemList_ScrollRect;
    std::vector<Ref<UIReinforceUnitMaterialItemGroup>> itemGroupUI_List;
    Result result;
    DelegateEndCallback endCallback;
};

} // namespace VQX::Menu
