/*
 * Matches the boost rows of one event against the party and an optional friend, and shows the
 * result in a dialog with two tabs. The matching runs once, in StartUp, and yields both a list of
 * members and the summed amounts; a tab switch only rebuilds the visible rows from that stored
 * result. changeTab needs the matched data as well as the bound widgets, so StartUp calls it after
 * both are ready. The rows of the detail tab ask the window for their label texts, so an effect
 * reads the same on both tabs.
 */
#include "game/menus/events/questEventBonus.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/scenes/SceneArgs.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(questEventBonus, "VQX.Menu.questEventBonus");
VQX_COMPONENT(questEventBonusDetailScrollParts, "VQX.Menu.questEventBonusDetailScrollParts");

namespace {

using GameManager::GetResidentText;

constexpr const char* MainPath = "anchor_Main/anim_Main/";
// The one effect here whose amount is a count instead of a percentage and whose label depends on
// the row's content; AmountText and mongon both branch on it.
constexpr const char* ItemDrop = "BST_RES_0000";
// Relative to either tab's root, so both lists find their hidden template at the same place.
constexpr const char* RowPattern = "Scroll View/Viewport/Content/Prefab_BonusList";

// The target kinds that the rows name.
constexpr const char* SupportTarget = "support_chara";
constexpr const char* UnitTarget = "unit_card";
constexpr const char* WeaponTarget = "weapon";
constexpr const char* AmuletTarget = "amulet";

// Returns the master id of the one piece that the target kind names. An empty result stands for a
// missing piece as well as for a kind not handled here, so callers must reject empty ids before
// they compare; otherwise a row with an empty id would match every bare slot.
std::string MasterIdOf(const std::string& target, const std::shared_ptr<UserUnitCardData>& unit,
                       const std::shared_ptr<UserWeaponData>& weapon, const std::shared_ptr<UserAmuletData>& amulet)
{
    if (target == UnitTarget)
        return unit ? std::string(unit->MasterCardID()) : std::string();
    if (target == WeaponTarget)
        return weapon ? std::string(weapon->MasterWeaponID()) : std::string();
    if (target == AmuletTarget)
        return amulet ? std::string(amulet->AmuletMasterID()) : std::string();
    return {};
}

// Groups the rows under their member. Members are shared pointers, so they are equal only when
// they point to the same object: a unit whose card and weapon meet two different rows gets one
// entry with both rows. New members go to the end, so the list follows the order of the first
// match.
template <class Member>
void Append(std::vector<std::pair<Member, BoostRows>>& targets, const Member& member, const BoostRow& row)
{
    const auto found = std::ranges::find(targets, member, &std::pair<Member, BoostRows>::first);
    if (found != targets.end())
        found->second.push_back(row);
    else
        targets.push_back({member, {row}});
}

// Sums per effect and, within it, per content. Two matches of the same effect and content with 20
// each leave one entry of 40, while another content under that effect starts its own sum.
void AddToTotals(questEventBonus::EffectTotals& totals, const MASTERDATA_EVENT_BOOST_EFFECT& row)
{
    const std::string effect = row.BoostEffectMasterID();
    const std::string content = row.Content();
    auto byEffect = std::ranges::find(totals, effect, &questEventBonus::EffectTotals::value_type::first);
    if (byEffect == totals.end()) {
        totals.push_back({effect, {}});
        // push_back may move the vector's storage, so the old iterator cannot be used and the new
        // last entry is looked up.
        byEffect = totals.end() - 1;
    }
    auto& contents = byEffect->second;
    const auto byContent = std::ranges::find(contents, content, &std::pair<std::string, int>::first);
    if (byContent != contents.end())
        byContent->second += row.BoostEffectAmount();
    else
        contents.push_back({content, row.BoostEffectAmount()});
}

void SetText(const Ref<TextController>& text, std::string value)
{
    ExtTextController::SetText_Safe(text, std::move(value));
}

} // namespace

