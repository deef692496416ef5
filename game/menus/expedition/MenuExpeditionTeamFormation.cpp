/*
 * Runs the editing of one expedition team on a working copy: the slots hold the cards being tried,
 * and the stored team is only read, for filling them and for comparison. OpenWindow loads the
 * slots, a tap selects a slot and brings up the list, a list tap previews a card, and Replace
 * writes it into the slot. Each such change ends by refreshing the parts that depend on the slots:
 * sums, list visibility, row marks and buttons. Decide sends the slot ids to the server, and
 * leaving compares the same ids with the stored team to see whether to ask first. The isSaving
 * flag and the controller's RequestWait step keep these paths from overlapping.
 */
#include "game/menus/expedition/MenuExpeditionTeamFormation.h"

#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "game/core/define/Errors.h"
#include "game/core/save/NewItemMarks.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/core/util/Util.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/menus/expedition/MenuExpeditionTop.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/JumpMenuCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionTeamFormation, "VQX.Menu.MenuExpeditionTeamFormation");

namespace {

using GameDefine::EIconCondition;
using Parameter = GameDefine::ESupportParameterType;

constexpr const char* MemberPath = "anchor_main/anim_main/Asset_ExpeditionMember";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* BlankTextId = "BLANK_FORMATION_MAIN";
// The order is tied to the parameter names in FindTeamInfo: text i is found under name i there and
// shows the sum of parameter i here. A change to one list needs the same change in the other.
constexpr std::array<Parameter, 3> Parameters{Parameter::Sin, Parameter::Gi, Parameter::Tai};

// What keeps a card from being picked; any of these also sorts it last.
constexpr int SortLastFlags = static_cast<int>(EIconCondition::Party) | static_cast<int>(EIconCondition::Expedition) |
                              static_cast<int>(EIconCondition::ExpeditionTeam);

UserSupportCardSack& Supports()
{
    return GameManager::GetUserData().SupCardSack();
}

UserExpeditionSack& Teams()
{
    return GameManager::GetUserData().GetUserExpeditionSack();
}

// The first slot has no suffix and the rest count from one: slot 0 is "Asset_Slot00", slot 3 is
// "Asset_Slot00 (3)".
std::string SlotName(int slot)
{
    return slot == 0 ? "Asset_Slot00" : fmt::format("Asset_Slot00 ({})", slot);
}

// Empty slots are null and add nothing, so a team with no cards sums to 0.
int SumOf(const std::array<std::shared_ptr<UserSupportCardData>, MenuExpeditionTeamFormation::SlotNum>& cards,
          Parameter parameter)
{
    int sum = 0;
    for (const auto& card : cards) {
        if (card)
            sum += card->GetParameter(parameter);
    }
    return sum;
}

} // namespace

// The slots

void MenuExpeditionTeamFormation::TeamItem::SupportSlot::Set(std::shared_ptr<UserSupportCardData> card)
{
    supData = std::move(card);
    icon->GetGameObject()->SetActive(supData != nullptr);
    if (supData)
        icon->SetData(supData);
    else
        blinkGO->SetActive(false);
    btnCtrlRemove->SetEnable(supData != nullptr);
}

// Passing -1 matches no slot, so it turns every frame off and leaves nothing selected.
void MenuExpeditionTeamFormation::TeamItem::Select(int slot)
{
    selIndex = slot;
    for (int k = 0; k < SlotNum; ++k)
        iconList[k].blinkGO->SetActive(k == slot);
}

bool MenuExpeditionTeamFormation::TeamItem::IsSelected(int slot) const
{
    // The frame's own active flag is the answer, not selIndex; the two differ after the selected
    // slot has been emptied.
    return slot >= 0 && slot < SlotNum && iconList[slot].blinkGO->IsActiveSelf();
}

bool MenuExpeditionTeamFormation::TeamItem::AnyFilled() const
{
    return std::ranges::any_of(iconList, [](const SupportSlot& slot) { return slot.supData != nullptr; });
}

