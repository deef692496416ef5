/*
 * Fills one row of the exchange list from an offer and keeps it current. SetData binds the parts
 * on first use, writes the reward, the cost and the terms, and then lets ShowCondition turn the
 * result bits of CheckExchangeResult into the state of the button, the cover, the reason and the
 * colour of the owned count. While the offer has a count-down, OnFixedUpdate rewrites the time
 * left and closes the row when it runs out. A row is reused for other offers, so whatever one
 * offer switches on has to be set back for the next.
 */
#include "game/menus/exchange/UIExchangeListItem.h"

#include "game/data/master/FormattedTexts.h"
#include "game/data/player/UserData.h"
#include "game/menus/exchange/ExchangeTexts.h"
#include "game/menus/exchange/MenuExchangeSceneCtrl.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/FramedIcon.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {

VQX_COMPONENT(UIExchangeListItem, "VQX.Menu.UIExchangeListItem");

namespace {

using GameDefine::EPresentType;
using Status = UserItemExchangeData::EExchangeItemStatus;

// The results that darken the whole row. Any other bit, such as a shortage of the cost item,
// disables the button but leaves the row uncovered.
constexpr int CoveringBits = Status::Error_IsExchangeLimitOver | Status::Error_FormationAcquired |
                             Status::Error_CostumeAcquired | Status::Error_AccessoryAcquired |
                             Status::Error_ItemSetAllAcquired;

struct Reason {
    int bit;
    const char* textID;
};

// The first that applies is shown on the cover.
constexpr Reason Reasons[] = {
    {Status::Error_FormationAcquired, "EXCHANGE_THIS_FORMATION_IS_ALREADY_POSSESSED_TEXT"},
    {Status::Error_CostumeAcquired, "EXCHANGE_THIS_COSTUME_IS_ALREADY_POSSESSED_TEXT"},
    {Status::Error_AccessoryAcquired, "EXCHANGE_THIS_ACCESSORY_IS_ALREADY_POSSESSED_TEXT"},
    {Status::Error_ItemSetAllAcquired, "EXCHANGE_THIS_SETITEM_IS_ALREADY_POSSESSED_TEXT"},
};

// GameMoney is not counted here, so ShowCondition keeps its shortage bit.
bool IsPremium(EPresentType type)
{
    return type == EPresentType::ZelvoMoney || type == EPresentType::ZelvoMoney_Paid;
}

// For the remaining types, ShowCondition disables both the detail button and the button on the
// reward's icon.
bool HasDetail(EPresentType type)
{
    return type == EPresentType::Item || type == EPresentType::Weapon || type == EPresentType::Formation ||
           type == EPresentType::Amulet;
}

// Does nothing unless the present is an item whose icon object exists and carries a FramedIcon.
void KeepItemPicture(const Ref<UIIconLoader>& icon, const UserPresentData& present, bool keeps)
{
    if (!icon || present.PresentType() != EPresentType::Item || !icon->IconObject())
        return;
    if (const auto framed = icon->IconObject()->GetComponent<FramedIcon>())
        framed->SetIconNotUnloadImage(keeps);
}

} // namespace

void UIExchangeListItem::Awake()
{
    // SetData comes through here for each offer; the guard keeps the lookups and the callback
    // binding to the first time.
    if (isAwake)
        return;
    isAwake = true;
    exchange_Button = Find<ButtonController>("Button_Change");
    detail_Button = Find<ButtonController>("Button_Detail");
    detail_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // Captures the row and not an offer, so this one binding serves whatever offer the row shows
    // at the time of the press.
    detail_Button->SetPushCallback([this](auto&&...) {
        if (callbackPushDetailButton)
            callbackPushDetailButton(itemExchangeData);
    });
    exchange_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    exchangeItem_Icon = Find<UIIconLoader>("Prefab_Icon_Item");
    exchangeItemName_Text = Find<TextController>("Text_Name");
    Find<TextController>("Asset_ChangeNum/Text_Label")->SetText(MenuText("EXCHANGE_EXCHANGE_LIMIT_LABEL"));
    exchangeNum_RectGroup = Find<RectTransformGroup>("Asset_ChangeNum/ValueObj_WithImage");
    originItem_Icon = Find<UIIconLoader>("Cost/Prefab_Icon_Item2");
    originItemName_Text = Find<TextController>("Cost/Text_Name2");
    originItem_GO = Find("Cost/Asset_PossessionNum");
    originNum_RectGroup = Find<RectTransformGroup>("Cost/Asset_PossessionNum/ValueObj_WithImage_Num");
    originMoney_GO = Find("Cost/Asset_PossessionNum2");
    originMoney_Num = Find<TextController>("Cost/Asset_PossessionNum2/Image/Text_Num");
    Find<TextController>("Cost/Asset_PossessionNum2/Image/Text_Name")
        ->SetText(MenuText("EXCHANGE_MONEY_NEED_NUM_LABEL"));
    filterBlack_GO = Find("Image_Black");
    filterBlack_Text = Find<TextController>("Text_Condition");
    possessIcon_GO = Find("Image_Possess");
    newIcon_GO = Find("Anim_NEWIcon");
    LimitTime_Text = Find<TextController>("Text_LimitTime");
    infoGroupContent_Trans = Find("InfoGroup");
    // The template for the lines of terms; it stays hidden and AddInformation clones it.
    infoBase_GO = Find("InfoGroup/Asset_Info");
    infoBase_GO->SetActive(false);
    filterBlack_GO->SetActive(false);
    filterBlack_Text->SetText("");
    newIcon_GO->SetActive(false);
    LimitTime_Text->SetText("");
}