// Rows form the outer loop and members the inner one, so a row counts once for each member that
// meets it. A weapon row of 10 with two units carrying that weapon adds 20 to the total and is
// listed under both units.
questEventBonus::Matching questEventBonus::getTarget(const BoostRows& master, const std::string& boostID,
                                                     const UserPartyData& party,
                                                     const std::shared_ptr<UserProfileData>& friendProfile)
{
    Matching matching;
    for (const BoostRow& row : master) {
        if (!row || std::string(row->EventBoostEffectID()) != boostID)
            continue;
        const std::string target = row->EventBoostTargetType();
        const std::string wanted = row->VariousMasterID();
        // Support rows are compared with the support slots alone; the continue below keeps them
        // away from the units and the friend.
        if (target == SupportTarget) {
            for (int i = 0; i < party.SupportFrameNum(); ++i) {
                const auto slot = party.GetSupportData(i);
                if (!slot || slot->IsEmpty() || !slot->readUserSupportCardData ||
                    std::string(slot->readUserSupportCardData->MasterCardID()) != wanted)
                    continue;
                Append(matching.data.supportTarget, slot, row);
                AddToTotals(matching.effectAll, *row);
            }
            continue;
        }
        // Every other target kind arrives here, even an unknown one, for which MasterIdOf returns
        // an empty id and no slot matches.
        for (int i = 0; i < party.UnitFrameNum(); ++i) {
            const auto slot = party.GetUnitData(i);
            if (!slot || slot->IsEmpty())
                continue;
            const std::string id =
                MasterIdOf(target, slot->readUserUnitCardData, slot->readUserWeaponData, slot->readUserAmuletData);
            if (id.empty() || id != wanted)
                continue;
            Append(matching.data.unitTarget, slot, row);
            AddToTotals(matching.effectAll, *row);
        }
        // The friend is tested once per row, with the same three kinds as a unit slot. Testing
        // only the wanted id for emptiness is enough, since both ids are equal by then.
        if (friendProfile &&
            MasterIdOf(target, friendProfile->UnitCardData(), friendProfile->WeaponData(),
                       friendProfile->AmuletData()) == wanted &&
            !wanted.empty()) {
            Append(matching.data.friendTarget, friendProfile, row);
            AddToTotals(matching.effectAll, *row);
        }
    }
    return matching;
}

// The first row of the effect decides; an item's drop looks for the row of that item.
std::string questEventBonus::mongon(const std::string& effect, const std::string& content) const
{
    for (const BoostRow& row : master) {
        if (std::string(row->BoostEffectMasterID()) != effect)
            continue;
        if (effect == ItemDrop) {
            if (std::string(row->Content()) != content)
                continue;
            // An item without a master record still gets the general suffix, only without a name
            // before it.
            const auto item = GameManager::GetMasterData_Item(content);
            return (item ? std::string(item->ItemName()) : std::string()) + GetResidentText("EVENT_BONUS_ITEM");
        }
        if (effect == "BST_RES_0001")
            return GetResidentText("EVENT_BONUS_POINT");
        if (effect == "BST_RES_0002")
            return GetResidentText("EVENT_BONUS_COIN");
        if (effect == "BST_RES_0003")
            return GetResidentText("EVENT_BONUS_RANK");
        // Four effects share this label but are summed by their ids, so the total tab can show
        // several rows with the same name.
        if (effect == "BST_QST_0000" || effect == "BST_BTL_0000" || effect == "BST_BTL_0001" ||
            effect == "BST_BTL_0002")
            return GetResidentText("EVENT_BONUS_STAMINA");
    }
    // Reached when no row has this effect, when no drop row has this content, or when the effect
    // has no label above.
    return {};
}

// An amount of 2 for the item drop gives "+2個"; an amount of 30 for any other effect gives "+30%".
std::string questEventBonus::AmountText(const std::string& effect, int amount)
{
    return fmt::format("+{}{}", amount, effect == ItemDrop ? "個" : "%");
}

// Either pointer may come back null: both do when the current menu is not the party screen, and
// the party does when there is no sack. StartUp handles both cases.
questEventBonus::Members questEventBonus::ReadMembers() const
{
    const Ref<MenuPartyCtrl> party = ctrl ? ctrl->NowMenuScene().As<MenuPartyCtrl>() : Ref<MenuPartyCtrl>();
    if (!party)
        return {};
    const auto sack = party->NowPartySack();
    return {.party = sack ? sack->GetSelectedData(true, false) : nullptr, .friendProfile = party->FriendData()};
}