bool MenuExpeditionTeamFormation::TeamItem::HasBonus(
    const std::array<std::shared_ptr<UserSupportCardData>, SlotNum>& cards)
{
    // The bonus needs a full team, so one empty slot rules it out. This test also has to come
    // first, because the next step reads cards[0].
    if (!std::ranges::all_of(cards, [](const auto& card) { return card != nullptr; }))
        return false;
    const auto school = cards[0]->Affiliation_FromMaster();
    return std::ranges::all_of(cards, [school](const auto& card) { return card->Affiliation_FromMaster() == school; });
}

// Writes the plain sums of the slots, replacing any difference that AssumptionTeamInfo left on the
// texts. Call it after every change to a slot's card.
void MenuExpeditionTeamFormation::TeamItem::UpdateInfo()
{
    std::array<std::shared_ptr<UserSupportCardData>, SlotNum> cards;
    for (int k = 0; k < SlotNum; ++k)
        cards[k] = iconList[k].supData;
    for (int i = 0; i < std::ssize(Parameters); ++i) {
        textParamList[i]->ClearSwitch();
        textParamList[i]->SetText(std::to_string(SumOf(cards, Parameters[i])));
        textParamList[i]->SetTextColorDefault();
    }
    bonusInfo.SetBonus(HasBonus(cards));
}

// Only a local copy of the team gets the card, so the slots stay as they are. With Sin values of
// 100, 120, 90 and 110, trying a card of 130 in slot 2 shows 420 against 460. The bonus is shown
// as it would be with the card in place.
void MenuExpeditionTeamFormation::TeamItem::AssumptionTeamInfo(int slot,
                                                               const std::shared_ptr<UserSupportCardData>& card)
{
    std::array<std::shared_ptr<UserSupportCardData>, SlotNum> now;
    for (int k = 0; k < SlotNum; ++k)
        now[k] = iconList[k].supData;
    auto preview = now;
    // A slot out of range, such as -1, leaves the copy equal to the team, so both sums come out
    // the same.
    if (slot >= 0 && slot < SlotNum)
        preview[slot] = card;
    for (int i = 0; i < std::ssize(Parameters); ++i)
        textParamList[i]->SetDiffernceParam(SumOf(now, Parameters[i]), SumOf(preview, Parameters[i]));
    bonusInfo.SetBonus(HasBonus(preview));
}

// Wake and start-up

void MenuExpeditionTeamFormation::OnCreate()
{
    MenuListAll2::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    page.UnwrapPattern();
    SetSortButton(ListGroup());
    notSelectGO = ListGroup()->Find("NotSelect");
    notSelectGO->SetActive(false);

    const Ref<GameObject> member = Find(MemberPath);
    FindTeamInfo(member);
    BindTeamSlots(member);
    // The texts, the bonus display and the emptied slots must all be set up by the two calls above
    // before this reads them.
    teamItem.UpdateInfo();
    BindButtons(member);
}

void MenuExpeditionTeamFormation::FindTeamInfo(const Ref<GameObject>& member)
{
    teamItem.textHead = member->Find<TextController>("Text_Name");
    teamItem.bonusInfo = MenuExpeditionCtrl::BonusInfo(member->Find("Asset_Bonus"));
    teamItem.bonusInfo.SetBonus(false);
    constexpr std::array<const char*, 3> parameterNames{"PRA_A", "PRA_B", "PRA_C"};
    for (std::size_t i = 0; i < parameterNames.size(); ++i)
        teamItem.textParamList[i] =
            member->Find<TextController>(fmt::format("Asset_Parameters/{}/Text_number", parameterNames[i]));
}

