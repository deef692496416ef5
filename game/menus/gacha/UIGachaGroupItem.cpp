/*
 * Fills one gacha page from a group record, choosing between two layouts that sit side by side in
 * the same object. SetData sends box groups down the box path and everything else, a null group
 * included, down the normal path. Both paths start from Clear, then switch on only what the group
 * needs. Awake finds the widgets, and the public methods that touch them call it first, so a page
 * can be filled before OnCreate has run. The banner travels separately: filling stores its URL for
 * ImageUrl, and the sprite comes in through SetImage.
 */
#include "game/menus/gacha/UIGachaGroupItem.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/player/UserData.h"
#include "game/data/records/gacha/UserGachaGroupData.h"
#include "game/menus/gacha/UIGachaBoxItem.h"
#include "game/menus/gacha/UIGachaButtonItem.h"
#include "game/menus/gacha/UIGachaPossessionViewItem.h"
#include "game/menus/gacha/panel/UIGachaPanelView.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(UIGachaGroupItem, "VQX.Menu.UIGachaGroupItem");

namespace {

using EGachaType = UserGachaData::EGachaType;

constexpr float PrizeRowSpacing = 10;
// Enough rows to cover the prize list's view.
constexpr int PrizeRowObjects = 12;
constexpr int BoxNumberShownMax = 99;
constexpr const char* EventEndedText = "本イベントは終了しています";

// True when the group's ticket gachas share the one ticket button instead of taking a draw button
// each. A count below two leaves a lone ticket gacha on an ordinary draw button.
bool GathersTickets(const UserGachaGroupData& group)
{
    return group.GachaGroupMasterId() != UIGachaGroupItem::TicketBoxGroupID && group.PayItemTicketDataNum() >= 2;
}

bool TakesButton(const UserGachaData& gacha, bool gathersTickets)
{
    // Both conditions must hold: a gacha at IsMaxDraw whose MaxLotteryNum is still above zero
    // keeps its button.
    const bool isSpent = gacha.IsMaxDraw() && gacha.MaxLotteryNum() <= 0;
    return !isSpent && !(gathersTickets && gacha.IsPayItemTicket());
}

} // namespace

// 42 gives tens 4 and units 2, while 7 gives tens -1 and units 7. A number above 99 does not fit
// two digits and comes out as 00; a negative one comes out as a single 0.
UIGachaGroupItem::BoxDigits UIGachaGroupItem::DigitsOf(int number)
{
    if (number > BoxNumberShownMax)
        return {.tens = 0, .units = 0};
    if (number < 10)
        return {.tens = -1, .units = std::max(number, 0)};
    return {.tens = number / 10, .units = number % 10};
}

void UIGachaGroupItem::Awake()
{
    // Without this guard a second call would append another set of buttons to both lists, and the
    // ticket button would no longer sit at index 3.
    if (isAwake)
        return;
    isAwake = true;
    top_GO = GetGameObject();
    web_Image = Find<ImageController>("WebView");
    normalGachaTop_GO = Find("Image_base");
    boxGachaTop_GO = Find("BoxGacha_base");
    panel_View = Find("Asset_Panel")->GetOrAddComponent<UIGachaPanelView>();
    possessionViewItem =
        normalGachaTop_GO->Find("Contents_PossessionNumSets")->GetOrAddComponent<UIGachaPossessionViewItem>();
    possessionViewItemBox =
        boxGachaTop_GO->Find("Contents_PossessionNumSets")->GetOrAddComponent<UIGachaPossessionViewItem>();

    // The normal layout ends up with four entries: indices 0 to 2 are the draw buttons and index
    // 3, from Asset_GachaButtons_03, is the ticket button. FillNormalButtons relies on that one
    // being the last.
    const Ref<GameObject> normalButtons = normalGachaTop_GO->Find("Contents_Buttons");
    for (int index = 0; index < NORMAL_GACHA_BUTTON_MAX; ++index)
        buttonList.push_back(AddButton(normalButtons, index));
    const Ref<GameObject> boxButtons = boxGachaTop_GO->Find("Contents_Buttons");
    for (int index = 0; index < BOX_GACHA_BUTTON_MAX; ++index)
        buttonBoxList.push_back(AddButton(boxButtons, index));
    // The ticket button comes last.
    buttonList.push_back(AddButton(normalButtons, NORMAL_GACHA_BUTTON_MAX));

    const Ref<GameObject> list = boxGachaTop_GO->Find("Contents_Itemlist");
    oneNumText = list->Find<ImageAssetController>("Image_head/Image_numberbox/Image_Text_01");
    tenNumText = list->Find<ImageAssetController>("Image_head/Image_numberbox/Image_Text_02");
    button_nextbox = list->Find<ButtonController>("Button_NextBox");
    text_nextbox = list->Find<TextController>("Button_NextBox/gfx/Text");
    totalitemtitle_Text = list->Find<TextController>("ValueObj_WithImage_Owned/Text_Label");
    maxBoxNum_Text = list->Find<TextEx>("ValueObj_WithImage_Owned/ValueObj/rightValue");
    nowBoxNum_Text = list->Find<TextEx>("ValueObj_WithImage_Owned/ValueObj/leftValue");
    boxItemScrollRect = list->Find<ScrollRect>("Scroll View");
    boxItemScrollSet = boxItemScrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
    // The first child of the scroll content is the pattern row that FillPrizes hands to the scroll
    // set. It is hidden here so that it does not show up as a prize itself.
    boxItemUIBase = boxItemScrollRect->Content()->GetGameObject()->Child(0);
    boxItemUIBase->SetActive(false);
    eventEnd_Image = boxGachaTop_GO->Find<ImageAssetController>("Contents_RightDecoration/EventEndImage");
    evebtEnd_Text = boxGachaTop_GO->Find<TextController>("Contents_RightDecoration/EventEndImage/Text");
    eventEnd_Image->SetActive(false);
}