// A null offer skips the filling, and the row ends up covered with its exchange button disabled.
void UIExchangeListItem::SetData(std::shared_ptr<UserItemExchangeData> data, EExchangeGroupType type)
{
    Awake();
    itemExchangeData = std::move(data);
    groupType = type;
    if (itemExchangeData) {
        ShowReward();
        ShowCost();
        const bool isExchange = groupType == EExchangeGroupType::ExchangeMenu;
        exchange_Button->Find<TextController>("gfx/Text_Main")
            ->SetText(MenuText(isExchange ? "EXCHANGE_EXCHANGE_BUTTON_MAIN_TITLE_00"
                                          : "EXCHANGE_EXCHANGE_BUTTON_MAIN_TITLE_01"));
        exchange_Button->Find<TextController>("gfx/Text_Sub")
            ->SetText(MenuText(isExchange ? "EXCHANGE_EXCHANGE_BUTTON_SUB_TITLE_00"
                                          : "EXCHANGE_EXCHANGE_BUTTON_SUB_TITLE_01"));
        ShowInformation();
        // A recycled row drops the count-down of the offer that it showed before.
        CountDown_LimitTime = itemExchangeData->ClosedDateCountDown();
        ClosedDate = itemExchangeData->ClosedDate();
        if (!CountDown_LimitTime)
            LimitTime_Text->SetText("");
        newIcon_GO->SetActive(itemExchangeData->IsNew());
    }
    ShowCondition();
    // Writes the time at once instead of waiting for the next fixed update. It has to follow
    // ShowCondition, so that an offer whose time is already over ends up closed even if its result
    // bits would enable the button.
    if (CountDown_LimitTime)
        OnFixedUpdate();
}

void UIExchangeListItem::ShowReward()
{
    const auto& reward = itemExchangeData->ExchangeItemData();
    exchangeItem_Icon->CreateIcon_ByPresentData(reward);
    exchangeItemName_Text->SetText(ExchangeTexts::RewardName(*reward));
    ExchangeTexts::ShowRemaining(*exchangeNum_RectGroup, *itemExchangeData);
}

// An item cost shows the needed amount beside the owned one, for instance 5 and 12. Any other cost
// switches to the money block, which shows only the amount needed.
void UIExchangeListItem::ShowCost()
{
    const auto& cost = itemExchangeData->LowOrderPresentData();
    const bool isItem = cost->PresentType() == EPresentType::Item;
    originItem_Icon->CreateIcon_ByPresentData(cost);
    originItem_GO->SetActive(isItem);
    originMoney_GO->SetActive(!isItem);
    originItemName_Text->SetText(
        GameManager::GetAttachmentItemName(cost->PresentType(), cost->PresentContent(), false));
    if (isItem) {
        originNum_RectGroup->SetText("leftValue", std::to_string(itemExchangeData->LowOrderItemNum()));
        originNum_RectGroup->SetText("rightValue", std::to_string(itemExchangeData->LowOrderItemHaveNum()));
    } else {
        originMoney_Num->SetText(std::to_string(cost->PresentNum()));
    }
}

void UIExchangeListItem::ShowInformation()
{
    // Lines are hidden rather than destroyed, which frees them for AddInformation. As one offer
    // adds two lines at most, the list never grows past two however often the row is reused.
    for (const CInfomationParts& line : infoList)
        line.top_GO->SetActive(false);
    if (itemExchangeData->UpdateType() != UserItemExchangeData::EUpdateType::None)
        AddInformation(MenuExchangeSceneCtrl::GetExchangeUpdateTypeText(itemExchangeData->UpdateType()));
    if (itemExchangeData->IsSetLimit())
        AddInformation(MenuText("EXCHANGE_END_DATE_LIMITED_STR") + " " +
                       ExchangeTexts::ShortDate(itemExchangeData->MasterEndDate()) +
                       GameManager::GetResidentText("CMN_STR_TIME_TO"));
}

