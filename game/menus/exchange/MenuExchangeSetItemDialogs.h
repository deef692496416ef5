#pragma once

#include "game/data/records/exchange/UserItemExchangeSack.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class ScrollRect;
class Scrollbar;
} // namespace Engine

namespace VQX {
class ButtonController;
class TextController;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

class UIExchangePossessionViewItem;

// One member of a set: its icon, name and amount, and whether the player owns it. Pushing it opens its details.
class UIExchangeSetItemListItem : public Component {
public:
    using DelagetePush = std::function<void(std::shared_ptr<UserPresentData>)>;

    void SetData(std::shared_ptr<UserPresentData> member);
    void SetCallbackPush(DelagetePush callback) { callbackPush = std::move(callback); }

private:
    void BindParts();

    Ref<GameObject> top_GO;
    Ref<UIIconLoader> icon;
    Ref<GameObject> have_GO;
    Ref<TextController> name_Text;
    Ref<TextController> cross_Text;
    Ref<TextController> num_Text;
    Ref<GameObject> dark_Image;
    Ref<ButtonController> button;
    std::shared_ptr<UserPresentData> data;
    DelagetePush callbackPush;
    bool isAwake = false;
};

// What the two dialogs share: the title, the message and the rows of the members of the set.
class MenuExchangeSetItemDialogBase : public SysCmnDialogWindow {
public:
    bool IsOpen() const { return isOpen; }
    int RowCount() const { return static_cast<int>(itemList.size()); }
    const std::vector<Ref<UIExchangeSetItemListItem>>& Rows() const { return itemList; }

protected:
    void OnCreate() override;
    // Rows for every member, in order. It tells whether one of them is owned already.
    bool FillMembers(const UserItemExchangeData& entry);
    void ShowTitleAndMessage(const UserItemExchangeData& entry, const std::string& message) const;
    void CloseDialog();

    Ref<GameObject> itemBase_GO;
    Ref<ScrollRect> scroll;
    Ref<TextController> title_Text;
    Ref<TextController> msg_Text;
    std::vector<Ref<UIExchangeSetItemListItem>> itemList;
    bool isOpen = false;
};

// The members of a set with a close button, from the detail of a set-item reward.
class MenuExchangeSetItemDetailDialog : public MenuExchangeSetItemDialogBase {
public:
    using EndDelegate = std::function<void()>;
    struct Settings {
        std::shared_ptr<UserItemExchangeData> exchangeItemData;
        EndDelegate endCallback;
        void Clear() {}
    };

    void Open(Settings inSettings);

protected:
    void OnCreate() override;

private:
    Ref<Scrollbar> scrollbar;
    Ref<ButtonController> close_Button;
    Settings settings;
};

// The members with the cost of one exchange against what is owned, a warning when members are owned already, and the
// choice to exchange or not.
class MenuExchangeSetItemExecuteDialog : public MenuExchangeSetItemDialogBase {
public:
    struct Result {
        bool isCancel = true;
        void Clear() { isCancel = true; }
    };
    using EndDelegate = std::function<void(Result)>;
    struct Settings {
        std::shared_ptr<UserItemExchangeData> exchangeItemData;
        EndDelegate endCallback;
        UserItemExchangeGroupData::EExchangeGroupType groupType{};
        void Clear() {}
    };

    void Open(Settings inSettings);
    const std::string& MessageShown() const { return messageID; }

protected:
    void OnCreate() override;

private:
    void Finish(bool isCancel);

    Ref<ButtonController> decide_Button;
    Ref<TextController> decideButton_Text;
    Ref<ButtonController> cancel_Button;
    Ref<TextController> cancelButton_Text;
    Ref<UIExchangePossessionViewItem> possessView_Item;
    Settings settings;
    std::string messageID;
};

} // namespace VQX::Menu
