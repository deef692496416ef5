/*
 * Shows a party's event boosts in three tabs, each a panel whose rows are cloned from hidden
 * templates. Open stores the settings, gathers the boosts into a BoostEffectParamSack for each
 * tab, lets the tab query it by its own criteria and build its rows, then selects the party tab.
 * Close destroys those rows, which must happen before the next Open because building only appends.
 * OnCreate has to bind the panels and make the tab buttons before Open can run.
 */
#include "game/menus/party/MenuPartyEventBoostWindow.h"

#include "game/data/master/FormattedTexts.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/party/BoostEffectParamSack.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/menus/party/MenuPartyEventBoostRows.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuPartyEventBoostWindow, "VQX.Menu.MenuPartyEventBoostWindow");

namespace {

using GameDefine::CampaignType;
using GameDefine::CampaignTypeGroup;
using GameManager::GetResidentText;
using OwnerType = BoostEffectParam::EPartyBoostOwnerType;
using Criteria = BoostEffectParamSack::Criteria;

constexpr const char* MainPath = "anchor_Main/anim_Main/";
constexpr const char* ContentPath = "Scroll View/Viewport/Content";
// The order must match ETabType, since a name's position here is cast to the tab. The names also
// serve as the labels given to the tab buttons.
constexpr std::array TabNames = {"Party", "MainMember", "BonusDetail"};

// Gives 0 for no unit because the detail tab builds its query before AddUnitRow gets the chance to
// reject a null unit.
int UnitID(const std::shared_ptr<UserUnitCardData>& unit)
{
    return unit ? int(unit->UserCardID()) : 0;
}

int PlayerID(const std::shared_ptr<UserUnitCardData>& unit)
{
    return unit ? int(unit->UserID()) : 0;
}

int SwordID(const std::shared_ptr<UserWeaponData>& sword)
{
    return sword ? int(sword->UserWeaponID()) : 0;
}

// Matches the kind of owner, the player and the owner's id together; the other criteria keep their
// defaults. The player id keeps the party's boosts apart from the friend's.
std::vector<BoostEffectParam> OwnedBy(const BoostEffectParamSack& sack, OwnerType type, int player, int owner)
{
    return sack.FindEffectParams({.ownerType = type, .playerUserID = player, .ownerUserID = owner});
}

// The party's places that hold a unit, in order.
std::vector<std::shared_ptr<UserPartyUnitData>> FilledSlots(const std::shared_ptr<UserPartyData>& party)
{
    std::vector<std::shared_ptr<UserPartyUnitData>> slots;
    // With the party tested in the loop condition, a null one gives an empty list.
    for (int i = 0; party && i < party->UnitFrameNum(); ++i) {
        if (const auto slot = party->GetUnitData(i); slot && !slot->IsEmpty())
            slots.push_back(slot);
    }
    return slots;
}

} // namespace

// A party-wide battle boost counts in two groups.
const std::array<MenuPartyEventBoostWindow::CMainMemberModeItem::CFindGroup, 5>
    MenuPartyEventBoostWindow::CMainMemberModeItem::FIND_GROUP = {{
        {{CampaignType::BST_BTL_0003, CampaignType::BST_BTL_0000}},
        {{CampaignType::BST_BTL_0004, CampaignType::BST_BTL_0000}},
        {{CampaignType::BST_BTL_0005, CampaignType::BST_BTL_0001}},
        {{CampaignType::BST_BTL_0006, CampaignType::BST_BTL_0001}},
        {{CampaignType::BST_BTL_0002}},
    }};

// Must run before AddRow, which needs content. The templates sit in the same list as the rows to
// come, so they are switched off here and only later clones are seen.
void MenuPartyEventBoostWindow::ModeItem::Bind(const Ref<GameObject>& panel)
{
    top_GO = panel;
    content = panel->Find(ContentPath);
    for (const Ref<GameObject>& row : content->Children())
        row->SetActive(false);
    // A panel may lack this text, but OnCreate and SetData use it unchecked for the party and
    // detail tabs, so those two panels must have it.
    if (const Ref<GameObject> none = panel->Find("Text_00")) {
        none_Text = none->GetComponent<TextController>();
        none->SetActive(false);
    }
}

// The template must exist under the given name. Its copy is switched on because the template
// itself is off, and is recorded so that DestroyRows can find it.
Ref<GameObject> MenuPartyEventBoostWindow::ModeItem::AddRow(std::string_view templateName)
{
    const Ref<GameObject> model = content->Find(templateName);
    const Ref<GameObject> row = model->Clone(content);
    row->SetActive(true);
    rows.push_back(row);
    return row;
}

