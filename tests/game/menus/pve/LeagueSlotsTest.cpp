/*
 * Checks the widgets that show a league opponent's party (member slots, formation slots, score
 * digits and labels) in a gallery scene instead of the league's own screens. Parties come from the
 * test server's rivals and pass through the game's own JSON reading, so the widgets get data in
 * the form that the game would. The fixture prepares server, scene and master data first; the
 * tests then fill slots and look at which objects are active. The bonus value texts at the end
 * need none of this and run without the fixture.
 */
#include "engine/base/Json.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserFormationData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PVEOvraBonus.h"
#include "game/menus/pve/PvEPartyTopUnitData.h"
#include "game/menus/pve/scoreImage.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "tests/server/GameServer.h"
#include "tests/server/features/Rivals.h"
#include "tests/server/state/GameStore.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/SampleMasterData.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

using Menu::EPartyTopViewType;
using Menu::PvEPartyFormationUnitData;
using Menu::PvEPartyTopUnitData;
using Menu::scoreImage;

class LeagueSlotsTest : public GameTest {
protected:
    // The tests rely on all three steps: rivals are built from the server's store, the widgets are
    // found in the gallery, and card and formation names are looked up in the master data.
    void SetUp() override
    {
        StartServer();
        Play("gallery LeagueSlotsGallery");
        LoadSampleMasterData();
    }

    // The rival's party as the league's replies hand it to the game.
    std::shared_ptr<UserPartyData> RivalParty(int place)
    {
        const JsonValue party = Rivals::Party(Server().Store().Master(), Rivals::All().at(place));
        // Going through text, and not handing the values over directly, puts the record's field
        // names and types under test as well.
        const auto record = Json::Parse<PVEResponseUserPartyData_Deep>(party.ToString());
        // An EXPECT, since a fatal ASSERT cannot stand in a function that returns a value. If the
        // parse fails, the test is marked as failed and the caller gets an unset party, not null.
        EXPECT_TRUE(record) << "the party of rival " << place << " does not read";
        auto read = std::make_shared<UserPartyData>();
        if (record)
            read->PVESetData_Deep(*record);
        return read;
    }

    // Slots are numbered from 1 in the scene, while party indices start at 0: Slot(4) shows the
    // member with index 3.
    Ref<PvEPartyTopUnitData> Slot(int number)
    {
        return Wait(fmt::format("Asset_unitData{}", number))->GetOrAddComponent<PvEPartyTopUnitData>();
    }

    void ShowParty(const std::shared_ptr<UserPartyData>& party)
    {
        // Runs over the full party size and not over the members present, so that slots without a
        // member are set as well.
        for (int index = 0; index < GameDefine::PARTY_USER_UNIT_MAX; ++index)
            Slot(index + 1)->SetData(party, party->GetUnitData(index, true), index);
    }

    // Asks for the state in the hierarchy, so an object under a hidden parent counts as hidden
    // even if it is active itself.
    bool IsShown(std::string_view path) { return Wait("Canvas_LeagueSlots")->Find(path)->IsActiveInHierarchy(); }

    // The digits that show, from the first place to the ones; hidden places as '-'.
    std::string Digits(std::string_view counter)
    {
        std::string shown;
        // The picture index is the digit itself, so index 7 reads as '7'. The component must
        // already be on the counter, as it is fetched here without being added.
        for (const Ref<ImageAssetController>& place : Wait(counter)->GetComponent<scoreImage>()->ImageList())
            shown += place->GetGameObject()->IsActiveSelf() ? char('0' + place->UseImageAssetIndex()) : '-';
        return shown;
    }
};

TEST_F(LeagueSlotsTest, ScoreShowsTheLowestDigitsAndHidesLeadingPlaces)
{
    // Adds the component to both counters where it is lacking; Digits depends on this.
    const Ref<scoreImage> four = Wait("Score4")->GetOrAddComponent<scoreImage>();
    const Ref<scoreImage> eight = Wait("Score8")->GetOrAddComponent<scoreImage>();
    EXPECT_EQ(eight->ImageList().size(), 8u) << "a child named Number without a picture is no place";

    // A score with more digits than places loses its highest ones: 12345 on four places shows
    // 2345. Zero still shows one digit, and zeros inside a number stay, as in 100.
    const struct {
        Ref<scoreImage> counter;
        std::string_view name;
        int score;
        std::string_view shown;
    } cases[] = {{four, "Score4", 0, "---0"},
                 {four, "Score4", 12345, "2345"},
                 {four, "Score4", 7, "---7"},
                 {eight, "Score8", 1234567, "-1234567"},
                 {eight, "Score8", 100, "-----100"}};
    for (const auto& test : cases) {
        test.counter->setScore(test.score);
        EXPECT_EQ(Digits(test.name), test.shown) << test.score;
    }
    // The digit count of zero is 1, not 0, which matches the single 0 that a counter shows for it.
    EXPECT_EQ(scoreImage::digit(0), 1);
    EXPECT_EQ(scoreImage::digit(1000), 4);
}

