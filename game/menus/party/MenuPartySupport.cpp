/*
 * Edits the party's support deck through two choices that the player makes separately: a deck slot
 * (selectEquipIndex, -1 for none) and a card in the list (selectListSupUserID, 0 for none).
 * PushReplace puts the card into the slot, PushReset empties the deck, and PushDecide closes the
 * gaps and leaves. The refresh methods divide the painting: deck slots, slot choice, list order,
 * list records and card choice, and each handler calls those that its change touches. Their order
 * counts, because the list code reads what the slot code has just shown or hidden.
 */
#include "game/menus/party/MenuPartySupport.h"

#include "engine/base/Strings.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using GameDefine::EIconCondition;
using ESupportResult = UserPartyData::ESuppportOrganizeResult;

constexpr const char* DataPath = "anchor_main/anim_main/Data";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";

UserSupportCardSack& Supports()
{
    return GameManager::GetUserData().SupCardSack();
}

// A result can hold several reasons at once, so they are tested bit by bit and not compared with
// ==.
bool Has(ESupportResult result, ESupportResult bit)
{
    return (static_cast<int>(result) & static_cast<int>(bit)) != 0;
}

} // namespace

VQX_COMPONENT(MenuPartySupport, "VQX.Menu.MenuPartySupport");

// Null when either the root or its party is missing, which leaves callers a single test.
std::shared_ptr<UserPartyData> MenuPartySupport::TargetParty() const
{
    const Ref<MenuPartyCtrl> root = Root();
    return root ? root->SettingTargetPartyData_Actual() : nullptr;
}

void MenuPartySupport::OnCreate()
{
    PartyListLevel::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    page.UnwrapPattern();
    SetSortButton(ListGroup());
    notSelect_GO = ListGroup()->Find("NotSelect");
    const Ref<GameObject> data = Find(DataPath);
    for (int slot = 0; slot < static_cast<int>(equipSup_ItemList.size()); ++slot) {
        SlotItem& item = equipSup_ItemList[slot];
        item.top_GO = data->Find(fmt::format("Asset_Slot/Asset_Slots/Asset_Slot{:02}", slot));
        item.sup_Icon = item.top_GO->Find<UISupIcon2>("Resize_Asset_supportIcon/Asset_supportIcon2");
        item.selectFrame_GO = item.top_GO->Find("Image_SelectFrame");
        item.slot_Button = item.top_GO->Find<ButtonController>("Button");
        const RowHandlers handlers{.onTap = Bind(this, &MenuPartySupport::PushSlot),
                                   .onHold = Bind(this, &MenuPartySupport::OpenSlotDetails)};
        // The slot's own button takes taps only. It is what an empty slot is chosen by, as the
        // icon is hidden then; the icon adds the hold that opens the card's details.
        BindRowButton(item.slot_Button, slot, {.onTap = handlers.onTap});
        BindRowButton(item.sup_Icon->Button(), slot, handlers);
    }
    const Ref<GameObject> skills = data->Find("Contents_Skill");
    // Asset_Skill00 describes the card in the chosen slot and Asset_Skill01 the card chosen in the
    // list. Each has a NoSkill object that is shown when there is no card.
    equipSkill_Item =
        skills->Find("Asset_Skill00/Group_Skill_Data_Leader")->GetOrAddComponent<UISkillInfomationSimple2>();
    equipNoSkill_GO = skills->Find("Asset_NoSkill00");
    listSkill_Item =
        skills->Find("Asset_Skill01/Group_Skill_Data_Leader")->GetOrAddComponent<UISkillInfomationSimple2>();
    listNoSkill_GO = skills->Find("Asset_NoSkill01");
    replace_Button = data->Find<ButtonController>("BUTTON_Replace/BUTTON_Replace");
    replace_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
    replace_Button->SetPushCallback(Bind(this, [](MenuPartySupport& screen, auto&&...) { screen.PushReplace(); }));
    reset_Button = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_AllReset/BUTTON_AllReset");
    reset_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    reset_Button->SetPushCallback(Bind(this, [](MenuPartySupport& screen, auto&&...) { screen.PushReset(); }));
    const auto decide = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_decision/BUTTON_DECIDE");
    decide->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    decide->SetPushCallback(Bind(this, [](MenuPartySupport& screen, auto&&...) { screen.PushDecide(); }));
}

void MenuPartySupport::OnDestroy()
{
    PartyListLevel::OnDestroy();
    GameManager::RemoveNewItem(Supports().GetUserCardIdList());
    GameManager::SaveNewItem();
}