// A tap on a slot or its icon selects it, a hold on the icon shows its card, and the remove button empties it.
void MenuExpeditionTeamFormation::BindTeamSlots(const Ref<GameObject>& member)
{
    for (int slot = 0; slot < SlotNum; ++slot) {
        const Ref<GameObject> place = member->Find("Asset_Slots/" + SlotName(slot));
        TeamItem::SupportSlot& item = teamItem.iconList[slot];
        item.icon = place->Find<UISupIcon2>("Resize_Asset_supportIcon/Asset_supportIcon2");
        item.btnCtrlBase = place->Find<ButtonController>("Button");
        item.btnCtrlRemove = place->Find<ButtonController>("Button_Remove");
        item.blinkGO = place->Find("Image_SelectFrame");
        const RowHandlers slotHandlers{.onTap = Bind(this, &MenuExpeditionTeamFormation::_OnTeamIcon)};
        BindRowButton(item.btnCtrlBase, slot, slotHandlers);
        // The handlers get the slot number, not a card id, so the hold looks up whichever card is
        // in the slot at that moment.
        BindRowButton(
            item.icon->Button(), slot,
            {.onTap = slotHandlers.onTap, .onHold = Bind(this, [](MenuExpeditionTeamFormation& screen, int k) {
                                              const auto& card = screen.teamItem.iconList[k].supData;
                                              if (card)
                                                  screen._OnIconDetails(card->UserCardID());
                                          })});
        BindRowButton(item.btnCtrlRemove, slot, {.onTap = Bind(this, &MenuExpeditionTeamFormation::_OnRemove)});
        // Starts each slot empty, which hides its icon and frame and disables its remove button
        // until OpenWindow fills it.
        item.Set(nullptr);
    }
}

void MenuExpeditionTeamFormation::BindButtons(const Ref<GameObject>& member)
{
    btnReplace = member->Find<ButtonController>("Button_Replace");
    btnReplace->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
    btnReplace->SetPushCallback(Bind(this, [](MenuExpeditionTeamFormation& s, auto&&...) { s._OnReplace(); }));
    btnAllReset = Find<ButtonController>(std::string(ButtonsPath) + "/Button_AllReset");
    btnAllReset->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    btnAllReset->SetPushCallback(Bind(this, [](MenuExpeditionTeamFormation& s, auto&&...) { s._OnAllReset(); }));
    btnDecide = Find<ButtonController>(std::string(ButtonsPath) + "/Button_Decide");
    btnDecide->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    btnDecide->SetPushCallback(Bind(this, [](MenuExpeditionTeamFormation& s, auto&&...) { s._OnDecision(); }));
}

Task MenuExpeditionTeamFormation::StartUp(SceneArgs arguments)
{
    co_await MenuListAll2::StartUp(std::move(arguments));
    // The parent is read only after the base start-up has finished; RequestReturnTitle does
    // nothing while this is null.
    expCtrl = parentMenu.As<MenuExpeditionCtrl>();
    BuildSupportCardPage(page, bundleList, Bind(this, &MenuExpeditionTeamFormation::FillIcon));
    _UpdateSort();
}

Task MenuExpeditionTeamFormation::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(std::move(arguments));
    // The jump check is bound to this screen, so it is taken off the status bar here as well as in
    // CloseWindow, in case the screen goes without being closed first.
    if (ctrl && ctrl->StatusBar())
        ctrl->StatusBar()->JumpMenu()->JumpCheckCallBack = nullptr;
    page.Clear();
    bundleList.Release();
}

// Conditions

int MenuExpeditionTeamFormation::IsTeam(const UserSupportCardData& card) const
{
    const auto character = [](const UserSupportCardData& c) {
        return c.readMasterSupCard ? c.readMasterSupCard->SubCharacterMasterID() : std::string();
    };
    for (const TeamItem::SupportSlot& slot : teamItem.iconList) {
        if (!slot.supData)
            continue;
        if (slot.supData->UserCardID() == card.UserCardID())
            return 1;
        if (slot.supData->MasterCardID() == card.MasterCardID())
            return 2;
        // A card without master data gives an empty character id; the empty test keeps two such
        // cards from counting as the same character.
        if (!character(card).empty() && character(*slot.supData) == character(card))
            return 3;
    }
    return 0;
}