// Touches stay off from before the first wait until the window is open, so no tab can be pressed
// before its list and callbacks exist.
Task questEventBonus::StartUp(SceneArgs arguments)
{
    boostID = ArgOr<std::string>(arguments, 0);
    SetRaycastEnable(false, true, true);
    co_await SysCmnDialogWindow::StartUp(arguments);
    master = GameManager::GetMasterData_EventBoostEffects_FramEffect(boostID);
    const Members members = ReadMembers();
    // getTarget takes the party by reference, so an empty one stands in when none could be read.
    partyData = members.party ? members.party : std::make_shared<UserPartyData>();
    friendData = members.friendProfile;
    matched = getTarget(master, boostID, *partyData, friendData);
    BindWidgets();
    // nowTab starts as detail, so this call passes changeTab's test for a repeated tab and builds
    // the first list. With total as the initial value it would return early and the window would
    // open without rows.
    changeTab(tab::total);
    Open();
    SetRaycastEnable(true, true, true);
}

void questEventBonus::BindWidgets()
{
    const std::string main = MainPath;
    totalTab = Find<ButtonController>(main + "Asset_CMNButtonTab2/Content/BUTTON_TAB_Total");
    detailTab = Find<ButtonController>(main + "Asset_CMNButtonTab2/Content/BUTTON_TAB_Detail");
    close = Find<ButtonController>(main + "Asset_floatingWindowBase/Button_Close");
    totalObj = Find(main + "Asset_Total");
    detailObj = Find(main + "Asset_Detail");
    totalScrollObj = totalObj->Find(RowPattern);
    detailScrollObj = detailObj->Find(RowPattern);
    // The templates stay hidden for good. Clones are made from them in this state, which is why
    // each new row is switched on after cloning.
    totalScrollObj->SetActive(false);
    detailScrollObj->SetActive(false);
    totalTab->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    detailTab->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    totalTab->SetPushCallback(Bind(this, &questEventBonus::changeTab, tab::total));
    detailTab->SetPushCallback(Bind(this, &questEventBonus::changeTab, tab::detail));
    close->SetPushCmnSEType(SoundDefine::ESECommonUI::None);
    close->SetPushCallback(Bind(this, &questEventBonus::OnClose));
}

// Pressing the tab that is already shown does nothing, so its rows are not rebuilt.
void questEventBonus::changeTab(tab next)
{
    if (next == nowTab)
        return;
    totalTab->SetSelect(next == tab::total);
    detailTab->SetSelect(next == tab::detail);
    if (next == tab::total)
        setTotalScroll();
    else
        setDetailScroll();
    nowTab = next;
}

// Both tabs keep their clones in the same list, so a switch also destroys the rows of the tab
// being left. The templates are never put in that list and survive.
void questEventBonus::ClearRows()
{
    for (const Ref<GameObject>& row : scrollList) {
        if (row)
            row->Destroy();
    }
    scrollList.clear();
}

void questEventBonus::setTotalScroll()
{
    totalObj->SetActive(true);
    detailObj->SetActive(false);
    ClearRows();
    // One row for each pair of effect and content: an effect with two contents and another with
    // one give three rows. The content goes to mongon because an item drop needs it to find the
    // item's name.
    for (const auto& [effect, contents] : matched.effectAll) {
        for (const auto& [content, sum] : contents) {
            const Ref<GameObject> row = totalScrollObj->Clone(totalScrollObj->Parent());
            row->SetActive(true);
            SetText(row->Find<TextController>("Text_Name"), mongon(effect, content));
            SetText(row->Find<TextController>("Text_Percent"), AmountText(effect, sum));
            scrollList.push_back(row);
        }
    }
}