// Destroys only the recorded clones and keeps the templates for the next opening. Emptying the
// vector makes a second call do nothing.
void MenuPartyEventBoostWindow::ModeItem::DestroyRows()
{
    for (const Ref<GameObject>& row : rows)
        row->Destroy();
    rows.clear();
}

void MenuPartyEventBoostWindow::OnCreate()
{
    MenuScene::OnCreate();
    const std::string main = MainPath;
    close_Button = Find<ButtonController>(main + "Asset_floatingWindowBase/Button_Close");
    close_Button->SetPushCmnSEType(SoundDefine::ESECommonUI::CloseWindow);
    close_Button->SetPushCallback(Bind(this, &MenuPartyEventBoostWindow::Close));
    tabBase_GO = Find(main + "Asset_CMNButtonTab2");
    tabContent_Trans = tabBase_GO->Find("Content");
    CreateTabButtons();
    partyMode_Item.Bind(Find(main + "Asset_Party"));
    mainMemberMode_Item.Bind(Find(main + "Asset_MainMember"));
    bonusDetailMode_Item.Bind(Find(main + "Asset_BonusDetail"));
    // The wording is set once; each opening only decides whether the text is shown.
    partyMode_Item.none_Text->SetText(GetResidentText("TXT_BST_ALL00"));
    bonusDetailMode_Item.none_Text->SetText(GetResidentText("TEXT_ID TXT_BST_BNSCHK00"));
}

// The three tabs are clones of one template, each labelled with its tab's name.
void MenuPartyEventBoostWindow::CreateTabButtons()
{
    const Ref<GameObject> model = tabContent_Trans->Find("BUTTON_TAB_Total");
    model->SetActive(false);
    for (int i = 0; i < static_cast<int>(TabNames.size()); ++i) {
        const Ref<GameObject> tab = model->Clone(tabContent_Trans);
        tab->SetName(fmt::format("BUTTON_TAB_{}", TabNames[i]));
        tab->SetActive(true);
        const Ref<ButtonController> button = tab->GetComponent<ButtonController>();
        button->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        // The index is padded to two digits, giving the text ids TXT_BST_TAB00 to TXT_BST_TAB02.
        button->Set(GetResidentText(fmt::format("TXT_BST_TAB{:02}", i)), TabNames[i],
                    Bind(this, [](MenuPartyEventBoostWindow& window, const std::string&, const std::string& label) {
                        // The label MainMember is found at position 1, which is
                        // ETabType::MainMember. An unknown label leaves the current tab as it is.
                        const auto found = std::ranges::find(TabNames, label);
                        if (found != TabNames.end())
                            window._changeTab(static_cast<ETabType>(found - TabNames.begin()));
                    }));
        tab_Buttons[i] = button;
    }
}

MenuPartyEventBoostWindow::ModeItem& MenuPartyEventBoostWindow::ModeOf(ETabType tab)
{
    switch (tab) {
    case ETabType::MainMember:
        return mainMemberMode_Item;
    case ETabType::BonusDetail:
        return bonusDetailMode_Item;
    default:
        return partyMode_Item;
    }
}

void MenuPartyEventBoostWindow::_changeTab(ETabType tab)
{
    // nowTabType starts as None, so the first switch gets past this. It also outlives Close: after
    // closing on the party tab the next opening stops here, with button and panel still set from
    // before; after another tab it switches back.
    if (tab == nowTabType)
        return;
    nowTabType = tab;
    for (int i = 0; i < static_cast<int>(ETabType::Num); ++i) {
        const auto each = static_cast<ETabType>(i);
        tab_Buttons[i]->SetSelect(each == tab);
        ModeOf(each).top_GO->SetActive(each == tab);
    }
}

// Each tab gathers its own boosts from the settings.
void MenuPartyEventBoostWindow::Open(Settings settings)
{
    SetMenuActive(true);
    isOpen = true;
    // Stored before gathering, because the lambda below reads the member; the parameter has been
    // moved from. Each call of the lambda builds a fresh sack, so the tabs share none.
    nowSetttings = std::move(settings);
    const auto gathered = [this] {
        BoostEffectParamSack sack;
        sack.AddData(nowSetttings.partyData, nowSetttings.friendData, nowSetttings.effectDatas);
        return sack;
    };
    partyMode_Item.SetData(gathered());
    bonusDetailMode_Item.SetData(nowSetttings, gathered());
    mainMemberMode_Item.SetData(nowSetttings, gathered());
    _changeTab(ETabType::Party);
}