// Returns 0 when no other team has the card, 1 when one has it but is not out, and 2 when that
// team is on an expedition.
int MenuExpeditionTeamFormation::IsExpedition(const UserSupportCardData& card) const
{
    for (const auto& team : Teams().TeamList()) {
        // The team being edited is left to IsTeam. If its stored list counted here, a card taken
        // out of a slot would stay barred until the save.
        if (team->userExpeditionId == currentUserMasterId)
            continue;
        if (std::ranges::find(team->userSupIDList, card.UserCardID()) != team->userSupIDList.end())
            return team->IsExpedition() ? 2 : 1;
    }
    return 0;
}

EIconCondition MenuExpeditionTeamFormation::CheckCondition(const std::shared_ptr<UserSupportCardData>& card) const
{
    EIconCondition condition = EIconCondition::None;
    if (!card)
        return condition;
    // Both tables are indexed by the return codes of IsTeam and IsExpedition, so a new code needs
    // a new entry. The flags add up: a card in a team that is out (2), whose character is already
    // in a slot (3), gets both Expedition and SameChara.
    constexpr std::array<EIconCondition, 4> inTeam{EIconCondition::None, EIconCondition::ExpeditionTeam,
                                                   EIconCondition::SameCard, EIconCondition::SameChara};
    constexpr std::array<EIconCondition, 3> inOther{EIconCondition::None, EIconCondition::ExpeditionTeam,
                                                    EIconCondition::Expedition};
    Util::OrFlag(condition, inTeam[IsTeam(*card)]);
    Util::OrFlag(condition, inOther[IsExpedition(*card)]);
    if (card->IsPartyPreset())
        Util::OrFlag(condition, EIconCondition::Party);
    return condition;
}

// The list

void MenuExpeditionTeamFormation::FillIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card)
{
    FillCardIcon(icon, card,
                 {.onTap = Bind(this, &MenuExpeditionTeamFormation::_OnListIcon),
                  .onHold = Bind(this, &MenuExpeditionTeamFormation::_OnIconDetails)});
    const bool isPicked = card->UserCardID() == selSupUserCardId;
    icon.SetInfoSettei(isPicked);
    icon.SettingCondition(GameDefine::EIconConditionScene::ExpeditonList, {},
                          [this](const std::shared_ptr<UserSupportCardData>& c) { return CheckCondition(c); });
    const EIconCondition condition = CheckCondition(card);
    icon.SetCondition(condition, isPicked || condition != EIconCondition::None);
}

// The cards that cannot be picked go last, found among all the player's cards, not only those shown.
void MenuExpeditionTeamFormation::_UpdateSort()
{
    std::vector<int> bottom;
    for (const auto& card : Supports().DataList()) {
        // SameCard and SameChara bar a card from being picked but are not among these flags, so
        // such cards keep their normal place in the order.
        if ((static_cast<int>(CheckCondition(card)) & SortLastFlags) != 0)
            bottom.push_back(card->UserCardID());
    }
    const ListRules rules = Rules();
    const auto sorted = Supports().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits(0), {}, bottom);
    ShowSortBtn(rules.Order(), rules.Key(), rules.Bits(0));
    auto records = FindShown(sorted, &UserData::GetUserData_SupportCard_ByID);
    // Ids that no longer lead to a held card, cards without master data and material cards are
    // dropped after sorting, so the count below covers just what the list shows.
    std::erase_if(records, [](const auto& card) {
        return !card || !card->isHaveCard() || !card->readMasterSupCard || card->IsMaterialCard_FromMaster();
    });
    // Taken before the records are moved into the page, since the vector can't be relied on after
    // that.
    const int count = static_cast<int>(records.size());
    page.Show(std::move(records), BlankTextId);
    // The blank text is asked for only when a filter is set and leaves nothing; an empty list
    // without a filter does not get it.
    page.ShowBlank(count == 0 && rules.Bits(0) != 0, BlankTextId);
    ShowCounts(count, Supports().Limit());
    CheckListSheet();
}

void MenuExpeditionTeamFormation::OnLifting()
{
    MenuListAll2::OnLifting();
    Start(LockLiftingWhileLoading(page.List()));
}