// Two members to a row, the units first, then the support cards, then the friend.
void questEventBonus::setDetailScroll()
{
    detailObj->SetActive(true);
    totalObj->SetActive(false);
    ClearRows();
    // These two carry the state from member to member: the row being filled and the half that
    // comes next. With three members the first two share a row, the third starts a second one on
    // the left, and isRight ends as true.
    Ref<questEventBonusDetailScrollParts> parts;
    bool isRight = false;
    // Clones a row only when a left half is due; for a right half, parts still points to the row
    // whose left half was just filled.
    const auto nextHalf = [this, &parts, &isRight] {
        if (!isRight) {
            const Ref<GameObject> row = detailScrollObj->Clone(detailScrollObj->Parent());
            row->SetActive(true);
            scrollList.push_back(row);
            parts = row->GetOrAddComponent<questEventBonusDetailScrollParts>();
            // Has to come before the setters below, since SetBonusLines takes its labels from the
            // window and writes empty ones without it.
            parts->SetWindow(this);
        }
    };
    const auto placed = [&parts, &isRight] {
        parts->changeActive(true, !isRight);
        isRight = !isRight;
    };
    for (const auto& [slot, rows] : matched.data.unitTarget) {
        nextHalf();
        parts->setUnit(slot, rows, isRight, false);
        placed();
    }
    for (const auto& [slot, rows] : matched.data.supportTarget) {
        nextHalf();
        parts->setSupport(slot, rows, isRight);
        placed();
    }
    // Holds at most one entry, because getTarget received a single friend and Append groups by
    // pointer. That friend was friendData, so the entry passes the test.
    for (const auto& [profile, rows] : matched.data.friendTarget) {
        if (profile != friendData)
            continue;
        nextHalf();
        parts->setFriend(profile, rows, isRight, true);
        placed();
    }
    // An odd number of members leaves the last row's right half unfilled, so it is hidden. parts
    // is null when nobody matched and no row was made.
    if (parts && isRight)
        parts->changeActive(false, true);
}

// The party screen is looked up again here instead of being kept from StartUp; if another menu is
// current, the window just closes.
void questEventBonus::OnClose()
{
    if (const Ref<MenuPartyCtrl> party = ctrl ? ctrl->NowMenuScene().As<MenuPartyCtrl>() : Ref<MenuPartyCtrl>())
        party->bonusWindowClose();
    Close();
}

// Binds the halves on first use, so the methods that touch a half call this first. It must run
// only once: BindHalf switches off the bonus lines and marks, so a second run while filling the
// right half would blank the left one.
void questEventBonusDetailScrollParts::init()
{
    if (std::exchange(doInit, true))
        return;
    left = BindHalf(GetGameObject()->Find("Asset_UnitData"));
    right = BindHalf(GetGameObject()->Find("Asset_UnitData (1)"));
}

// Both halves have the same inner layout and differ only in their root, so one function serves
// both. Lines and marks are switched off here, which lets SetBonusLines turn on just the ones it
// fills.
questEventBonusDetailScrollParts::Half questEventBonusDetailScrollParts::BindHalf(const Ref<GameObject>& root) const
{
    Half half{.root = root};
    for (int i = 0; i < BonusLines; ++i) {
        const std::string line = fmt::format("Asset_BonusData/Contents/Prefab_BonusList_s{}", i);
        half.bonusPar[i] = root->Find<TextController>(line + "/Text_Percent");
        half.bonusText[i] = root->Find<TextController>(line + "/Text_Name");
        half.bonusPar[i]->GetGameObject()->SetActive(false);
        half.bonusText[i]->GetGameObject()->SetActive(false);
    }
    half.unit = root->Find<UIUnitIcon2>("Asset_mainIcon2");
    half.sup = root->Find<UISupIcon2>("Asset_supportIcon2");
    half.name = root->Find<TextController>("Asset_unitName/Text_Name");
    half.lv = root->Find<TextController>("Asset_unitName/Text_NumLv");
    half.unitBaseUpRoot = root->Find("Asset_unitName/Asset_main_baseUp");
    half.supBaseUpRoot = root->Find("Asset_unitName/Asset_support_baseUp");
    for (int i = 0; i < UnitMarks; ++i) {
        half.unitBaseUp[i] = half.unitBaseUpRoot->Find(fmt::format("Contents/Asset_BU{}", i));
        half.unitBaseUp[i]->SetActive(false);
    }
    for (int i = 0; i < SupportMarks; ++i) {
        half.supBaseUp[i] = half.supBaseUpRoot->Find(fmt::format("Contents/anim_Blink{}", i));
        half.supBaseUp[i]->SetActive(false);
    }
    // A single text serves both kinds of card; the unit and support setters each put their own
    // wording in it.
    half.baseUpText = root->Find<TextController>("Asset_unitName/Image_base/Text_maxLv");
    half.friendMark = root->Find("Asset_unitName/Image_FriendIcon");
    return half;
}

