/*
 * Opens the detail windows of unit and support cards and checks their tabs, voices, callbacks and
 * reuse. The windows run as tasks: a test starts one, works its buttons, and closes it through the
 * returned handle. A window is cached after use, so several checks look for traces of the previous
 * card, sound or new-item mark.
 */
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/menus/details/SysDetailsSupportWindow2.h"
#include "game/menus/details/SysDetailsUnitWindow2.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "tests/game/menus/details/DetailsTest.h"

namespace VQX::Testing {
namespace {

using namespace GameManager;

constexpr int TopRarityUnit = 1002;
constexpr int PlainUnit = 1006;
constexpr int SupportCard = 2002;
constexpr int MaterialCard = 2012;

// Each test adds 0 or 1, so the sum is the number of skill groups the skill tab has to show, from
// 0 to 5.
std::size_t SkillCountOf(const UserUnitCardData& unit)
{
    return unit.IsHaveLeaderSkillData(0) + unit.IsHaveOhgi() + unit.IsHaveJingiData(0) + unit.IsHaveJingiData(1) +
           unit.IsHaveJingiData(2);
}

TEST_F(DetailsTest, AUnitsWindowIsRefilledForTheNextUnit)
{
    // The unit with top rarity comes first, so groups left over from it would show in the count
    // for the second.
    for (const int id : {TopRarityUnit, PlainUnit}) {
        const std::string name = fmt::format("unit-{}-", id);
        AddNewItem(id);
        const TaskHandle run = CreateDetailsUnitWindow(id, CountEnd());
        Picture(name + "status");
        EXPECT_TRUE(IsShown("Asset_parameter"));

        Tap("BUTTON_TAB_Skill");
        Picture(name + "skills");
        EXPECT_FALSE(IsShown("Asset_parameter"));
        EXPECT_EQ(Journey::FindActive("Group_Skill_Data_Leader").size(),
                  SkillCountOf(*Player().UnitCardSack().GetDataByID(id)));
        Drag("Image/Scroll View", {0, 200});

        Tap("Asset_mainCard_new");
        // Gives the enlarged picture time to open before it is photographed.
        Sleep(1);
        Picture(name + "enlarged");
        Tap("BtnClose");
        Tap("BUTTON_TAB_Comment");
        Picture(name + "story");
        Close(run);
        // The mark set by AddNewItem is gone once the window has been closed.
        EXPECT_FALSE(IsNewItem(id));
    }
    EXPECT_EQ(endCount, 2);
    // Both units used the same cached window; a second one would make this 2.
    EXPECT_EQ(CacheSystemWindowNum(), 1);
}

TEST_F(DetailsTest, ProfileLinesPlayInTurnAndGoWithTheWindow)
{
    const TaskHandle run = CreateDetailsUnitWindow(TopRarityUnit, {});
    // There are three lines, numbered from 0000, and the fourth tap starts again at the first.
    for (const int line : {0, 1, 2, 0, 1}) {
        Tap("playbackButton");
        EXPECT_TRUE(SoundManager::IsPlay(fmt::format("OGV_OVRA_0001_PROFILE_{:04}", line))) << line;
    }
    Close(run);
    // Closing must both silence the voice and release its bank.
    EXPECT_FALSE(SoundManager::IsPlayCh(SoundManager::CH_VOICE));
    EXPECT_FALSE(SoundManager::IsRegisteredBank("OVRA_0001_PROFILE"));
}

TEST_F(DetailsTest, ABankThatIsStillLoadingIsReleasedToo)
{
    Menu::ProfileVoice voice;
    voice.Load("SCHR_0001");
    // Asked for at once, while the bank is still loading. Release has to deal with a load in
    // progress, and the extra second below would reveal a bank that is registered late.
    voice.PlayNext();
    WaitForEnd(voice.Release());
    Sleep(1);
    EXPECT_FALSE(SoundManager::IsRegisteredBank("SCHR_0001_PROFILE"));
}

TEST_F(DetailsTest, AMaterialCardHasOnlyItsStory)
{
    // A material card opens straight on its story and has no status tab, while the ordinary card
    // below starts on its status.
    TaskHandle run = CreateDetailsSupportWindow(MaterialCard, {}, {});
    Picture("support-material");
    EXPECT_TRUE(IsShown("Asset_flavorText"));
    EXPECT_FALSE(IsShown("BUTTON_TAB_Status"));
    Close(run);

    run = CreateDetailsSupportWindow(SupportCard, {}, {});
    Picture("support-status");
    EXPECT_TRUE(IsShown("BUTTON_TAB_Status"));
    EXPECT_EQ(TextAt("PRA_B/Text_number"), std::to_string(Player().SupCardSack().GetDataByID(SupportCard)->Gi()));
    Tap("Asset_supportCard_new");
    Sleep(1);
    Picture("support-enlarged");
    Tap("BtnClose");
    Tap("BUTTON_TAB_Comment");
    Picture("support-story");
    EXPECT_TRUE(IsShown("Asset_flavorText"));
    Close(run);
}

TEST_F(DetailsTest, ASupportCardIsHandedBackBeforeItsWindowEnds)
{
    AddNewItem(SupportCard);
    // The mock records how many ends were counted when the card was handed back. Zero proves that
    // this callback runs before the end callback, and the expectation also allows it only once.
    testing::MockFunction<void(int userCardID, int endsSoFar)> closed;
    EXPECT_CALL(closed, Call(SupportCard, 0));
    Close(CreateDetailsSupportWindow(
        SupportCard, [&](const auto& card) { closed.Call(card->UserCardID(), endCount); }, CountEnd()));
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(IsNewItem(SupportCard));
}

} // namespace
} // namespace VQX::Testing
