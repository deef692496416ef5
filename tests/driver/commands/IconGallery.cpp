/*
 * Fills the gallery's pages with sample records, so that the game's icons, cards, rows and panels
 * can be seen without playing up to them. The command at the end picks a page by name, makes sure
 * a menu exists, adds the page's scene and calls the matching fill function. Those functions find
 * the components by type and mostly address them by index, so the number and order of components
 * in the page have to agree with the code here.
 */
#include "engine/scene/GameObject.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeData.h"
#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/amulets/UIAmuletListItem2.h"
#include "game/ui/icons/amulets/UIStatusInfomationAmulet.h"
#include "game/ui/icons/items/UICommonIcon.h"
#include "game/ui/icons/items/UIFormationListItem2.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/items/UIItemListItem2.h"
#include "game/ui/icons/items/UINoticeBalloonItem.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/icons/players/UIFriendListItem2.h"
#include "game/ui/icons/players/UIMultiRaidRankingUserDataItem.h"
#include "game/ui/icons/skills/LeagueSkillPanels.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/skills/UISkillInfomationSimpleInLimitBreak.h"
#include "game/ui/icons/skills/UISkillInfomationUpParam.h"
#include "game/ui/icons/supports/UIDetailNameSupport.h"
#include "game/ui/icons/supports/UISupIcon.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/supports/UISupportCard2.h"
#include "game/ui/icons/supports/UISupportCardUpAnim.h"
#include "game/ui/icons/supports/UISupportInfomation.h"
#include "game/ui/icons/swords/UIWeaponEquipMember.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/icons/swords/UIWeaponMaterialListItem2.h"
#include "game/ui/icons/swords/UIWeaponName2.h"
#include "game/ui/icons/swords/UIWeaponRefineItem.h"
#include "game/ui/icons/swords/WeaponStatusPanels.h"
#include "game/ui/icons/units/UIBtlUnitInfomation.h"
#include "game/ui/icons/units/UIDetailNameUnit.h"
#include "game/ui/icons/units/UIUnitCard2.h"
#include "game/ui/icons/units/UIUnitCardUpAnim.h"
#include "game/ui/icons/units/UIUnitHomeGfx.h"
#include "game/ui/icons/units/UIUnitIcon.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitMarks.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "tests/driver/Menus.h"
#include "tests/driver/SampleRecords.h"
#include "tests/driver/Script.h"

