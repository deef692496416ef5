/*
 * Dresses one gacha draw button from a UserGachaData record: background, step-up badge, draw count
 * or title picture, cost, and whether it can be pressed. SetData runs these steps in turn, while
 * SetTicketButtonSetting is the other entry, turning the same button into a ticket chooser for a
 * whole group. Both run Awake first, which looks up the child objects once. Several of those
 * children are optional, so the helpers test for them and skip the parts a given button layout
 * lacks.
 */
#include "game/menus/gacha/UIGachaButtonItem.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/records/gacha/UserGachaGroupData.h"
#include "game/menus/gacha/GachaCosts.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(UIGachaButtonItem, "VQX.Menu.UIGachaButtonItem");

namespace {

using GameDefine::ECurrencyType;
using EGachaType = UserGachaData::EGachaType;
using EPayType = UserGachaData::EPayType;
using EUnfeasibleErrorType = UserGachaData::EUnfeasibleErrorType;

constexpr int NormalFace = 0;
constexpr int PaidOnlyFace = 1;
// The cost icon's pictures.
constexpr int PremiumIcon = 0;
constexpr int GameMoneyIcon = 1;
constexpr int PaidOnlyPlace = 0;
constexpr int OtherPlace = 1;

bool IsPaidOnly(const UserGachaData& gacha)
{
    return gacha.CurrencyType() == ECurrencyType::ZelvoMoney_Pay;
}

// Covers both premium currencies, the paid-only one included, so a caller that must tell them
// apart asks IsPaidOnly as well.
bool IsPremium(const UserGachaData& gacha)
{
    return gacha.CurrencyType() == ECurrencyType::ZelvoMoney_All || IsPaidOnly(gacha);
}

// Accepts an empty reference and does nothing, which lets PlaceCost pass on optional parts.
void SetLocalPosition(const Ref<GameObject>& object, Vector3 position)
{
    if (object)
        object->GetTransform()->SetLocalPosition(position);
}

} // namespace

// The daily limit is tested first, so a once-a-day draw of 11 gives Once_Limited and not Eleven.
// Without that limit only 1 and 11 have a title; a draw of 10, for instance, is logged and gives
// None.
UIGachaButtonItem::EButtonImageType UIGachaButtonItem::ButtonImageTypeOf(const UserGachaData& gacha)
{
    if (gacha.LimitType() == UserGachaData::ELimitType::Daily && gacha.LimitNum() == 1)
        return EButtonImageType::Once_Limited;
    if (gacha.LottryNum() == 1)
        return EButtonImageType::Once;
    if (gacha.LottryNum() == 11)
        return EButtonImageType::Eleven;
    Log::Info("_setButtonImageType not support LimitType={0} LimitNum={1} LotteryNum={2}",
              static_cast<int>(gacha.LimitType()), gacha.LimitNum(), gacha.LottryNum());
    return EButtonImageType::None;
}

bool UIGachaButtonItem::IsPressable(const UserGachaData& gacha)
{
    // A shortage of storage room or of premium currency leaves the button enabled. Every other
    // reason, including one added to the enum later, falls to the default and disables it.
    switch (gacha.GetUnfeasibleErrorType()) {
    case EUnfeasibleErrorType::None:
    case EUnfeasibleErrorType::SHORTAGE_WEAPON:
    case EUnfeasibleErrorType::SHORTAGE_SUPPORT_CHARA:
    case EUnfeasibleErrorType::SHORTAGE_AMULET:
    case EUnfeasibleErrorType::SHORTAGE_ZELVO_MONEY:
    case EUnfeasibleErrorType::SHORTAGE_ZELVO_MONEY_PAY:
        return true;
    default:
        return false;
    }
}