// The list can be used only while a slot is selected, as a picked card needs a place to go;
// otherwise the NotSelect object stands in for it. Hiding the list also drops the picked card, so
// callers run this before UpdateSupportList, which sets the Replace button from that card.
void MenuExpeditionTeamFormation::CheckListSheet()
{
    bool anySelected = false;
    for (int slot = 0; slot < SlotNum; ++slot)
        anySelected = anySelected || teamItem.IsSelected(slot);
    page.PageObject()->SetActive(anySelected);
    notSelectGO->SetActive(!anySelected);
    if (!anySelected)
        selSupUserCardId = -1;
}

// Refills the visible rows in place without sorting again. A card just put in a slot therefore
// changes its marks but keeps its position until the next _UpdateSort.
void MenuExpeditionTeamFormation::RefreshIcons()
{
    for (const Ref<UISupIcon2>& icon : page.Rows()) {
        if (!icon || !icon->GetGameObject()->IsActiveSelf())
            continue;
        // The button's label holds the card's id as text; a label that is not a number, or an id
        // with no card, leaves the row as it is.
        const std::optional<int> id = Strings::ParseInt(icon->Button()->Label());
        const auto card = id ? Supports().GetDataByID(*id) : nullptr;
        if (card)
            FillIcon(*icon, card);
    }
}

void MenuExpeditionTeamFormation::UpdateSupportList()
{
    RefreshIcons();
    btnReplace->SetEnable(selSupUserCardId > 0);
}

void MenuExpeditionTeamFormation::RefreshAllReset()
{
    btnAllReset->SetEnable(teamItem.AnyFilled());
}

// Opening and leaving

void MenuExpeditionTeamFormation::OpenWindow(int userExpeditionId, std::function<void()> callback)
{
    GetGameObject()->SetActive(true);
    const auto team = Teams().GetDataOfUserId(userExpeditionId);
    if (!team) {
        Log::Error("Error OpenWindow: TeamData is Null.  UserMasterId:{}", userExpeditionId);
        return;
    }
    // Set before the list is sorted below, because IsExpedition uses it to skip this team.
    currentUserMasterId = userExpeditionId;
    currentTeam = team;
    endCallBack = std::move(callback);
    // The index counts from zero, so the team with index 0 is shown as number 1.
    teamItem.textHead->SetText(
        Strings::Replace(MenuText("EXPEDITION_TEAM_NAME"), "$1", std::to_string(team->index + 1)));
    // The slots must be filled before _UpdateSort and UpdateSupportList, which judge each card
    // against them through CheckCondition.
    for (int slot = 0; slot < SlotNum; ++slot)
        teamItem.iconList[slot].Set(team->readUserSupList[slot]);
    teamItem.UpdateInfo();
    selSupUserCardId = -1;
    teamItem.Select(-1);
    CheckListSheet();
    RefreshAllReset();
    _UpdateSort();
    UpdateSupportList();
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuExpeditionTeamFormation::CloseTeamFormation));
    ctrl->StatusBar()->JumpMenu()->JumpCheckCallBack = Bind(this, &MenuExpeditionTeamFormation::CheckChangeFormation);
    // The screen is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while the captures of this temporary lambda would be gone after the first
    // suspension. RequestWait is set once the animation is over, and closing and Decide are
    // refused in any other step.
    Start([](Ref<MenuExpeditionTeamFormation> self) -> Task {
        co_await self->OpenAnimation();
        self->ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    }(this));
}

Task MenuExpeditionTeamFormation::CloseWindow(std::function<void()> callback)
{
    co_await CloseAnimation();
    GetGameObject()->SetActive(false);
    if (callback)
        callback();
    // Takes the new mark off every card the player has, not only those scrolled into view, and
    // saves that.
    GameManager::RemoveNewItem(Supports().GetUserCardIdList());
    GameManager::SaveNewItem();
    ctrl->StatusBar()->JumpMenu()->JumpCheckCallBack = nullptr;
}