Task MenuPartySupport::OnPreOpen()
{
    co_await PartyListLevel::OnPreOpen();
    // The choices are reset before anything is painted, since every refresh below reads them.
    selectListSupUserID = 0;
    selectEquipIndex = -1;
    isItemListViewLock = false;
    BuildSupportCardPage(page, bundleList, Bind(this, &MenuPartySupport::FillIcon));
    // The cards are shown unsorted first because _refreshItems_Sort searches page.Shown() for
    // cards on expeditions. On an empty page it would find none to move to the end.
    page.Show(Supports().DataList(), "BLANK_SUPPORT");
    // Has to precede the sort: it sets notSelect_GO, which decides there whether the blank text
    // may appear.
    _refreshEquipSlots();
    _refreshItems_Sort();
    _refreshSelectInfo();
    _refreshListRecords();
}

Task MenuPartySupport::OnPostClose()
{
    co_await PartyListLevel::OnPostClose();
    CleanUpList();
    // The marks also go each time the level closes, so cards seen in one visit are no longer new
    // in the next.
    GameManager::RemoveNewItem(Supports().GetUserCardIdList());
    GameManager::SaveNewItem();
}

Task MenuPartySupport::CleanUp(SceneArgs arguments)
{
    co_await PartyListLevel::CleanUp(std::move(arguments));
    CleanUpList();
}

// Called from both OnPostClose and CleanUp, so it can run twice in a row. The page is emptied
// before the bundle list it was built with is released.
void MenuPartySupport::CleanUpList()
{
    page.Clear();
    bundleList.Release();
}

// The first reason the deck refuses the card names its badge.
EIconCondition MenuPartySupport::CheckCondition(const std::shared_ptr<UserSupportCardData>& card) const
{
    const auto party = TargetParty();
    if (!party)
        return EIconCondition::None;
    // The order of the tests below is the order of precedence: a card that is both in the deck and
    // on an expedition gets the Party badge.
    const ESupportResult result = party->CheckOrganizeResultSupport(card);
    if (Has(result, ESupportResult::Error_Support_Equipped))
        return EIconCondition::Party;
    if (Has(result, ESupportResult::Error_Support_Expedition_Doing))
        return EIconCondition::Expedition;
    if (Has(result, ESupportResult::Error_Support_Expedition_Wait))
        return EIconCondition::ExpeditionTeam;
    if (Has(result, ESupportResult::Error_Support_SameSupportEquipped))
        return EIconCondition::SameCard;
    return EIconCondition::None;
}

void MenuPartySupport::FillIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card)
{
    FillCardIcon(icon, card,
                 {.onTap = Bind(this, &MenuPartySupport::PushListCard),
                  .onHold = Bind(this, &MenuPartySupport::OpenCardDetails)});
    // A card the player does not own is only a picture in the collection, and one the deck refuses cannot go in: both
    // are greyed, and a greyed icon takes no tap, so no row looks choosable and then does nothing.
    const EIconCondition condition = CheckCondition(card);
    // A card that is not owned but that the deck would accept gives None with true: greyed,
    // without a badge.
    icon.SetCondition(condition, !card->isHaveCard() || condition != EIconCondition::None);
    icon.SetTokkou(Root()->BoostEffectMasterList());
    // Marks a row that is filled after the choice was made; rows already on screen get their mark
    // from _refreshSelectInfo.
    icon.SetChosenMark(card->UserCardID() == selectListSupUserID);
}

void MenuPartySupport::_refreshEquipSlots()
{
    const auto party = TargetParty();
    for (int slot = 0; slot < static_cast<int>(equipSup_ItemList.size()); ++slot) {
        const auto support = party ? party->GetSupportData(slot) : nullptr;
        const SlotItem& item = equipSup_ItemList[slot];
        // Null in three cases: no support record, an empty slot, or a card id that the sack does
        // not find. Each hides the icon.
        const auto card = support && !support->IsEmpty() ? Supports().GetDataByID(support->UserCardID()) : nullptr;
        item.sup_Icon->GetGameObject()->SetActive(card != nullptr);
        if (card) {
            item.sup_Icon->SetData(card);
            item.sup_Icon->SetTokkou(Root()->BoostEffectMasterList());
        }
    }
    // The skill panel and the reset button depend on what the slots hold, so they are brought up
    // to date here too.
    _refreshSlotSelect();
}