void UIGachaButtonItem::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    top_GO = GetGameObject();
    const Ref<GameObject> body = Find("Button_GachaButton");
    button = body->GetComponent<ButtonController>();
    button_image = body->Find<ImageAssetController>("gfx/image00");
    buttonSpecialText_Image = body->Find<ImageAssetController>("gfx/image_SpecialText");
    consumeTop_GO = body->Find("gfx/Asset_Money");
    // The cost parts are looked up only if their parent exists, so consume_Image, consumeNum_Text
    // and the paid label stay empty in a layout without it.
    if (consumeTop_GO) {
        consume_Image = consumeTop_GO->Find<ImageAssetController>("ICN_04_CHARGEMONEY_S");
        consumeNum_Text = consumeTop_GO->Find<TextController>("Text_Num00");
        consumeZelvoMoneyPayText_GO = consumeTop_GO->Find("Text_Label00");
    }
    // The digit drawer is added to the object if it has none. Without the object,
    // buttonNumber_Texture stays empty and ShowCount draws no number.
    if (const Ref<GameObject> digits = body->Find("gfx/image_NormalText"))
        buttonNumber_Texture = digits->GetOrAddComponent<UINumberTexture>();
    stepUpIcon = body->Find("gfx/Button_StepUP");
    if (stepUpIcon) {
        stepUpLeftValue = stepUpIcon->Find<TextEx>("gfx/ValueObj/leftValue");
        stepUpRightValue = stepUpIcon->Find<TextEx>("gfx/ValueObj/rightValue");
        // Hidden until SetFace meets a step-up gacha.
        stepUpIcon->SetActive(false);
    }
    balloonTop_GO = Find("Asset_Balloon");
    if (balloonTop_GO)
        balloon_Text = balloonTop_GO->Find<TextController>("Mask/Text_Message");
}

Ref<ButtonController> UIGachaButtonItem::Button()
{
    Awake();
    return button;
}

void UIGachaButtonItem::SetActive(bool active)
{
    // top_GO is assigned in Awake, so this must come before it is used.
    Awake();
    top_GO->SetActive(active);
}

void UIGachaButtonItem::SetData(const UserGachaData& gacha)
{
    Awake();
    SetFace(gacha);
    SetCountOrTitle(gacha);
    SetConsumeInfo(gacha);
    button->SetEnable(IsPressable(gacha), true);
    button->SetLabel(std::to_string(gacha.InnerID()));
}

void UIGachaButtonItem::SetFace(const UserGachaData& gacha)
{
    button_image->SetImage(IsPaidOnly(gacha) ? PaidOnlyFace : NormalFace);
    if (!stepUpIcon)
        return;
    // Switched both ways, so a button reused for an ordinary gacha drops the badge. The values
    // read as current level and maximum, such as 2 and 5.
    stepUpIcon->SetActive(gacha.IsStepUpGacha());
    if (gacha.IsStepUpGacha()) {
        stepUpLeftValue->SetBodyText(std::to_string(gacha.StepUpLevel()));
        stepUpRightValue->SetBodyText(std::to_string(gacha.StepUpMaxLevel()));
    }
}

// Box and step-up gachas show a drawn number even when they cost premium currency, as does
// anything priced in another currency. What remains, plain premium draws, uses the ready-made
// title pictures.
void UIGachaButtonItem::SetCountOrTitle(const UserGachaData& gacha)
{
    if (gacha.IsBoxGacha() || gacha.IsStepUpGacha() || !IsPremium(gacha))
        ShowCount(GachaCosts::PressDraws(gacha));
    else
        ShowTitle(ButtonImageTypeOf(gacha));
}

void UIGachaButtonItem::ShowTitle(EButtonImageType type)
{
    buttonSpecialText_Image->SetActive(type != EButtonImageType::None);
    // The enum value is itself the picture index, so reordering EButtonImageType would change
    // which title appears.
    buttonSpecialText_Image->SetImage(static_cast<int>(type));
    if (buttonNumber_Texture)
        buttonNumber_Texture->SetActive(false);
}

void UIGachaButtonItem::ShowCount(int count)
{
    // Title and number are alternatives: each of the two methods hides the other's object, so a
    // reused button doesn't show both.
    buttonSpecialText_Image->SetActive(false);
    if (!buttonNumber_Texture)
        return;
    buttonNumber_Texture->SetActive(true);
    buttonNumber_Texture->SetNum(count);
}