TEST_F(LeagueSlotsTest, EveryRivalsPartyReadsWithItsMasterRowsAndAPower)
{
    // The rival's place serves as the index into the same list, so place and list order must
    // agree.
    for (const Rivals::Rival& rival : Rivals::All()) {
        const auto party = RivalParty(rival.place);
        const auto leader = party->GetLeaderUnitData();
        // Fatal checks, because the lines below dereference the leader and its card.
        ASSERT_TRUE(leader) << rival.name;
        ASSERT_TRUE(leader->readUserUnitCardData) << rival.name;
        EXPECT_EQ(leader->readUserUnitCardData->MasterCardID(), rival.leaderCard);
        EXPECT_FALSE(leader->readUserUnitCardData->CardName_FromMaster().empty()) << rival.name;
        EXPECT_GT(party->CalcCombatPower(), 0) << rival.name;
        EXPECT_FALSE(party->IsFormationEmpty()) << rival.name;
    }
}

TEST_F(LeagueSlotsTest, AnEmptyMemberShowsTheFreeSlotInEveryViewAndStillReportsItsPress)
{
    const auto party = RivalParty(Rivals::All().size() - 1); // fights with three
    ShowParty(party);
    std::vector<int> pressed;
    // The callbacks note the zero-based party index and hold a reference to the local list, so the
    // presses have to happen within this test.
    for (int number = 1; number <= 4; ++number)
        Slot(number)->pushCallback = [&pressed](PvEPartyTopUnitData& slot) { pressed.push_back(slot.PartyIndex()); };

    EXPECT_TRUE(Slot(4)->IsEmpty());
    // Slot 4 has no member and must look the same in all four views, whereas slot 1 swaps its
    // panel with the view.
    for (const EPartyTopViewType view : {EPartyTopViewType::Param, EPartyTopViewType::Equip,
                                         EPartyTopViewType::Skill_Leader, EPartyTopViewType::Skill_Jingi_Plus}) {
        for (int number = 1; number <= 4; ++number)
            Slot(number)->SetView(view, false);
        Step();
        EXPECT_TRUE(IsShown("Asset_unitData4/Asset_freeSlot"));
        EXPECT_FALSE(IsShown("Asset_unitData4/Asset_unit/Toggle_position/anim_Position/Asset_mainIcon2"));
        EXPECT_FALSE(IsShown("Asset_unitData4/Asset_unit/Toggle_data/Asset_parameter"));
        EXPECT_FALSE(IsShown("Asset_unitData4/Asset_unit/Toggle_data/Asset_equip"));
        EXPECT_FALSE(IsShown("Asset_unitData4/Asset_unit/Toggle_data/Asset_skill"));
        EXPECT_FALSE(IsShown("Asset_unitData1/Asset_freeSlot"));
        EXPECT_EQ(IsShown("Asset_unitData1/Asset_unit/Toggle_data/Asset_parameter"), view == EPartyTopViewType::Param);
        EXPECT_EQ(IsShown("Asset_unitData1/Asset_unit/Toggle_data/Asset_equip"), view == EPartyTopViewType::Equip);
        // Both skill views share one panel. The comparison relies on the enum's order, with Param
        // and Equip before Skill_Leader.
        EXPECT_EQ(IsShown("Asset_unitData1/Asset_unit/Toggle_data/Asset_skill"),
                  view >= EPartyTopViewType::Skill_Leader);
    }
    EXPECT_TRUE(IsShown("Asset_unitData1/Asset_button_LeaderSelect/Image_LeaderIcon"));
    EXPECT_FALSE(IsShown("Asset_unitData2/Asset_button_LeaderSelect/Image_LeaderIcon"));

    // The loop ends in the last skill view, so the slots go back to Param before the taps.
    for (int number = 1; number <= 4; ++number)
        Slot(number)->SetView(EPartyTopViewType::Param, false);
    Tap("Asset_unitData4/Asset_freeSlot/Button");
    Tap("Asset_unitData2/Asset_unit/Toggle_data/hitArea_Equip");
    // Slot 4 reports index 3 and slot 2 reports index 1, in the order of the taps. The free slot
    // has its own button, yet answers through the same callback.
    EXPECT_EQ(pressed, (std::vector<int>{3, 1}));
}

