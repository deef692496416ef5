/*
 * Opens the sort and refine dialogs through ListRules and checks what they store. The rules name a
 * slot, and the dialogs work on the sort key and the refinement layers kept under it; the tests
 * compare the stored value after a decision and after a cancel. The last test needs no dialog: it
 * looks at the default entry sets, whose bits share one layer and therefore must not overlap.
 */
#include "game/data/records/sorting/RefinementBits.h"
#include "game/menus/lists/ListRules.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Menu {
namespace {

using GameManager::RefinementLayers;
using MenuDefine::EListSortType;
using testing::ElementsAre;
using RefineSettings = SysCmnSortRefineDialogWindow::Settings;

using ListDialogs = Testing::MenuTest;

// Calls one of the SetDefault methods on fresh settings and returns the bits of the first
// refinement list, in the order of its entries. An entry without a name fails the calling test
// from here.
std::vector<int> BitsOf(void (RefineSettings::*addEntries)())
{
    RefineSettings settings;
    (settings.*addEntries)();
    std::vector<int> bits;
    for (const auto& entry : settings.refinementLists[0]) {
        EXPECT_FALSE(entry.name.empty());
        bits.push_back(entry.bit);
    }
    return bits;
}

TEST_F(ListDialogs, AKeyThatIsNotOfferedGivesWayAndOnlyADecisionIsKept)
{
    OpenBlankMenu();
    const ListRules rules = ListRules::Formations(ListRules::Slot::FormationList);
    // Rarity is not among the keys for formations, so the dialog falls back to another, while the
    // stored key stays as it is until a decision.
    GameManager::SortType(rules.slot) = EListSortType::Rarity;
    const auto changes = std::make_shared<int>(0);
    const auto count = [changes] { ++*changes; };

    const TaskHandle cancelled = rules.AskSortKey(count);
    Tap("Key_3");
    Answer(cancelled, "Button_Cancel");
    EXPECT_EQ(rules.Key(), EListSortType::Rarity);
    EXPECT_EQ(*changes, 0);

    // No key is tapped this time, so the decision stores the key that the dialog fell back to.
    Answer(rules.AskSortKey(count), "Button_Decision");
    EXPECT_EQ(rules.Key(), EListSortType::Level);
    EXPECT_EQ(*changes, 1);
}

TEST_F(ListDialogs, TheRefineDialogEditsOnlyTheLayersOfItsList)
{
    OpenBlankMenu();
    const ListRules rules = ListRules::Items(ListRules::Slot::ItemList, 2);
    // A reference to the stored layers, so it shows the outcome of each edit without being fetched
    // again.
    RefinementLayers& stored = GameManager::RefinementBitList(rules.slot);
    // The rules were made for two layers, so the 16 in the third must come through every edit.
    stored = {0b011, 8, 16};
    const auto edit = [&](std::string_view taps, std::string_view answer) {
        const TaskHandle run = rules.AskRefinement([] {});
        Play(taps);
        Answer(run, answer);
    };

    // From 0b011 the first tap clears 1 and the second sets 4, which leaves 0b110.
    edit("tap Check_0_1\ntap Check_0_4", "Button_Decision");
    EXPECT_THAT(stored, ElementsAre(0b110, 8, 16));
    edit("tap Button_AllRemove", "Button_Cancel");
    EXPECT_THAT(stored, ElementsAre(0b110, 8, 16));
    edit("tap Button_AllSelect", "Button_Decision");
    EXPECT_THAT(stored, ElementsAre(0b111, 0, 16));
    edit("tap Button_AllRemove", "Button_Decision");
    EXPECT_THAT(stored, ElementsAre(0, 0, 16));
}

TEST_F(ListDialogs, EverySetOffersNamedEntriesWithFlagsOfTheirOwn)
{
    // The episode set depends on the loaded data: it leaves out a character that the sample lacks.
    LogIn();
    for (const auto addEntries :
         {&RefineSettings::SetDefaultAmuletItems, &RefineSettings::SetDefaultWeaponItems,
          &RefineSettings::SetDefaultWeaponCreateItems, &RefineSettings::SetDefaultWeaponRefineItems,
          &RefineSettings::SetDefaultUnitCardItems, &RefineSettings::SetDefaultSupportCardItems,
          &RefineSettings::SetDefaultFriendItems, &RefineSettings::SetDefaultFormationItems,
          &RefineSettings::SetDefaultItems, &RefineSettings::SetDefaultEpisodeItems}) {
        int seen = 0;
        for (const int bit : BitsOf(addEntries)) {
            // The bits met so far are gathered in seen, so a flag used twice overlaps: after 1 and
            // 2, another 2 gives 3 & 2 = 2.
            EXPECT_EQ(seen & bit, 0);
            seen |= bit;
        }
        // A set without entries would pass the loop unnoticed.
        EXPECT_NE(seen, 0);
    }
    EXPECT_EQ(BitsOf(&RefineSettings::SetDefaultWeaponCreateItems).back(),
              WeaponRecipeRefinementBits::REFINEMENT_BIT_WEAPON_FORM_OK);
    // The sample has no such character.
    EXPECT_THAT(BitsOf(&RefineSettings::SetDefaultEpisodeItems),
                testing::Not(testing::Contains(EpisodeRefinementBits::REFINEMENT_BIT_CHARA_23)));
}

} // namespace
} // namespace VQX::Menu