// Fills the pages of tests/content/icons/gallery.xml.
namespace Journey {

namespace {

using namespace VQX;
using namespace Sample;
using GameDefine::EIconConditionScene;
using GameDefine::EPresentType;
using Page = const GameObject&;

// Inactive objects count too, so hiding one in the page shifts no index. The callers use plain
// indexes on the result, which need the page to hold at least that many.
template <class View>
std::vector<Ref<View>> All(Page page)
{
    return page.GetComponentsInChildren<View>(Inactive::Include);
}

template <class View>
Ref<View> One(Page page)
{
    // The first of its type. A page without one throws std::out_of_range here, which ends the
    // command with an error.
    return All<View>(page).at(0);
}

// Needs at least eight icons of the newer type and two of the older. The first shows a card the
// player owns, so the sack must not be empty.
void FillUnitIcons(Page page)
{
    const auto icons = All<UIUnitIcon2>(page);
    const auto& owned = GameManager::GetUserData().UnitCardSack().DataList();
    icons[0]->SetData(owned.front());
    icons[1]->SetData(Unit("CARD_0002_01", 24, 1));
    icons[2]->SetData(Unit("CARD_0003_02", 60, 0, 3));
    icons[3]->SetData(Unit("CARD_0005_03", 80, 4));
    // The pattern has room for one digit: index 4 gives CARD_0004_02 and index 9 CARD_0009_02, so
    // the page may hold ten of these icons at most.
    for (size_t index = 4; index < icons.size(); ++index)
        icons[index]->SetData(Unit(fmt::format("CARD_000{}_02", index), 35));
    icons[0]->SetNewIconVisible(true);
    icons[4]->SetFavorite(true);
    icons[5]->SetRemoveIconVisible(true);
    icons[6]->SetFilterVisible(true);
    // Comes after the loop, which has given this icon a unit's record; here it takes master data
    // in its place.
    icons[7]->SetMasterData(GameManager::GetMasterData_UnitCard("CARD_0008_03"), true);

    const auto older = All<UIUnitIcon>(page);
    const auto locked = Unit("CARD_0001_02", 12);
    // Set before the record goes to the icon, which then sees a locked card from the start.
    locked->IsLock = true;
    older[0]->SetData(locked);
    older[0]->SetCondition(GameDefine::EIconCondition::Party, false);
    older[1]->SetData(Unit("CARD_0004_03", 50));
    older[1]->SetFavoriteSetting(true);
}

void FillSupportIcons(Page page)
{
    const auto icons = All<UISupIcon2>(page);
    // Serves both as the first card shown and as the card the others are measured against.
    const auto base = Support("SUP_0001_03", 34, 3);
    const std::array cards = {base,
                              Support("SUP_0001_03"),
                              Support("SUP_0001_01", 8),
                              Support("SUP_9100_02"),
                              Support("SUP_0002_02", 30, 5),
                              Support("SUP_0003_02", 12),
                              Support("SUP_0004_03", 20),
                              Support("SUP_0005_03", 5)};
    // The icons set the count and index the cards, so the page may hold eight of them at most.
    for (size_t index = 0; index < icons.size(); ++index) {
        // Worked out before the icon takes the card, so that the value against the base is there
        // when the icon reads it. The base itself is measured too.
        cards[index]->SetCalcMaterialExp(*base);
        icons[index]->SetData(cards[index], base);
        icons[index]->SettingCondition(EIconConditionScene::MaterialList, base);
    }
    icons[5]->SetSelect(2);
    icons[6]->SetOrganizationIconVisible(true);
    One<UISupItem>(page)->SetSelect(true);

    const auto older = All<UISupIcon>(page);
    older[0]->SetData(cards[1], base);
    // Here the base card is shown against itself.
    older[1]->SetData(base, base);
}

void FillEquipmentIcons(Page page)
{
    const auto swords = All<UIWeaponIcon2>(page);
    swords[0]->SetData(Sword("SWD_0001"));
    swords[1]->SetData(Sword("SWD_0005", 4));
    swords[2]->SetData(Sword("SWD_0010", 6));
    // The level comes from the sword's master data, so the icon still shows a sword at its limit
    // when that data changes.
    swords[3]->SetData(Sword("SWD_0016", GameManager::GetMasterData_Weapon("SWD_0016")->ReinforceMaxLevel()));
    swords[4]->SetData(Sword("SWD_0013", 3));
    swords[1]->SetEquip(true);
    swords[2]->SetBoostEffect(true);
    swords[4]->SetGrayFilter(true, false);

    const auto amulets = All<UIAmuletIcon>(page);
    amulets[0]->SetData(Amulet("AMU_0003"));
    amulets[1]->SetData(Amulet("AMU_0008"));
    // Only the second amulet carries the mark, so the page shows both states.
    amulets[1]->SetNew(true);
}

void FillRewards(Page page)
{
    // In the order of EPresentType.
    const std::array contents = {"",
                                 "",
                                 "SWD_0014",
                                 "OITEM_LB_0000",
                                 "CARD_0006_03",
                                 "SUP_0014_02",
                                 "AMU_0005",
                                 "FRM_0004",
                                 "CST_0002_01",
                                 "FT_0001",
                                 "ACS_0001_03",
                                 "",
                                 "",
                                 "POSE_ITEM_03"};
    // Counts the rows and serves at once as the present type and as the index into the contents.
    // The list has 14 entries, so the page may hold 14 rows at most, and a new type in the middle
    // of the enum needs an entry at the same place here.
    int type = 0;
    for (const auto& row : All<UIRewardItem>(page)) {
        const auto reward = std::make_shared<UserRewardData>();
        // True for a single row, so that one shows the received state beside the others.
        const bool isReceived = type == static_cast<int>(EPresentType::ZelvoMoney_Paid);
        // Types 0 and 1 get 15000 as the last value, the later ones 1.
        reward->ExpectPresentData()->SetData(static_cast<EPresentType>(type), contents[type], "", type < 2 ? 15000 : 1);
        row->SetData(reward, isReceived);
        ++type;
    }
}

void FillIcons(Page page)
{
    FillUnitIcons(page);
    FillSupportIcons(page);
    FillEquipmentIcons(page);
    const auto items = All<UIItemIcon>(page);
    items[0]->SetData(Item("OITEM_SB_0000", 7));
    items[0]->SetNum(7);
    items[1]->SetData(Item("OITEM_GC_0002", 1));
    items[1]->SetNum(99999);
    // SetNew is reached through UIItemIcon2, so the page's second item icon has to be of that
    // type, while the search above takes the common type.
    items[1].As<UIItemIcon2>()->SetNew(true);
    items[2]->SetData(Item("OITEM_ST_0001", 1));
    FillRewards(page);
    // These two are found by path, since each calls a different function and the type alone would
    // not tell them apart.
    page.Find<UIIconLoader>("Page/Pack_0")->CreateIcon_ZelvoMoneyPack();
    page.Find<UIIconLoader>("Page/Pack_1")->CreateIcon_ZelvoMoneyPack1();
    One<UICommonIcon>(page)->SetIcon(UIDefine::ECommonIconType::RareDrop);
    One<UIEquipWeaponTypeIcon>(page)->SetData(true, GameDefine::EWeaponType::SWDTYPE_07);
    One<UINoticeBalloonItem>(page)->SetCount(120);
}

// A press on a unit card enlarges it; one on the home art enlarges a support card.
void FillCards(Page page)
{
    const std::array units = {Unit("CARD_0001_01"), Unit("CARD_0003_02"), Unit("CARD_0002_03", 80, 2)};
    const auto enlargedUnit = One<UIUnitCardUpAnim>(page);
    // The cards are found by name, Unit_0 to Unit_2, so their order in the page does not matter,
    // but each name must exist.
    for (size_t index = 0; index < units.size(); ++index) {
        const auto card = page.Find<UIUnitCard2>(fmt::format("Unit_{}", index));
        card->SetData(units[index]);
        // One enlarged card serves all three, so each press gives it the pressed unit before it
        // opens. The captures are copies, because the callback runs long after this function has
        // returned.
        card->Button()->SetPushCallback([enlargedUnit, unit = units[index]](const auto&, const auto&) {
            enlargedUnit->SetData(unit);
            enlargedUnit->CardOpen();
        });
    }
    page.Find<UISupportCard2>("Support_0")->SetData(Support("SUP_9100_02"));
    page.Find<UISupportCard2>("Support_1")->SetData(Support("SUP_0003_03"));
    One<UISupportCard>(page)->SetData(Support("SUP_0005_02"));

    const auto enlargedSupport = One<UISupportCardUpAnim>(page);
    // Filled once and not at the press, since only the home art opens it.
    enlargedSupport->SetData(Support("SUP_0014_03"));
    const auto homeArt = One<UIUnitHomeGfx>(page);
    homeArt->SetData(units.front());
    homeArt->Button()->SetPushCallback([enlargedSupport](const auto&, const auto&) { enlargedSupport->CardOpen(); });
}

// Needs three sword rows and two amulet rows. Each row shows another mix of marks, so the states
// can be compared side by side.
void FillEquipmentRows(Page page)
{
    const auto swords = All<UIWeaponListItem2>(page);
    swords[0]->SetData(Sword("SWD_0013", 5));
    swords[0]->SetEquipIconActive(true);
    swords[0]->SetRemoveButtonVisible(true);
    swords[0]->SetSelect(true);
    swords[1]->SetData(Sword("SWD_0009"));
    swords[1]->SetCanNotEquipIcon(true);
    swords[1]->SetGrayFilter(true, false);
    // This row is filled through the limit break's own call, which takes two more values than
    // SetData does.
    swords[2]->SetDataLimitBreak(Sword("SWD_0004", 2), 1250, 1.5f);
    swords[2]->SetSaleNum(3);

    const auto amulets = All<UIAmuletListItem2>(page);
    const auto locked = Amulet("AMU_0007");
    // The lock is set on the record before the row takes it, and so before the sell condition is
    // applied.
    locked->SetIsLock(true);
    amulets[0]->SetData(locked);
    amulets[0]->SettingCondition(EIconConditionScene::SellList, {}, {}, true);
    amulets[1]->SetData(Amulet("AMU_0004"));
    amulets[1]->SetReliefEquipIconActive(true);
    amulets[1]->SetEquipButtonVisible(true);
    amulets[1]->SetSelect(true);
}

void FillRows(Page page)
{
    FillEquipmentRows(page);
    One<UIItemListItem2>(page)->SetData(Item("OITEM_WM_0001", 128));
    One<UIItemListItem>(page)->SetData(Item("OITEM_RM_0002", 4));

    // The player's first formation; the newer and the older row both show it, so a difference
    // between them comes from the rows.
    const auto formation = GameManager::GetUserData().GetUserData_Formation_ByIndex(0);
    One<UIFormationListItem2>(page)->SetData(formation);
    One<UIFormationListItem2>(page)->SetNewIconActive(true);
    One<UIFormationListItem>(page)->SetData(formation);

    const auto material = std::make_shared<UserWeaponRecipeMaterialData>();
    material->readItemMasterData = GameManager::GetMasterData_Item("OITEM_WM_0002");
    // 20 needed and 12 in hand leave the material 8 short, so both rows show a lack.
    material->ItemNeedNum = 20;
    material->ItemHaveNum = 12;
    One<UIWeaponMaterialListItem2>(page)->SetData(material);
    One<UIWeaponMaterialListItem>(page)->SetData(material);

    // Both calls reach the same list, which takes one number for each attribute: 3 and 12, one
    // digit and two.
    One<UIEmergeAttributeList>(page)->SetNum(GameDefine::EAttributeType::Zan, 3);
    One<UIEmergeAttributeList>(page)->SetNum(GameDefine::EAttributeType::Ten, 12);
    One<UIWeaponEquipMember>(page)->SetData(Sword("SWD_0010"));
    One<UIBaseUpIcon>(page)->SetData(2);
}

void FillPlayerRows(Page page)
{
    // User 2 is the sample friend. The same number stands in the profile, the card and the friend
    // row below, and has to be changed in all of them together.
    ResponseUserProfileData profile{.user_id = 2};
    profile.card_data = ResponseUserCardData_Shallow{
        .user_card_id = 7, .user_id = 2, .card_master_id = "CARD_0004_03", .board_level = 64, .base_up_count = 2};
    profile.user_mixed_data =
        ResponseUserMixedData{.user_name = "みなものあかり",
                              .last_active_date = GameManager::GetUserData().LocalNowTime().AddHours(-5).ToString(),
                              .rank = 120,
                              .title_equiped_list = {{.title_master_id = "ST_0002",
                                                      .title_type = 2,
                                                      .title_name = "夜明けを待つ者",
                                                      .title_image_id = "TITLE_BG_0004"}}};
    ResponseUserFriendData row{.target_user_id = 2, .status = static_cast<int>(GameDefine::EFriendStatus::Accept)};
    // The profile is assigned once all its parts are set, and the game's own Create then turns the
    // wire record into the one the row takes.
    row.friend_battle_data = profile;
    const auto friendRecord = UserFriendData::Create(row);
    // The row is handed the menu controller, which is why the command sees to it that a menu
    // exists before it fills a page.
    One<UIFriendListItem2>(page)->SetData(friendRecord, Menu::MenuSceneCtrl::Instance());

    UserMultiRaidRanking::MultiRaidUserRankingData entry;
    entry.user_id = GameManager::GetUserData().UserID();
    entry.user_name = "あかつきの隊長";
    entry.user_rank = 88;
    entry.combat_power = 48210;
    // Above 2,147,483,647, the most a signed 32-bit number holds, so the row shows a score of ten
    // digits.
    entry.battle_score = 4'000'000'000;
    entry.raid_ranking = 1;
    entry.card_master_id = "CARD_0006_03";
    entry.title_master_id01 = "FT_0002";
    entry.title_master_id02 = "BT_0003";
    for (const auto& ranking : All<UIMultiRaidRankingUserDataItem>(page)) {
        ranking->SetData(&entry, entry.raid_ranking == 1);
        ranking->SetScoreTitle("累計スコア");
        // Replaces the entry after the first row. That row shows the player at rank 1, and each
        // later one shows user -1 at rank 128, for which the comparison with 1 gives false. Fields
        // not named here, such as the name, fall back to their defaults.
        entry = {.user_id = -1, .battle_score = 52100, .raid_ranking = 128, .card_master_id = "CARD_0007_01"};
    }
}

void FillWideRows(Page page)
{
    FillPlayerRows(page);
    bool isLocked = false;
    for (const auto& row : All<UIWeaponRefineItem>(page)) {
        // Each row gets records of its own, since the lock set below must not reach the other
        // rows.
        const auto refine = std::make_shared<UserWeaponRefineData>();
        refine->weaponData = Sword("SWD_0007", 6);
        // std::exchange gives the old value and leaves true behind: the first row is unlocked, the
        // second and later ones are locked.
        refine->weaponData->SetIsLock(std::exchange(isLocked, true));
        refine->recipeData = std::make_shared<UserWeaponRecipeData>();
        // The ID and the master data name the same sword and must be changed together. The row
        // shows SWD_0007 with a recipe for SWD_0013.
        refine->recipeData->WeaponMasterID = "SWD_0013";
        refine->recipeData->readWeaponMaster = GameManager::GetMasterData_Weapon("SWD_0013");
        row->SetData(refine, Menu::MenuSceneCtrl::Instance());
    }
}

void FillStatus(Page page)
{
    // One unit feeds several panels, so their numbers can be checked against each other.
    const auto unit = Unit("CARD_0001_03", 72, 2, 3);
    One<UIStatusInfomationUnit>(page)->SetData(unit);
    One<UIStatusInfomationEquipUnit>(page)->SetCompareData(unit, Unit("CARD_0002_02"), Unit("CARD_0004_03"));
    const auto growth = One<UIStatusInfomationUnitBasic>(page);
    // This panel takes no record but asks these two functions for its values. They hold the unit
    // by copy, which keeps it alive for later calls. RefreshDisp comes last, when both are set.
    growth->DelegateGetNowParam = [unit](auto parameter) { return unit->CalcParameter(parameter, 4); };
    growth->DelegateGetCompParam = [unit](auto parameter) { return unit->CalcParameter(parameter); };
    growth->RefreshDisp();
    One<UIStatusInfomationWeapon>(page)->SetData(Sword("SWD_0013", 6), Sword("SWD_0004"));
    One<UIStatusInfomationWeaponInLimitBreak>(page)->SetData(Sword("SWD_0016", 8));
    One<UIStatusInfomationAmulet>(page)->SetData(Amulet("AMU_0008"), Amulet("AMU_0003"));
    One<UIDetailNameUnit>(page)->SetData(unit);
    One<UIDetailNameSupport>(page)->SetData(Support("SUP_0002_03", 10, 2));
    // Reaches the same panel as the line above and adds to the card set there, so the order
    // matters.
    One<UIDetailNameSupport>(page)->AddExp(3000, 1);
    // No unit of a battle exists here, so the first argument is null and the panel is given the
    // card's master data instead.
    One<UIBtlUnitInfomation>(page)->SetMasterData(nullptr, unit->readMasterUnitCard);
    // 820 of 3400 leaves the bar at about a quarter.
    One<UIBtlUnitInfomation>(page)->SetHP(820, 3400, true);
}

void FillSkills(Page page)
{
    const auto unit = Unit("CARD_0005_03", 40);
    const auto sword = Sword("SWD_0014", 3);
    const auto support = Support("SUP_0003_03", 14, 2);
    One<UIWeaponName2>(page)->SetData(sword, false);
    One<UIWeaponNameInLimitBreak>(page)->SetData(sword);
    // The amount is taken from the sword, so it keeps in step with the master data. The older
    // panel below gets the same one.
    One<UIWeaponNameInLimitBreak>(page)->SetAddExp(sword->NextLevelExp_FromMaster());
    One<UIWeaponName>(page)->SetData(sword);
    One<UIWeaponName>(page)->SetAddExp(sword->NextLevelExp_FromMaster(), true);

    // Needs three panels, and each takes its skill from another source: a unit, the same unit with
    // a number, and a sword.
    const auto skills = All<UISkillInfomationSimple2>(page);
    skills[0]->SetTitle(GameDefine::ESkillType::Ohgi);
    skills[0]->SetDataOhgi(unit);
    skills[1]->SetTitle(GameDefine::ESkillType::Jingi_Plus);
    skills[1]->SetDataJingi(unit, 2);
    skills[2]->SetTitle(GameDefine::ESkillType::Sword);
    skills[2]->SetDataWeapon(Sword("SWD_0014"));

    // Both sides are the same card and differ in the last value alone, so what the panel shows as
    // changed comes from that.
    One<UISkillInfomationUpParam>(page)->SetOhgiSkill(*unit, *Unit("CARD_0005_03", 40, 4));
    One<PvESupportData>(page)->SetSkillLabel(GameDefine::ESkillType::Support);
    One<PvESupportData>(page)->SetDataSupport(support);
    One<PvEPlayerSkill>(page)->SetSkillLabel(GameDefine::ESkillType::Leader);
    One<PvEPlayerSkill>(page)->SetDataLeaderSkill(unit);
    // Shown against the sword's own highest level, not a fixed number.
    One<UISkillInfomationSimpleInLimitBreak>(page)->SetDataWeapon(sword, sword->MaxLevel());
    One<UISupportInfomation>(page)->SetData(support);
}

void Icons(Driver& driver, Arguments arguments)
{
    // A name here is also the end of a scene's name: "icons Cards" adds IconGallery_Cards and runs
    // FillCards. A new page needs both.
    const std::map<std::string, void (*)(Page)> pages = {{"Icons", FillIcons},   {"Cards", FillCards},
                                                         {"Rows", FillRows},     {"WideRows", FillWideRows},
                                                         {"Status", FillStatus}, {"Skills", FillSkills}};
    const auto page = pages.find(arguments[0]);
    // Checked before the screen is touched, so a mistyped name leaves the present page standing.
    if (page == pages.end())
        throw Failure(fmt::format("the gallery has no page \"{}\"", arguments[0]));
    // A menu that exists is taken to hold the page of an earlier "icons", so its canvas must be
    // there, or the wait finds nothing. It is destroyed at once, so that the wait further down
    // finds the new canvas and not the old one.
    if (Menu::MenuSceneCtrl::Instance())
        driver.Wait("Canvas_Gallery")->DestroyNow();
    else
        OpenBlankMenu(driver);
    driver.AddScene("IconGallery_" + page->first);
    // The fill function runs only when the new scene's canvas has been found, as it looks for its
    // components below it.
    page->second(*driver.Wait("Canvas_Gallery"));
}
JOURNEY_COMMAND("icons PAGE", Icons);

} // namespace

} // namespace Journey