// Lines past the rows keep what they showed.
void questEventBonusDetailScrollParts::SetBonusLines(Half& half, const BoostRows& rows) const
{
    for (int i = 0; i < std::min<int>(BonusLines, static_cast<int>(rows.size())); ++i) {
        const auto& row = rows[i];
        half.bonusPar[i]->GetGameObject()->SetActive(true);
        half.bonusText[i]->GetGameObject()->SetActive(true);
        half.bonusText[i]->SetText(qeb ? qeb->mongon(row->BoostEffectMasterID(), row->Content()) : std::string());
        half.bonusPar[i]->SetText(questEventBonus::AmountText(row->BoostEffectMasterID(), row->BoostEffectAmount()));
    }
}

// Shared by the party's units and the friend, who differ only in the friend mark. Without a card
// the half shows an empty name, level 0 and no marks.
void questEventBonusDetailScrollParts::SetUnitCard(Half& half, const std::shared_ptr<UserUnitCardData>& card,
                                                   const BoostRows& rows, bool isFriend)
{
    SetBonusLines(half, rows);
    half.unit->SetData(card);
    half.unit->GetGameObject()->SetActive(true);
    half.sup->GetGameObject()->SetActive(false);
    const auto cardMaster = card ? GameManager::GetMasterData_UnitCard(card->MasterCardID()) : nullptr;
    half.name->SetText(cardMaster ? std::string(cardMaster->CardName()) : std::string());
    half.lv->SetText(std::to_string(card ? int(card->BoardLevel()) : 0));
    half.unitBaseUpRoot->SetActive(true);
    half.supBaseUpRoot->SetActive(false);
    // A count of 2 lights marks 0 and 1 and switches off 2 and 3; a count above four simply lights
    // all of them.
    for (int i = 0; i < UnitMarks; ++i)
        half.unitBaseUp[i]->SetActive(card && i < card->BaseUpCount());
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        half.baseUpText->SetText(root->GetText("QUEST_EVEMT_BONUS_MAIN_BASE_UP"));
    half.friendMark->SetActive(isFriend);
}

void questEventBonusDetailScrollParts::setUnit(const std::shared_ptr<UserPartyUnitData>& slot, const BoostRows& rows,
                                               bool isRight, bool isFriend)
{
    init();
    SetUnitCard(HalfOf(isRight), slot ? slot->readUserUnitCardData : nullptr, rows, isFriend);
}

void questEventBonusDetailScrollParts::setFriend(const std::shared_ptr<UserProfileData>& profile, const BoostRows& rows,
                                                 bool isRight, bool isFriend)
{
    init();
    SetUnitCard(HalfOf(isRight), profile ? profile->UnitCardData() : nullptr, rows, isFriend);
}

// The counterpart of SetUnitCard for support cards: it swaps which icon and which mark root are
// visible, and reads the card's own level where a unit shows its board level.
void questEventBonusDetailScrollParts::setSupport(const std::shared_ptr<UserPartySupportData>& slot,
                                                  const BoostRows& rows, bool isRight)
{
    init();
    Half& half = HalfOf(isRight);
    SetBonusLines(half, rows);
    const auto card = slot ? slot->readUserSupportCardData : nullptr;
    half.unit->GetGameObject()->SetActive(false);
    half.sup->SetData(card);
    half.sup->GetGameObject()->SetActive(true);
    const auto cardMaster = card ? GameManager::GetMasterData_Support(card->MasterCardID()) : nullptr;
    half.name->SetText(cardMaster ? std::string(cardMaster->SupportCharaName()) : std::string());
    half.lv->SetText(std::to_string(card ? int(card->Level()) : 0));
    half.unitBaseUpRoot->SetActive(false);
    half.supBaseUpRoot->SetActive(true);
    // Here the marks follow the limit breaks: 3 of them light marks 0 to 2 out of five.
    for (int i = 0; i < SupportMarks; ++i)
        half.supBaseUp[i]->SetActive(card && i < card->LimitBreakCount());
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        half.baseUpText->SetText(root->GetText("QUEST_EVEMT_BONUS_SUP_BASE_UP"));
    // Always off, because support rows are never matched against the friend.
    half.friendMark->SetActive(false);
}

// Switches the root of the half, so everything beneath it appears or disappears together whatever
// the setters chose.
void questEventBonusDetailScrollParts::changeActive(bool isShown, bool isRight)
{
    init();
    HalfOf(isRight).root->SetActive(isShown);
}

} // namespace VQX::Menu
