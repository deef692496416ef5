/*
 * Checks which voice line follows a reinforcement, found by comparing the card before with the
 * card after. The cases run through the order of precedence, down to no line at all when nothing
 * changed.
 */
#include "game/menus/growth/SupportReinforceResult.h"

#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/wire/player/PartyRecords.h"
#include "tests/game/data/player/PlayerTest.h"

namespace VQX::Testing {
namespace {

using Menu::SupportResultVoiceNumber;

// Only the level and the base-ups are given. The doubled braces are how fmt writes a literal
// brace.
std::shared_ptr<UserSupportCardData> Card(int level, int baseUps)
{
    return UserSupportCardData::Create(FromJson<ResponseUserSupportCard_Deep>(
        fmt::format(R"({{"level": {}, "limit_break_count": {}}})", level, baseUps)));
}

TEST(SupportReinforceResultTest, TheVoiceLineFollowsTheCapThenTheBaseUpsThenTheLevel)
{
    struct Case {
        int beforeLevel, beforeBaseUps, afterLevel, afterBaseUps;
        std::optional<int> line;
    };
    // The cap moves with the base-ups: level 32 reaches it with one, while level 20 with five is
    // still below it.
    const Case cases[] = {
        {20, 0, 32, 1, 1},           // the cap wins over an added base-up
        {20, 0, 21, 1, 2},           // the first base-up
        {20, 4, 20, 5, 5},           // the fifth, below the cap
        {20, 0, 22, 0, 0},           // only levels
        {20, 0, 20, 0, std::nullopt} // nothing changed
    };
    for (const Case& c : cases) {
        const auto before = Card(c.beforeLevel, c.beforeBaseUps);
        const auto after = Card(c.afterLevel, c.afterBaseUps);
        EXPECT_EQ(SupportResultVoiceNumber(*before, *after), c.line) << c.afterLevel << "/" << c.afterBaseUps;
    }
}

} // namespace
} // namespace VQX::Testing