// Calls the continuation with true when nothing would be lost, otherwise with the player's answer.
// The step goes back to RequestWait before the continuation runs in each case, which undoes the
// Dialog_Open set by the closing methods.
void MenuExpeditionTeamFormation::CheckChangeFormation(std::function<void(bool mayLeave)> continuation)
{
    const auto team = Teams().GetDataOfUserId(currentUserMasterId);
    const auto leave = [this, continuation](bool mayLeave) {
        ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
        if (continuation)
            continuation(mayLeave);
    };
    if (!team) {
        Log::Error("Error CheckChangeFormation: TeamData is Null.  UserMasterId:{}", currentUserMasterId);
        leave(true);
        return;
    }
    // The comparison goes slot by slot, with 0 for an empty one. The same cards in another order
    // count as a change: 11, 12, 0, 0 differs from 12, 11, 0, 0.
    if (SlotIds() == team->userSupIDList) {
        leave(true);
        return;
    }
    // The answer comes later, so the callback holds a Ref and gives up if the screen has gone by
    // then. Only the right button means leaving; any other result stays in the editor.
    GameManager::CreateSelectWindow(
        {.text = MenuText(NOT_SAVE_RETURN_QUESTION_TEXT_ID),
         .endCallback = [self = Ref<MenuExpeditionTeamFormation>(this), continuation](auto result) {
             if (!self)
                 return;
             self->ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
             if (continuation)
                 continuation(result.pushButton == PUSH_BUTTON::RIGHT);
         }});
}

void MenuExpeditionTeamFormation::CloseTeamFormation()
{
    if (ctrl->Step() != MenuSceneCtrl::EStep::RequestWait || isSaving)
        return;
    // Leaving RequestWait makes a second push fail the test above, so only one check runs at a
    // time.
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    CheckChangeFormation(Bind(this, [](MenuExpeditionTeamFormation& screen, bool mayLeave) {
        if (mayLeave && screen.endCallBack)
            screen.endCallBack();
    }));
}

void MenuExpeditionTeamFormation::CloseTeamFormationFromHome()
{
    if (ctrl->Step() != MenuSceneCtrl::EStep::RequestWait || isSaving)
        return;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    CheckChangeFormation(Bind(this, [](MenuExpeditionTeamFormation& screen, bool mayLeave) {
        if (mayLeave)
            screen.Start(screen.GoHomeWhenNoWindow());
    }));
}

// The answer comes from the dialog's own callback, so the right-button action is held back until
// no window is open.
Task MenuExpeditionTeamFormation::GoHomeWhenNoWindow()
{
    co_await WaitUntil([] { return !GameManager::IsOpenWindow(); });
    ctrl->CallCallBackPushRightButtonDefault();
}

// The taps

void MenuExpeditionTeamFormation::_OnTeamIcon(int slot)
{
    if (isSaving || slot < 0 || slot >= SlotNum)
        return;
    teamItem.Select(slot);
    CheckListSheet();
}

void MenuExpeditionTeamFormation::_OnListIcon(int userCardID)
{
    if (isSaving)
        return;
    const auto card = Supports().GetDataByID(userCardID);
    // Any condition refuses the pick, including one caused by the selected slot itself: a second
    // card of the character standing there can be picked only after that slot is emptied.
    if (!card || CheckCondition(card) != EIconCondition::None)
        return;
    selSupUserCardId = userCardID;
    UpdateSupportList();
    // Only the preview changes here; the slot gets the card in _OnReplace.
    teamItem.AssumptionTeamInfo(teamItem.selIndex, card);
}

// The next empty slot is chosen, looking on from the one just filled.
void MenuExpeditionTeamFormation::_OnReplace()
{
    if (isSaving || selSupUserCardId < 0 || teamItem.selIndex < 0)
        return;
    teamItem.iconList[teamItem.selIndex].Set(Supports().GetDataByID(selSupUserCardId, true));
    teamItem.UpdateInfo();
    // The pick is used up. Clearing it before UpdateSupportList removes the row's picked mark and
    // disables Replace.
    selSupUserCardId = -1;
    // Wraps round past the last slot: from slot 3 the order is 3, 0, 1, 2. With slots 0, 1 and 3
    // filled and slot 1 just set, slot 2 is selected. In a full team the loop finds nothing and
    // the selection stays where it is.
    for (int step = 0; step < SlotNum; ++step) {
        const int slot = (teamItem.selIndex + step) % SlotNum;
        if (!teamItem.iconList[slot].supData) {
            teamItem.Select(slot);
            break;
        }
    }
    CheckListSheet();
    UpdateSupportList();
    RefreshAllReset();
}