void MenuPartySupport::_refreshSlotSelect()
{
    const auto party = TargetParty();
    bool isAnyFilled = false;
    for (int slot = 0; slot < static_cast<int>(equipSup_ItemList.size()); ++slot) {
        equipSup_ItemList[slot].selectFrame_GO->SetActive(slot == selectEquipIndex);
        const auto support = party ? party->GetSupportData(slot) : nullptr;
        isAnyFilled = isAnyFilled || (support && !support->IsEmpty());
    }
    // The list stays hidden behind notSelect_GO until a slot is tapped.
    const bool isListShown = selectEquipIndex >= 0 || isItemListViewLock;
    notSelect_GO->SetActive(!isListShown);
    page.PageObject()->SetActive(isListShown);
    // The index is tested before the call, so -1 never reaches GetSupportData.
    const auto chosen = party && selectEquipIndex >= 0 ? party->GetSupportData(selectEquipIndex) : nullptr;
    const auto card = chosen && !chosen->IsEmpty() ? Supports().GetDataByID(chosen->UserCardID()) : nullptr;
    equipSkill_Item->GetGameObject()->SetActive(card != nullptr);
    equipNoSkill_GO->SetActive(card == nullptr);
    if (card)
        equipSkill_Item->SetDataSupport(card);
    reset_Button->SetEnable(isAnyFilled);
}

void MenuPartySupport::_refreshSelectInfo()
{
    for (const Ref<UISupIcon2>& icon : page.Rows()) {
        // Rows that are switched off are passed over; FillIcon sets their mark when they are
        // filled again.
        if (!icon || !icon->GetGameObject()->IsActiveSelf())
            continue;
        // The button's label carries the card id. One that does not parse leaves the icon
        // unmarked.
        const std::optional<int> id = Strings::ParseInt(icon->Button()->Label());
        icon->SetChosenMark(id && *id == selectListSupUserID);
    }
    const auto card = selectListSupUserID != 0 ? Supports().GetDataByID(selectListSupUserID) : nullptr;
    listSkill_Item->GetGameObject()->SetActive(card != nullptr);
    listNoSkill_GO->SetActive(card == nullptr);
    if (card)
        listSkill_Item->SetDataSupport(card);
    // Both choices are needed. Slot 0 is a real slot, hence >= 0, while card id 0 means none.
    replace_Button->SetEnable(selectEquipIndex >= 0 && selectListSupUserID != 0);
}

// The deck's own cards and those away on expeditions go last.
void MenuPartySupport::_refreshItems_Sort()
{
    const auto party = TargetParty();
    std::vector<int> bottom;
    // With no party the loop does not run, and only expedition cards go to the end.
    for (int slot = 0; party && slot < party->SupportFrameNum(); ++slot) {
        const auto support = party->GetSupportData(slot);
        bottom.push_back(support ? support->UserCardID() : 0);
    }
    for (const auto& card : page.Shown()) {
        const EIconCondition condition = CheckCondition(card);
        if (condition == EIconCondition::Expedition || condition == EIconCondition::ExpeditionTeam)
            bottom.push_back(card->UserCardID());
    }
    const ListRules rules = Rules();
    const auto sorted = Supports().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0), {}, bottom);
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits(0));
    auto records = FindShown(sorted, &UserData::GetUserData_SupportCard_ByID);
    // Dropped after sorting and before counting, so the count and the blank text go by the cards
    // that are really shown.
    std::erase_if(records, [](const auto& card) {
        return !card || !card->readMasterSupCard || card->IsMaterialCard_FromMaster();
    });
    const int count = static_cast<int>(records.size());
    page.Show(std::move(records), "BLANK_SUPPORT");
    // The blank text appears only while the list itself is visible; before a slot is chosen,
    // NotSelect takes its place.
    page.ShowBlank(count == 0 && !notSelect_GO->IsActiveSelf(), "BLANK_SUPPORT");
    ShowCounts(count, Supports().Limit());
}

// Reads the shown cards again by id and keeps their order, so a card just placed in the deck gets
// its new badge without jumping to the end. Cards that the sack no longer finds drop out.
void MenuPartySupport::_refreshListRecords()
{
    SupportCardPage::Records records;
    for (const auto& card : page.Shown()) {
        if (auto current = Supports().GetDataByID(card->UserCardID()))
            records.push_back(std::move(current));
    }
    const int count = static_cast<int>(records.size());
    page.Show(std::move(records), "BLANK_SUPPORT");
    page.ShowBlank(count == 0 && !notSelect_GO->IsActiveSelf(), "BLANK_SUPPORT");
}