void UIExchangeListItem::AddInformation(const std::string& text)
{
    // A hidden line counts as free. After an offer with two lines, an offer with one takes the
    // first line again and the second stays hidden.
    auto free =
        std::ranges::find_if(infoList, [](const CInfomationParts& line) { return !line.top_GO->IsActiveSelf(); });
    if (free == infoList.end()) {
        const Ref<GameObject> line = infoBase_GO->Clone(infoGroupContent_Trans);
        infoList.push_back({line, line->Find<TextController>("Text_Label")});
        // The push_back may have moved the storage and made the old iterator invalid, so it is
        // taken again from the end.
        free = std::prev(infoList.end());
    }
    free->top_GO->SetActive(true);
    free->text->SetText(text);
}

void UIExchangeListItem::ShowCondition()
{
    if (!itemExchangeData) {
        exchange_Button->SetEnable(false);
        filterBlack_GO->SetActive(true);
        filterBlack_Text->SetActive(false);
        possessIcon_GO->SetActive(false);
        return;
    }
    const UserItemExchangeSack& sack = GameManager::GetUserData().ExchangeSack();
    int bits = itemExchangeData->CheckExchangeResult(sack);
    const auto& cost = *itemExchangeData->LowOrderPresentData();
    // A shortage of this money does not block the button here: if it is the only bit set, the bits
    // become 0 and the button stays enabled. Other bits are untouched and still disable it.
    if (IsPremium(cost.PresentType()))
        bits &= ~Status::Error_LowOrderItemHaveNum;

    exchange_Button->SetEnable(bits == 0);
    filterBlack_GO->SetActive((bits & CoveringBits) != 0);
    // Ownership is asked of the sack directly and not read from the bits, so the mark does not
    // depend on which reason is shown.
    possessIcon_GO->SetActive(sack.CheckAcquired(*itemExchangeData->ExchangeItemData()));
    const auto reason = std::ranges::find_if(Reasons, [bits](const Reason& each) { return (bits & each.bit) != 0; });
    // Reaching the exchange limit has no entry in the table, so alone it gives a cover without
    // text. Together with an owned costume, the cover carries the costume's text.
    filterBlack_Text->SetActive(reason != std::end(Reasons));
    if (reason != std::end(Reasons))
        filterBlack_Text->SetText(MenuText(reason->textID));

    const Ref<TextEx> owned = originNum_RectGroup->GetTextController("rightValue");
    // The default colour is written back explicitly, since the row's last offer may have left the
    // shortage colour.
    owned->SetBodyTextColor((bits & Status::Error_LowOrderItemHaveNum) != 0 ? UIDefine::NX_NEGATIVE_COUNT_FONT_COLOR
                                                                            : owned->DefaultTextColor());

    const bool hasDetail = HasDetail(itemExchangeData->ExchangeItemData()->PresentType());
    detail_Button->SetEnable(hasDetail);
    if (const Ref<ButtonController> iconButton = exchangeItem_Icon->Button())
        iconButton->SetEnable(hasDetail);
}

void UIExchangeListItem::OnFixedUpdate()
{
    if (!CountDown_LimitTime)
        return;
    // The time left is worked out anew from the closing date rather than counted down, so late or
    // skipped updates add no error.
    const TimeSpan left = ClosedDate - GameManager::GetUserData().LocalNowTime();
    LimitTime_Text->SetText(ExchangeTexts::CountDown(left));
    // The count-down flag stays set after the end, so this runs again on later updates and merely
    // sets the same states.
    if (ExchangeTexts::IsOver(left))
        ShowClosed();
}

// Gives the look of a row without an offer: covered, with no reason and no owned mark. The
// count-down text is left as it is.
void UIExchangeListItem::ShowClosed()
{
    exchange_Button->SetEnable(false);
    filterBlack_GO->SetActive(true);
    filterBlack_Text->SetActive(false);
    possessIcon_GO->SetActive(false);
}

void UIExchangeListItem::SetIconNotUnloadImage(bool keeps)
{
    // The offer's present types decide which icons are touched, so a call before the first SetData
    // has no effect.
    if (!itemExchangeData)
        return;
    KeepItemPicture(exchangeItem_Icon, *itemExchangeData->ExchangeItemData(), keeps);
    KeepItemPicture(originItem_Icon, *itemExchangeData->LowOrderPresentData(), keeps);
}

} // namespace VQX::Menu
