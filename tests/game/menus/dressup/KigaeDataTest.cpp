/*
 * Checks the lists the dress-up builds for a character, namely her looks, swords and motions, and
 * how a unit picks from them by id or by index. The tests log in first, so the looks and swords
 * come from the sample player, while motions come from small tables built here. Where a test
 * changes the player's record, it saves the working copy and then refreshes the equipment from it,
 * in that order, before it reads a look.
 */
#include "game/menus/dressup/KigaeData.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/UserData.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {
namespace {

using namespace Menu;
using namespace Menu::KigaeData;
using testing::ElementsAre;

class KigaeDataTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        LogIn();
    }

    // Builds a table with a single character. The after-motions get numbered voices so that a test
    // can tell which entry it was given; idles and touches are left blank, as only their number
    // matters.
    static KigaeMotionTable TableOf(const std::string& id, int idles, int afters, int touches)
    {
        KigaeMotionInfo info{.OvraId = id};
        info.idlList.resize(idles);
        for (int index = 0; index < afters; ++index)
            info.afterList.push_back({.motionVoice = fmt::format("after_{}", index)});
        info.touchList.resize(touches);
        KigaeMotionTable table;
        table.motionList = {info};
        return table;
    }

    static std::vector<std::string> MotionNames(const CharDetails& details)
    {
        std::vector<std::string> names;
        for (const MotionInfo& motion : details.motionList)
            names.push_back(motion.strName);
        return names;
    }
};

TEST_F(KigaeDataTest, TheListHoldsTheCharactersWithACardInIdOrder)
{
    // The list starts with a character who must be gone afterwards: it is filled anew, not added
    // to.
    std::vector<CharDetails> list{CharDetails("OVRA_0020")};
    CreateCharDetailsList(nullptr, list);
    std::vector<std::string> ids;
    for (const CharDetails& details : list)
        ids.push_back(details.charId);
    // The sample's eight wardens have cards; the others of the 24 have none.
    EXPECT_THAT(ids, ElementsAre("OVRA_0001", "OVRA_0002", "OVRA_0003", "OVRA_0004", "OVRA_0005", "OVRA_0006",
                                 "OVRA_0007", "OVRA_0008"));
    // Without a motion table: the worn look alone, not even the empty sword.
    EXPECT_EQ(list[0].costumeList.size(), 1u);
    EXPECT_TRUE(list[0].weaponList.empty());
    EXPECT_TRUE(list[0].motionList.empty());
}

TEST_F(KigaeDataTest, TheWornLookComesFirstThenTheCardsThenTheOtherCostumes)
{
    // Kept as a named table because the details are given its address.
    const KigaeMotionTable table = TableOf("OVRA_0001", 2, 3, 2);
    const CharDetails akari("OVRA_0001", &table);
    // The first three entries are read by index below, so fewer of them must stop the test here.
    ASSERT_GE(akari.costumeList.size(), 3u);
    const CostumeInfo& worn = akari.costumeList[0];
    EXPECT_TRUE(worn.IsEquip());
    EXPECT_FALSE(worn.IsCard());
    EXPECT_EQ(worn.cstId, "CST_0001");      // her owned costume 6010
    EXPECT_EQ(worn.acsId00, "ACS_0001_01"); // her accessory 7011
    EXPECT_EQ(worn.acsId01, "");
    EXPECT_TRUE(akari.costumeList[1].IsCard());
    EXPECT_TRUE(akari.costumeList[2].IsCard()); // two cards, two looks
    std::set<std::string> unique;
    // From the fourth entry on come the other costumes; `insert` reports false for an id already
    // seen, so a repeated costume fails.
    for (std::size_t index = 3; index < akari.costumeList.size(); ++index)
        EXPECT_TRUE(unique.insert(akari.costumeList[index].cstId).second) << akari.costumeList[index].cstId;
}

