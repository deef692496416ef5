/*
 * Checks which improvements the limit break presentation announces for a card and a number of
 * added breaks, using the sample player's cards.
 */
#include "game/flows/FlowLimitBreakUnit.h"

#include "game/data/player/cards/UserUnitCardData.h"
#include "tests/support/game/SamplePlayer.h"

#include <gtest/gtest.h>

namespace VQX::Testing {
namespace {

using Flow::FlowLimitBreakUnit::PresentationOf;

TEST(FlowLimitBreakUnitTest, PresentsWhatTheNewCountBrings)
{
    struct Case {
        const char* card;
        int added;
        // Worked out backwards from the count the card has now. CARD_0006_03 stands at 4, so one
        // added break means 3 before and two mean 2 before.
        int countBefore;
        bool isSkillUp;
        bool isExtraSkillUnlocked;
    };
    const Case cases[] = {
        {"CARD_0001_03", 1, 1, true, false},
        {"CARD_0006_03", 1, 3, false, true}, // the fourth break raises no skill
        {"CARD_0006_03", 2, 2, true, true},  // but the third has
        {"CARD_0001_01", 5, 0, true, false},
    };
    LoadSamplePlayer();

    for (const Case& unit : cases) {
        // Names the failing row in the output, as all rows share the same checks.
        SCOPED_TRACE(testing::Message() << unit.card << " + " << unit.added);
        const auto shown = PresentationOf({unit.card, unit.added}).value();
        EXPECT_EQ(shown.beforeUnitData->LimitBreakCount(), unit.countBefore);
        EXPECT_TRUE(shown.isStatusUp);
        EXPECT_EQ(shown.isTokuseiUp, unit.isSkillUp);
        EXPECT_EQ(shown.isTokuseiPlusUnlock, unit.isExtraSkillUnlocked);
    }
    // The result is optional and can be empty, so a caller has to test it before reading it.
    EXPECT_FALSE(PresentationOf({"CARD_0001_02", 1}));
}

} // namespace
} // namespace VQX::Testing