// Writes the amount first, whatever the pay type, then picks icon, paid label and positions by
// Money or Item.
void UIGachaButtonItem::SetConsumeInfo(const UserGachaData& gacha)
{
    if (!consumeTop_GO)
        return;
    // Needed because SetTicketButtonSetting may have hidden the cost on this same button.
    consumeTop_GO->SetActive(true);
    if (consumeNum_Text)
        consumeNum_Text->SetText(std::to_string(GachaCosts::PressCost(gacha)));

    if (gacha.PayType() == EPayType::Money) {
        consumeZelvoMoneyPayText_GO->SetActive(IsPaidOnly(gacha));
        PlaceCost(IsPaidOnly(gacha));
        consume_Image->SetActive(true);
        consume_Image->SetImage(IsPremium(gacha) ? PremiumIcon : GameMoneyIcon);
        // These two currencies have no picture here, so the icon enabled just above is hidden
        // again and only the amount remains.
        if (gacha.CurrencyType() == ECurrencyType::FriendPoint || gacha.CurrencyType() == ECurrencyType::VSPoint) {
            consume_Image->SetActive(false);
            Log::Info("_setConsumeInfo not support CurrencyType = {0} ", static_cast<int>(gacha.CurrencyType()));
        }
    } else if (gacha.PayType() == EPayType::Item) {
        // A box gacha paid with an item keeps the icon and number where they already are; the
        // others are put back in the ordinary place, undoing a paid-only layout set earlier.
        if (!gacha.IsBoxGacha())
            PlaceCost(false);
        consumeZelvoMoneyPayText_GO->SetActive(false);
        ShowItemIcon(gacha);
    }
}

// Index 0 of both position tables is the paid-only layout, index 1 the one for all other costs.
// Icon and number must use the same index to stay lined up.
void UIGachaButtonItem::PlaceCost(bool isPaidOnly)
{
    const int place = isPaidOnly ? PaidOnlyPlace : OtherPlace;
    SetLocalPosition(consume_Image ? consume_Image->GetGameObject() : Ref<GameObject>(), ZelvoMoney_Pay_Pos[place]);
    SetLocalPosition(consumeNum_Text ? consumeNum_Text->GetGameObject() : Ref<GameObject>(),
                     ZelvoMoney_Text_Pos[place]);
    // Only the paid-only layout shows the label, so only then is it moved: y becomes 0 while x and
    // z are kept.
    if (isPaidOnly) {
        Vector3 label = consumeZelvoMoneyPayText_GO->GetTransform()->LocalPosition();
        label.y = 0;
        consumeZelvoMoneyPayText_GO->GetTransform()->SetLocalPosition(label);
    }
}

void UIGachaButtonItem::ShowItemIcon(const UserGachaData& gacha)
{
    const auto item = GameManager::GetMasterData_Item(gacha.PayItemMasterID());
    // An item ID with no master record hides the icon, so a picture from an earlier gacha doesn't
    // linger beside the new amount.
    consume_Image->SetActive(static_cast<bool>(item));
    if (!item) {
        Log::Info("_setConsumeInfo not support CurrencyType = {0} ", static_cast<int>(gacha.CurrencyType()));
        return;
    }
    consume_Image->LoadImage(UIDefine::CreateItemIconBundleName(item->IconPictureMasterID()),
                             item->IconPictureMasterID());
}

// Shows the ticket title in place of a count and hides the cost, since the button stands for a
// group and not for one gacha.
void UIGachaButtonItem::SetTicketButtonSetting(const UserGachaGroupData& group)
{
    Awake();
    button_image->SetImage(NormalFace);
    ShowTitle(EButtonImageType::Select_Ticket);
    if (consumeTop_GO)
        consumeTop_GO->SetActive(false);
    const UserData& player = GameManager::GetUserData();
    // One held ticket is enough: with two ticket gachas whose items number 0 and 3, the button is
    // enabled. A group with no ticket gacha, or an empty one, leaves it disabled.
    const bool holdsTicket = std::ranges::any_of(group.gachaDataList, [&player](const auto& gacha) {
        return gacha->IsPayItemTicket() && player.GetItemHaveNum_ByMasterID(gacha->PayItemMasterID()) > 0;
    });
    button->SetEnable(holdsTicket, true);
}

} // namespace VQX::Menu