void MenuExpeditionTeamFormation::_OnRemove(int slot)
{
    if (isSaving || slot < 0 || slot >= SlotNum)
        return;
    teamItem.iconList[slot].Set(nullptr);
    teamItem.UpdateInfo();
    // If the removed card was in the selected slot, its frame is now off, so this hides the list
    // until a slot is tapped again. Removing from another slot leaves the list open.
    CheckListSheet();
    UpdateSupportList();
    RefreshAllReset();
}

void MenuExpeditionTeamFormation::_OnAllReset()
{
    if (isSaving)
        return;
    for (TeamItem::SupportSlot& slot : teamItem.iconList)
        slot.Set(nullptr);
    teamItem.UpdateInfo();
    teamItem.Select(-1);
    CheckListSheet();
    UpdateSupportList();
    // Unlike a single removal this sorts again, so the cards set free move back from the end of
    // the list.
    _UpdateSort();
    btnAllReset->SetEnable(false);
}

void MenuExpeditionTeamFormation::_OnIconDetails(int userCardID)
{
    if (!expeditionTop)
        return;
    // Once the details close, the slots fetch their cards by id again and the visible rows are
    // refilled, so that both show the cards as they are now.
    expeditionTop->OnSupDetails(std::to_string(userCardID), Bind(this, [](MenuExpeditionTeamFormation& screen) {
                                    for (TeamItem::SupportSlot& slot : screen.teamItem.iconList) {
                                        if (slot.supData)
                                            slot.Set(Supports().GetDataByID(slot.supData->UserCardID(), true));
                                    }
                                    screen.UpdateSupportList();
                                }));
}

// Gives the ids in slot order with 0 for an empty slot, the form that both the comparison with the
// stored team and the save request use.
std::array<int, MenuExpeditionTeamFormation::SlotNum> MenuExpeditionTeamFormation::SlotIds() const
{
    std::array<int, SlotNum> ids{};
    for (int slot = 0; slot < SlotNum; ++slot)
        ids[slot] = teamItem.iconList[slot].supData ? teamItem.iconList[slot].supData->UserCardID() : 0;
    return ids;
}

// Saving: the request is made from the slots; only the server's reply changes the stored teams.
void MenuExpeditionTeamFormation::_OnDecision()
{
    if (isSaving || ctrl->Step() != MenuSceneCtrl::EStep::RequestWait)
        return;
    if (!Teams().GetDataOfUserId(currentUserMasterId))
        return;
    Start(UpdateTeamConnect(SlotIds()));
}

// The ids are taken by value, so the request holds the team as it was when Decide was tapped.
Task MenuExpeditionTeamFormation::UpdateTeamConnect(std::array<int, SlotNum> members)
{
    isSaving = true;
    SetRaycastEnable(false);
    // Runs when the coroutine ends, however it ends, so input can't stay locked. The screen may be
    // gone by then, hence the Ref and its test. It also means that isSaving is still true while
    // endCallBack runs below.
    const ScopeExit unlock([self = Ref<MenuExpeditionTeamFormation>(this)] {
        if (self) {
            self->isSaving = false;
            self->SetRaycastEnable(true);
        }
    });
    RequestExpeditionUnit request;
    request.SetData(currentUserMasterId, members);
    Outcome<ContactResult> saved;
    co_await GameManager::PutExpeditionTeam(request, saved.Setter());
    // If the call left no result, a default one is used in its place.
    const ContactResult result = saved.ValueOr({});
    Log::Info("inResultStr:{}", result.resultStr);
    if (result.IsError() && result.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
        RequestReturnTitle();
    if (endCallBack)
        endCallBack();
}

void MenuExpeditionTeamFormation::RequestReturnTitle()
{
    if (expCtrl)
        expCtrl->RequestReturnTitle();
}

} // namespace VQX::Menu