// An equipment id that is no whole number finds nothing: the default costume, no accessories.
TEST_F(KigaeDataTest, AnUnreadableOutfitWearsNothing)
{
    PrefsData::DATA_USER player = PlayerFiles::LoadTempUserData().value();
    for (auto& entry : player.character_list) {
        if (entry.character_master_id == "OVRA_0001") {
            // A reader that stops at the first odd character would take 60 here and 7011 below.
            // Both ids have to be refused as a whole.
            entry.equip_user_costume_id = "60x10";
            entry.equip_user_accessory_id01 = "7011.5";
        }
    }
    ASSERT_EQ(PrefsData::SaveTempUserData(player), PrefsData::EResult::Success);
    // The look is read from the equipment, which has to be refreshed after the save to take in the
    // changed ids.
    GameManager::UpdateCharacterEquipSack();
    CostumeInfo look;
    look.SetDataNow("OVRA_0001");
    EXPECT_EQ(look.cstId, "CST_0001_0001");
    EXPECT_EQ(look.acsId00, "");

    CostumeInfo stranger;
    // She is not among the eight characters with a card, and gets her own default costume.
    stranger.SetDataNow("OVRA_0015");
    EXPECT_EQ(stranger.cstId, "CST_0015_0015");
}

TEST_F(KigaeDataTest, MotionsAreNamedInTableOrder)
{
    const KigaeMotionTable table = TableOf("OVRA_0002", 2, 3, 2);
    const CharDetails shizuru("OVRA_0002", &table);
    // Two idles give a single "待ち". The after-motions and touches are numbered from 1, and "追加"
    // closes the list although the table has no entry for it.
    EXPECT_THAT(MotionNames(shizuru),
                ElementsAre("待ち", "着替え1", "着替え2", "着替え3", "タッチ1", "タッチ2", "追加"));
    // Names count from 1 and the table from 0, so the second after-motion has the voice `after_1`.
    EXPECT_EQ(shizuru.GetMotionInfo("着替え2")->data->motionVoice, "after_1");
    EXPECT_EQ(shizuru.GetMotionInfo("追加")->assetName, "cc_after_009");
    EXPECT_EQ(shizuru.GetMotionInfo("タッチ3"), nullptr);

    // One idle only: no "待ち"; no entry at all: no motions.
    const KigaeMotionTable single = TableOf("OVRA_0002", 1, 1, 0);
    EXPECT_THAT(MotionNames(CharDetails("OVRA_0002", &single)), ElementsAre("着替え1", "追加"));
    const CharDetails other("OVRA_0003", &single);
    EXPECT_TRUE(other.motionList.empty());
    // There is a table, but without an entry for her. Code that uses `motionInfo` must expect
    // null.
    EXPECT_EQ(other.motionInfo, nullptr);
}

TEST_F(KigaeDataTest, SwordsBeginWithNoneAndAChosenSwordFallsBackToTheFirst)
{
    const KigaeMotionTable table = TableOf("OVRA_0001", 2, 1, 0);
    const auto akari = std::make_shared<CharDetails>("OVRA_0001", &table);
    // The empty entry and at least one real sword, as both are read below.
    ASSERT_GE(akari->weaponList.size(), 2u);
    EXPECT_EQ(akari->weaponList[0], nullptr);

    UnitData unit;
    // An id that is not in her list gives entry 1, the first real sword, since entry 0 is empty.
    // An empty id, below, means no sword and does not fall back.
    unit.SetData(akari, "CST_0001", "", "", "", "SWD_NOT_OWNED");
    EXPECT_EQ(unit.WpnIdx(), 1);
    EXPECT_EQ(unit.wpnId(), akari->weaponList[1]->WeaponMasterID());
    unit.SetData(akari, "CST_0001", "", "", "", "");
    EXPECT_FALSE(unit.IsBattle());
    EXPECT_EQ(unit.cstId(), "CST_0001");

    // Chosen by index, costume 0 is the worn look, so her accessory comes with it.
    unit.SetData(akari, 0, 0);
    EXPECT_FALSE(unit.IsBattle()); // entry 0 is no sword
    EXPECT_EQ(unit.acsId00(), "ACS_0001_01");
    unit.Clear();
    EXPECT_TRUE(unit.IsEmpty());
    EXPECT_EQ(unit.charId(), "");
}

} // namespace
} // namespace VQX::Testing