// Leaves nowSetttings and nowTabType as they are; the next Open replaces the settings and returns
// to the party tab.
void MenuPartyEventBoostWindow::Close()
{
    SetMenuActive(false);
    isOpen = false;
    partyMode_Item.DestroyRows();
    mainMemberMode_Item.DestroyRows();
    bonusDetailMode_Item.DestroyRows();
}

void MenuPartyEventBoostWindow::CPartyModeItem::SetData(const BoostEffectParamSack& sack)
{
    // Stays true only if neither group yields a total.
    bool isEmpty = true;
    for (const CampaignTypeGroup group : {CampaignTypeGroup::BST_RES, CampaignTypeGroup::BST_QST}) {
        const auto totals =
            BoostEffectParamSack::CreateBoostEffectParamTotals(sack.FindEffectParams({.campaignGroup = group}));
        for (const BoostEffectParamTotal& total : totals) {
            AddRow("Prefab_BonusList")
                ->GetOrAddComponent<UIMenuPartyEventBoostPartyBonusItem>()
                ->SetData(total.NameText(), total.TotalValue(), total.UnitStr());
            isEmpty = false;
        }
    }
    none_Text->GetGameObject()->SetActive(isEmpty);
}

// Makes a row for each filled place and then one for the friend, whether or not a boost applies; a
// unit without any gets the none text in its own row. A missing party or friend is skipped.
void MenuPartyEventBoostWindow::CMainMemberModeItem::SetData(const Settings& settings, const BoostEffectParamSack& sack)
{
    const auto& party = settings.partyData;
    if (party) {
        for (int i = 0; i < party->UnitFrameNum(); ++i) {
            const auto slot = party->GetUnitData(i);
            if (slot && !slot->IsEmpty())
                AddUnitRow(sack, slot->readUserUnitCardData, false);
        }
    }
    if (const auto& profile = settings.friendData; !UserProfileData::IsNullOrEmpty(profile))
        AddUnitRow(sack, profile->UnitCardData(), true);
}

// One line per group that has a boost for this unit; a boost for one unit alone counts only in that unit's row.
void MenuPartyEventBoostWindow::CMainMemberModeItem::AddUnitRow(const BoostEffectParamSack& sack,
                                                                const std::shared_ptr<UserUnitCardData>& unit,
                                                                bool isFriend)
{
    const auto row = AddRow("Asset_Main")->GetOrAddComponent<UIMenuPartyEventBoostTotalUnitItem>();
    row->SetUnitData(unit, isFriend);
    int shown = 0;
    for (const auto& group : FIND_GROUP) {
        int sum = 0;
        // Kept apart from sum so that boosts adding up to 0 still get a line.
        bool found = false;
        // All types of the group add to one sum. With BST_BTL_0003 worth 10 and BST_BTL_0000 worth
        // 5, the first group gives 15; the second also takes in BST_BTL_0000 and gives 5 plus any
        // BST_BTL_0004.
        for (const CampaignType type : group.types) {
            for (const BoostEffectParam& boost : sack.FindEffectParams(
                     {.campaignType = type, .targetPlayerUserID = PlayerID(unit), .targetUnitUserID = UnitID(unit)})) {
                sum += boost.Value();
                found = true;
            }
        }
        if (!found)
            continue;
        // Name and unit for the whole sum come from the type listed first in the group, so the
        // order inside FIND_GROUP matters.
        const CampaignType first = group.types.front();
        row->AddBonusData(shown++, GameManager::GetBoostEffectNameText(first, ""), sum,
                          GameManager::GetBoostEffectUnitText(first));
    }
    if (shown == 0)
        row->NoneBonusData();
}

// Main units, the friend's unit, supports, swords (the friend's last), auxiliary units (the friend's last).
void MenuPartyEventBoostWindow::CBonusDetailModeItem::SetData(const Settings& settings,
                                                              const BoostEffectParamSack& sack)
{
    const auto& party = settings.partyData;
    // An empty friend profile becomes a null guest, so the helpers need to test only the pointer.
    const Members members{
        .slots = FilledSlots(party),
        .playerID = party ? int(party->UserID()) : 0,
        .guest = UserProfileData::IsNullOrEmpty(settings.friendData) ? nullptr : settings.friendData,
    };
    AddMainUnitRows(members, sack);
    AddSupportRows(party, sack);
    AddSwordRows(members, sack);
    AddAuxiliaryRows(members, sack);
    // Holds for this opening alone because Close emptied the list, and the helpers add no row for
    // a member without effects.
    none_Text->GetGameObject()->SetActive(rows.empty());
}

