#pragma once

#include "game/menus/growth/MenuReinforceUnitMaterialDialog.h"
#include "game/menus/growth/MenuReinforceUnitMaterialWindow.h"

#include <array>

namespace VQX {
class TextExGroup;
class UIStatusInfomationUnitBasic;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

class UIReinforceUnitBaseUpIconGroup;
class UIReinforceUnitMaterialItem;
class UIReinforceUnitMaterialItemButton;

// The materials that can pay for a unit's next base-up, each an alternative, and what the step adds.
class MenuReinforceUnitBaseUpWindow : public MenuReinforceUnitMaterialWindow {
public:
    static constexpr int MaterialButtonCount = 3;
    static constexpr int BaseUpMax = 4;
    static constexpr GameDefine::EUnitParameterType PARAM_LIST[] = {
        GameDefine::EUnitParameterType::PRM_HP, GameDefine::EUnitParameterType::PRM_OFF,
        GameDefine::EUnitParameterType::PRM_DEF, GameDefine::EUnitParameterType::PRM_PHY,
        GameDefine::EUnitParameterType::PRM_MEN};

    struct Settings : MaterialSettings<std::vector<ReinforceItemInfo>> {
        // Each entry is an alternative; a need of 0 is none.
        void AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
        {
            if (need != 0)
                itemInfo.push_back({std::move(item), need, have});
        }
    };

    void Open(Settings settings);

protected:
    void SetUp() override;

private:
    void Choose(const std::string& label);

    std::array<Ref<UIReinforceUnitMaterialItemButton>, MaterialButtonCount> itemList;
    Ref<GameObject> paramValueBase_GO;
    Ref<GameObject> paramValueContent_GO;
    std::vector<Ref<UIReinforceUnitParamValueItem>> paramUI_List;
    Ref<UIReinforceUnitBaseUpIconGroup> baseUpIcon_UI;
    Ref<TextExGroup> baseUp_TextGroup;
};

// Asks once more before a base-up, with the material and the unit's parameters after it.
class MenuReinforceUnitBaseUpDialog : public MenuReinforceUnitMaterialDialog {
protected:
    void BindMore(GameObject& contents) override;
    void ShowMore() override;

private:
    Ref<UIStatusInfomationUnitBasic> status_UI;
};

} // namespace VQX::Menu