Ref<UIGachaButtonItem> UIGachaGroupItem::AddButton(const Ref<GameObject>& buttons, int index)
{
    const Ref<UIGachaButtonItem> button =
        buttons->Find(fmt::format("Asset_GachaButtons_{:02}", index))->GetOrAddComponent<UIGachaButtonItem>();
    button->SetActive(false);
    return button;
}

Ref<UIGachaButtonItem> UIGachaGroupItem::GetButtonItem(int index)
{
    Awake();
    // The bound is read after Awake, since the list is empty until then. Index 3 is the ticket
    // button, and an index outside the list gives null.
    return index >= 0 && index < ButtonNum() ? buttonList[index] : nullptr;
}

Ref<UIGachaButtonItem> UIGachaGroupItem::GetButtonboxItem(int index)
{
    Awake();
    return index >= 0 && index < BoxButtonNum() ? buttonBoxList[index] : nullptr;
}

Ref<UIGachaPanelView> UIGachaGroupItem::PanelView()
{
    Awake();
    return panel_View;
}

Ref<ButtonController> UIGachaGroupItem::NextBoxButton()
{
    Awake();
    return button_nextbox;
}

int UIGachaGroupItem::GetSiblingIndex() const
{
    return GetGameObject()->SiblingIndex();
}

void UIGachaGroupItem::SetImage(Asset<Sprite> sprite)
{
    Awake();
    // The flag is taken before the sprite is moved into the image, because the moved-from asset
    // must not be tested afterwards.
    web_Image->SetEnabled(static_cast<bool>(sprite));
    if (sprite)
        web_Image->SetImage(std::move(sprite));
}

// Hides both layouts and their buttons but leaves web_Image alone, so a banner set earlier stays
// until SetImage is called. shownBox is kept as well.
void UIGachaGroupItem::Clear()
{
    Awake();
    image_url.clear();
    for (const Ref<UIGachaButtonItem>& button : buttonList)
        button->SetActive(false);
    for (const Ref<UIGachaButtonItem>& button : buttonBoxList)
        button->SetActive(false);
    normalGachaTop_GO->SetActive(false);
    boxGachaTop_GO->SetActive(false);
    panel_View->SetActive(false);
}

void UIGachaGroupItem::SetData(const UserGachaGroupData* group)
{
    Awake();
    if (group && group->GroupGachaType() == EGachaType::Box)
        _setData_BoxGacha(group);
    else
        _setData_Normal(group);
}

void UIGachaGroupItem::_setData_Normal(const UserGachaGroupData* group)
{
    Clear();
    // A null group stops here, after Clear, which leaves the page blank.
    if (!group)
        return;
    normalGachaTop_GO->SetActive(true);
    image_url = group->Image_URL();
    possessionViewItem->StartView_ByGachaGroupData(*group);
    const bool isPanel = group->GroupGachaType() == EGachaType::Panel_Gacha;
    panel_View->SetActive(isPanel);
    if (isPanel && group->PanelData())
        panel_View->SetData(*group->PanelData());
    FillNormalButtons(*group);
}

