#pragma once

#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/menus/exchange/TapLock.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <functional>
#include <memory>

namespace VQX {
class ButtonController;
class ImageAssetController;
class RectTransformGroup;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

class UIExchangePossessionViewItem;

// How many exchanges of one offer to make: the reward, the exchanges left and what the chosen count costs against
// what the player owns. It answers with the count or a cancel.
class MenuExchangeDialog : public SysCmnDialogWindow {
public:
    struct Result {
        bool isCancel = false;
        int exchangeNum = 0; // 0 on a cancel
    };
    using EndDelegate = std::function<void(Result)>;

    struct Settings {
        UserItemExchangeGroupData::EExchangeGroupType groupType =
            UserItemExchangeGroupData::EExchangeGroupType::ExchangeMenu;
        std::shared_ptr<UserItemExchangeData> exchangeItemData;
        EndDelegate endCallback;
    };

    void Open(Settings inSettings);
    bool IsOpen() const { return isOpen; }
    int SelectNum() const { return selectNum; }
    // A premium cost may reach the offer's own limit: a shortage is dealt with after the dialog.
    int MaxNum() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Refresh();
    void RefreshCondition();
    void SetCount(int count);
    void Finish(Result result);

    Ref<ButtonController> cancel_Button;
    Ref<ButtonController> decide_Button;
    Ref<UIIconLoader> exchangeItem_Icon;
    Ref<RectTransformGroup> exchangeNum_RectGroup;
    Ref<UIExchangePossessionViewItem> possessView_Item;
    Ref<RectTransformGroup> selectNum_RectGroup;
    Ref<ButtonController> min_Button;
    Ref<ButtonController> max_Button;
    Ref<ButtonController> add_Button;
    Ref<ButtonController> sub_Button;
    Settings settings;
    int selectNum = 1;
    bool isOpen = false;
    TapLock tapLock;
};

} // namespace VQX::Menu