void MenuPartyEventBoostWindow::CBonusDetailModeItem::AddMainUnitRows(const Members& members,
                                                                      const BoostEffectParamSack& sack)
{
    for (const auto& slot : members.slots)
        AddUnitRow(slot->readUserUnitCardData, false, false,
                   OwnedBy(sack, OwnerType::MainUnit, members.playerID, UnitID(slot->readUserUnitCardData)));
    if (const auto& guest = members.guest)
        AddUnitRow(guest->UnitCardData(), false, true,
                   OwnedBy(sack, OwnerType::MainUnit, guest->UserID(), UnitID(guest->UnitCardData())));
}

void MenuPartyEventBoostWindow::CBonusDetailModeItem::AddSwordRows(const Members& members,
                                                                   const BoostEffectParamSack& sack)
{
    for (const auto& slot : members.slots) {
        // Places without a sword are skipped here; the friend's sword has no such test and relies
        // on AddSwordRow to turn down a null one.
        if (!slot->IsEmptyEquipWeapon())
            AddSwordRow(slot->readUserWeaponData,
                        OwnedBy(sack, OwnerType::EquipWeapon, members.playerID, SwordID(slot->readUserWeaponData)));
    }
    if (const auto& guest = members.guest)
        AddSwordRow(guest->WeaponData(),
                    OwnedBy(sack, OwnerType::EquipWeapon, guest->UserID(), SwordID(guest->WeaponData())));
}

void MenuPartyEventBoostWindow::CBonusDetailModeItem::AddAuxiliaryRows(const Members& members,
                                                                       const BoostEffectParamSack& sack)
{
    for (const auto& slot : members.slots) {
        // This row shows the unit attached to the place, not its main unit, so the boosts are
        // looked up under OwnerType::EquipUnit.
        if (!slot->IsEmptyEquipUnit())
            AddUnitRow(slot->readUserAppendUnitCardData, true, false,
                       OwnedBy(sack, OwnerType::EquipUnit, members.playerID, UnitID(slot->readUserAppendUnitCardData)));
    }
    if (const auto& guest = members.guest)
        AddUnitRow(guest->AppendUnitCardData(), true, true,
                   OwnedBy(sack, OwnerType::EquipUnit, guest->UserID(), UnitID(guest->AppendUnitCardData())));
}

void MenuPartyEventBoostWindow::CBonusDetailModeItem::AddUnitRow(const std::shared_ptr<UserUnitCardData>& unit,
                                                                 bool isAuxiliary, bool isFriend,
                                                                 const std::vector<BoostEffectParam>& effects)
{
    // Tested before AddRow, since a row once added is visible and would keep the none text hidden.
    if (!unit || effects.empty())
        return;
    AddRow("Asset_Main")
        ->GetOrAddComponent<UIMenuPartyEventBoostDetailUnitItem>()
        ->SetData(unit, isAuxiliary, isFriend, effects);
}

void MenuPartyEventBoostWindow::CBonusDetailModeItem::AddSwordRow(const std::shared_ptr<UserWeaponData>& sword,
                                                                  const std::vector<BoostEffectParam>& effects)
{
    if (!sword || effects.empty())
        return;
    AddRow("Asset_Weapon")->GetOrAddComponent<UIMenuPartyEventBoostDetailWeaponItem>()->SetData(sword, effects);
}

// The party's own supports.
void MenuPartyEventBoostWindow::CBonusDetailModeItem::AddSupportRows(const std::shared_ptr<UserPartyData>& party,
                                                                     const BoostEffectParamSack& sack)
{
    const int playerID = party ? int(party->UserID()) : 0;
    // The party is tested in the condition, so the playerID of 0 that stands for no party never
    // reaches a query.
    for (int i = 0; party && i < party->SupportFrameNum(); ++i) {
        const auto support = party->GetSupportData(i);
        // The card data is tested as well because its id is read for the query below.
        if (!support || support->IsEmpty() || !support->readUserSupportCardData)
            continue;
        const auto effects = sack.FindEffectParams({.ownerType = OwnerType::Support,
                                                    .playerUserID = playerID,
                                                    .ownerUserID = support->readUserSupportCardData->UserCardID()});
        if (!effects.empty())
            AddRow("Asset_Support")
                ->GetOrAddComponent<UIMenuPartyEventBoostDetailSupportItem>()
                ->SetData(support->readUserSupportCardData, effects);
    }
}

} // namespace VQX::Menu