void MenuPartySupport::PushSlot(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(equipSup_ItemList.size()))
        return;
    // Either of these two values keeps the list in view; PushReset and OnPreOpen clear them
    // together.
    isItemListViewLock = true;
    selectEquipIndex = slot;
    _refreshSlotSelect();
    _refreshSelectInfo();
    // _refreshSlotSelect has just hidden notSelect_GO, so an empty page is the only condition left
    // to test.
    page.ShowBlank(page.Shown().empty(), "BLANK_SUPPORT");
}

void MenuPartySupport::PushListCard(int userCardID)
{
    // A second tap on the same card clears the choice: 12 then 12 gives 0, 12 then 30 gives 30.
    selectListSupUserID = userCardID == selectListSupUserID ? 0 : userCardID;
    _refreshSelectInfo();
}

// A card the deck refuses is not placed, and nothing is said.
void MenuPartySupport::PushReplace()
{
    const auto party = TargetParty();
    if (selectListSupUserID == 0 || !party)
        return;
    if (party->SetSupport_Safe(selectEquipIndex, Supports().GetDataByID(selectListSupUserID), true)) {
        _refreshEquipSlots();
        _refreshListRecords();
    }
    // The card choice is dropped whether or not the card went in, but the slot stays chosen, so
    // the next card can go to the same slot.
    selectListSupUserID = 0;
    _refreshSelectInfo();
}

void MenuPartySupport::PushReset()
{
    const auto party = TargetParty();
    if (!party)
        return;
    // Reset before the refreshes, which then hide the list and the slot frames.
    isItemListViewLock = false;
    selectListSupUserID = 0;
    selectEquipIndex = -1;
    for (int slot = 0; slot < party->SupportFrameNum(); ++slot)
        party->SetSupport_Safe(slot, nullptr, true);
    _refreshEquipSlots();
    // The order must be rebuilt here, not just the records: cards taken out of the deck no longer
    // belong at the end.
    _refreshItems_Sort();
    _refreshListRecords();
    _refreshSelectInfo();
}

// The filled slots move to the front in their order before the level is left.
void MenuPartySupport::PushDecide()
{
    const Ref<MenuPartyCtrl> root = Root();
    const auto party = TargetParty();
    if (!root || !root->IsIdle() || !party)
        return;
    std::vector<std::shared_ptr<UserSupportCardData>> filled;
    for (int slot = 0; slot < party->SupportFrameNum(); ++slot) {
        const auto support = party->GetSupportData(slot);
        if (support && !support->IsEmpty())
            filled.push_back(Supports().GetDataByID(support->UserCardID()));
    }
    // A full deck has no gaps and is left untouched. With four frames holding A, none, B, none,
    // filled is A, B: all four are emptied, then A goes to slot 0 and B to slot 1.
    if (static_cast<int>(filled.size()) < party->SupportFrameNum()) {
        // Emptying comes first because the party can refuse a card that is still in another slot,
        // as B would be in slot 2 while it is set into slot 1.
        for (int slot = 0; slot < party->SupportFrameNum(); ++slot)
            party->SetSupport_Safe(slot, nullptr, false);
        // The last argument is true for the final card only: for B in the example, where slot + 1
        // is 2, the size of filled.
        for (int slot = 0; slot < static_cast<int>(filled.size()); ++slot)
            party->SetSupport_Safe(slot, filled[slot], slot + 1 == static_cast<int>(filled.size()));
    }
    root->RequestBackHierarchy(false, false);
}

void MenuPartySupport::OnLifting()
{
    PartyListLevel::OnLifting();
    Start(LockLiftingWhileLoading(page.List()));
}

void MenuPartySupport::OpenSlotDetails(int slot)
{
    // A hold on a slot brings the slot's number, not a card id, so the card is looked up through
    // the party. Nothing opens for an empty slot.
    const auto party = TargetParty();
    const auto support = party ? party->GetSupportData(slot) : nullptr;
    if (!support || support->IsEmpty())
        return;
    OpenCardDetails(support->UserCardID());
}

// The lock may change in the window: the records are read again when it closes.
void MenuPartySupport::OpenCardDetails(int userCardID)
{
    const auto card = userCardID != 0 ? Supports().GetDataByID(userCardID) : nullptr;
    if (!card)
        return;
    const auto refresh = Bind(this, [](MenuPartySupport& screen) {
        // The party sack updates its support data first, so that the slots and the list are
        // repainted from the new state.
        if (const auto sack = Root()->NowPartySack())
            sack->UpdateSupportReadData();
        screen._refreshEquipSlots();
        screen._refreshItems_Sort();
    });
    GameManager::CreateDetailsSupportWindow({.data = card, .endCallback = refresh, .useStrengtheBtn = false});
}

} // namespace VQX::Menu