TEST_F(LeagueSlotsTest, AFormationSlotShowsItsUnitAndWhatThePanelGivesBothRows)
{
    const auto party = RivalParty(0);
    const Ref<PvEPartyFormationUnitData> front =
        Wait("Asset_Tairetsu0")->GetOrAddComponent<PvEPartyFormationUnitData>();
    const Ref<PvEPartyFormationUnitData> empty =
        Wait("Asset_Tairetsu1")->GetOrAddComponent<PvEPartyFormationUnitData>();
    front->SetData(0, party->GetUnitData(0, true), party->readUserFormationData, false);
    // No unit, but the same formation as its neighbour, so the missing icon and the blank label
    // come from the missing unit alone.
    empty->SetData(1, nullptr, party->readUserFormationData, false);
    Step();

    EXPECT_TRUE(IsShown("Asset_Tairetsu0/Toggle_position/anim_Position/Asset_mainIcon2"));
    EXPECT_EQ(front->UnitIcon()->Button()->GetLabel(), "0");
    EXPECT_FALSE(IsShown("Asset_Tairetsu1/Toggle_position/anim_Position/Asset_mainIcon2"));
    EXPECT_EQ(empty->UnitIcon()->Button()->GetLabel(), "");
    // Both rows show their number, whichever row the unit stands in; the dark base alone marks the
    // row that is not its own.
    for (const char* row : {"Tairetsu_Zenretsu", "Tairetsu_Koretsu"})
        EXPECT_TRUE(IsShown(fmt::format("Asset_Tairetsu0/Toggle_data/Asset_Tairetsu/{}/Text_Num", row))) << row;
    EXPECT_FALSE(IsShown("Asset_Tairetsu0/Toggle_data/Asset_Tairetsu/Tairetsu_Zenretsu/Base_Dark"))
        << "the unit's own line is lit";
    EXPECT_TRUE(IsShown("Asset_Tairetsu0/Toggle_data/Asset_Tairetsu/Tairetsu_Koretsu/Base_Dark"));
    Shot("league-slots.png");
}

TEST_F(LeagueSlotsTest, TheFormationLabelNamesItsMasterRowOrShowsADash)
{
    const auto party = RivalParty(0);
    const std::string label = Menu::FormationLabel(party);
    // Fatal, because the substr below cuts at this position; without the star it would take the
    // whole label.
    ASSERT_NE(label.find(" ★"), std::string::npos) << label;
    EXPECT_EQ(label.substr(0, label.find(" ★")), Menu::FormationName(party));

    // RivalParty builds a new object on each call, so spoiling this formation id leaves the first
    // party as it was.
    const auto unknown = RivalParty(0);
    unknown->readUserFormationData->FormationMasterID = std::string("FRM_UNKNOWN");
    const struct {
        std::shared_ptr<UserPartyData> party;
        const char* what;
    } cases[] = {{unknown, "a formation that the master data lacks"},
                 {std::make_shared<UserPartyData>(), "an unset party"},
                 {nullptr, "no party"}};
    // Label and name both fall back to a bare dash, with no star after it, and a null party is
    // accepted too.
    for (const auto& test : cases) {
        EXPECT_EQ(Menu::FormationLabel(test.party), "-") << test.what;
        EXPECT_EQ(Menu::FormationName(test.party), "-") << test.what;
    }
}

} // namespace
} // namespace VQX::Testing

namespace VQX::Testing {
namespace {

TEST(LeagueBonusValues, HelpfulValuesAreSignedAndHarmfulOnesNamedSoReceivedDamageTheOtherWayRound)
{
    using Menu::PVEOvraBonus;
    // Mode 2 adds a percent sign and mode 1 does not. For kinds 102 and 103 a negative value
    // helps, so -15 gives "-15%" and true, while 0 is written "+0" and does not count as help.
    const struct {
        int kind, mode, value;
        std::string_view text;
        bool helps;
    } cases[] = {
        {1, 2, 10, "+10%", true},    // attack up
        {1, 1, -10, "-10", false},   // attack down
        {103, 2, -15, "-15%", true}, // less special-move damage received
        {102, 1, 0, "+0", false},    // received attack damage not lowered
        {5, 1, -8, "-8", false},
    };
    for (const auto& test : cases) {
        const auto [text, helps] = PVEOvraBonus::ValueText({.kind = test.kind, .mode = test.mode, .value = test.value});
        EXPECT_EQ(text, test.text) << test.kind;
        EXPECT_EQ(helps, test.helps) << test.kind;
    }
}

} // namespace
} // namespace VQX::Testing