// Fills the draw buttons without gaps, because taken counts filled buttons and not positions in
// the list. With tickets gathered, a list of ticket, A, ticket, B puts A on button 0 and B on
// button 1, and the tickets go to the last button.
void UIGachaGroupItem::FillNormalButtons(const UserGachaGroupData& group)
{
    const bool gathersTickets = GathersTickets(group);
    int taken = 0;
    for (const std::shared_ptr<UserGachaData>& gacha : group.gachaDataList) {
        // Stops before index 3, which belongs to the ticket button; gachas past the third accepted
        // one are not shown.
        if (taken == NORMAL_GACHA_BUTTON_MAX)
            break;
        if (!TakesButton(*gacha, gathersTickets))
            continue;
        buttonList[taken]->SetActive(true);
        buttonList[taken]->SetData(*gacha);
        ++taken;
    }
    if (gathersTickets) {
        buttonList.back()->SetActive(true);
        buttonList.back()->SetTicketButtonSetting(group);
    }
}

void UIGachaGroupItem::_setData_BoxGacha(const UserGachaGroupData* group)
{
    Clear();
    // Checked after Clear, so a group without box data leaves a blank page and not the previous
    // group's content.
    if (!group || group->GroupGachaType() != EGachaType::Box || !group->BoxData())
        return;
    const UserGachaBoxData& box = *group->BoxData();
    normalGachaTop_GO->SetActive(false);
    boxGachaTop_GO->SetActive(true);
    image_url = group->Image_URL();
    possessionViewItemBox->StartView_ByGachaGroupData(*group);
    eventEnd_Image->SetActive(IsEventEnded(*group));
    evebtEnd_Text->SetText(EventEndedText);

    // Unlike the normal layout, this skips no gacha, so a button's index is also its gacha's index
    // in the group. Gachas after the second are not shown.
    for (int index = 0; index < std::min(group->GachaDataNum(), BOX_GACHA_BUTTON_MAX); ++index) {
        buttonBoxList[index]->SetActive(true);
        buttonBoxList[index]->SetData(*group->GetGachaData(index));
    }
    button_nextbox->SetEnable(box.IsResetExecutable(), true);
    button_nextbox->SetLabel(group->GroupBoxGachaMasterID());
    // The number counts from 1: a box that has had no reset is box 1, and after two resets it is
    // box 3.
    SetBoxNumber(box.NowResetNum() + 1);

    text_nextbox->SetText(MenuText("GACHA_BOX_TEXT_NEXT_BOX"));
    totalitemtitle_Text->SetText(MenuText("GACHA_BOX_TEXT_NUMBER_OF_PRIZES"));
    maxBoxNum_Text->SetBodyText(std::to_string(box.MaxTotalNum()));
    nowBoxNum_Text->SetBodyText(std::to_string(box.NowTotalNum()));
    FillPrizes(*group);
}

// The notice covers the time after the event is over while the group is still listed, with both
// ends excluded. If the event ends on day 10 and the group on day 17, it shows between those two
// moments.
bool UIGachaGroupItem::IsEventEnded(const UserGachaGroupData& group) const
{
    const DateTime now = GameManager::GetUserData().LocalNowTime();
    return group.IsEvent() && !group.EventIsActive() && now > group.EventEndDate() && now < group.EndDate();
}

void UIGachaGroupItem::SetBoxNumber(int number)
{
    const BoxDigits digits = DigitsOf(number);
    tenNumText->SetActive(digits.tens >= 0);
    // A tens value of -1 means hidden and is no picture index, so the image is set only when it
    // shows.
    if (digits.tens >= 0)
        tenNumText->SetImage(digits.tens);
    oneNumText->SetImage(digits.units);
}

void UIGachaGroupItem::FillPrizes(const UserGachaGroupData& group)
{
    // Replaced before the list is reset, because FillPrize reads its entries from here. The shared
    // pointer also keeps the box alive for later row callbacks once the group itself is gone.
    shownBox = group.BoxData();
    // The row objects and the callback are set up once; later groups only change the content
    // length and refill the rows.
    if (!isPrizeListBuilt) {
        isPrizeListBuilt = true;
        boxItemScrollSet->spacing = Vector2{0, PrizeRowSpacing};
        boxItemScrollSet->SetBaseObject<UIGachaBoxItem>(boxItemUIBase, PrizeRowObjects);
        boxItemScrollSet->callBackMoveObj = Bind(this, &UIGachaGroupItem::FillPrize);
    }
    boxItemScrollSet->SetContentArea(shownBox->ItemNum());
    boxItemScrollSet->ResetObject();
}

void UIGachaGroupItem::FillPrize(int index, Ref<GameObject> row)
{
    const auto entry = shownBox ? shownBox->GetItemData(index) : nullptr;
    // Rows are reused for other indices, so visibility is set on each call: a row hidden for lack
    // of an entry must come back when it gets one.
    row->SetActive(static_cast<bool>(entry));
    if (!entry)
        return;
    const Ref<UIGachaBoxItem> item = row->GetComponent<UIGachaBoxItem>();
    item->IconLoader()->SetParentScrollRect(boxItemScrollRect);
    item->SetData(*entry);
}

} // namespace VQX::Menu
