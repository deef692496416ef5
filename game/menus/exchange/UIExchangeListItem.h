/*
 * Holds the state of one reusable row: its bound parts, the offer it shares with its owner and a
 * pool of term lines. SetData is the way in and has to come before the getters are of use, because
 * its first call binds the parts. The row sets no push callback on the exchange button, which the
 * owner can reach through ExchangeButton, while a detail press goes out through the callback with
 * the current offer.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/data/records/exchange/UserItemExchangeSack.h"

#include <functional>
#include <memory>
#include <vector>

namespace VQX {
class ButtonController;
class RectTransformGroup;
class TextController;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

// One row of the exchange list: the reward, what is left of the offer, its cost against what the player owns, its
// terms and its count-down, and why it cannot be taken.
class UIExchangeListItem : public Component {
public:
    using EExchangeGroupType = UserItemExchangeGroupData::EExchangeGroupType;
    using DelegatePushDetailButton = std::function<void(std::shared_ptr<UserItemExchangeData>)>;

    // One line of terms and its label, kept in infoList and hidden while not in use.
    struct CInfomationParts {
        Ref<GameObject> top_GO;
        Ref<TextController> text;
    };

    void SetData(std::shared_ptr<UserItemExchangeData> data, EExchangeGroupType type);
    void SetIconNotUnloadImage(bool keeps);
    // Can be set before or after SetData, as the callback is looked up at the press; while it is
    // empty, a press does nothing.
    void SetCallbackPushDetailButton(DelegatePushDetailButton callback)
    {
        callbackPushDetailButton = std::move(callback);
    }

    Ref<ButtonController> ExchangeButton() const { return exchange_Button; }
    Ref<UIIconLoader> ExchangeItemIcon() const { return exchangeItem_Icon; }
    Ref<UIIconLoader> OriginItemIcon() const { return originItem_Icon; }

protected:
    void OnFixedUpdate() override;

private:
    void Awake();
    void ShowReward();
    void ShowCost();
    void ShowInformation();
    void AddInformation(const std::string& text);
    void ShowCondition();
    void ShowClosed();

    bool isAwake = false;
    Ref<ButtonController> exchange_Button;
    Ref<ButtonController> detail_Button;
    Ref<UIIconLoader> exchangeItem_Icon;
    Ref<TextController> exchangeItemName_Text;
    Ref<RectTransformGroup> exchangeNum_RectGroup;
    Ref<UIIconLoader> originItem_Icon;
    Ref<TextController> originItemName_Text;
    Ref<GameObject> originItem_GO;
    Ref<RectTransformGroup> originNum_RectGroup;
    Ref<GameObject> originMoney_GO;
    Ref<TextController> originMoney_Num;
    Ref<GameObject> filterBlack_GO;
    Ref<TextController> filterBlack_Text;
    Ref<GameObject> possessIcon_GO;
    Ref<GameObject> newIcon_GO;
    Ref<TextController> LimitTime_Text;
    // Tells whether the shown offer counts down; ClosedDate is read only while this is true.
    bool CountDown_LimitTime = false;
    DateTime ClosedDate;
    Ref<GameObject> infoGroupContent_Trans;
    Ref<GameObject> infoBase_GO;
    std::vector<CInfomationParts> infoList;
    std::shared_ptr<UserItemExchangeData> itemExchangeData;
    EExchangeGroupType groupType = EExchangeGroupType::ExchangeMenu;
    DelegatePushDetailButton callbackPushDetailButton;
};

} // namespace VQX::Menu
