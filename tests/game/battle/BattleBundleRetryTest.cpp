#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/data/BattleData.h"
#include "game/battle/presentation/loading/BattleLoadElem.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "tests/support/game/GameTest.h"

#include <string>
#include <vector>

namespace VQX::Battle {
namespace {

// A tower floor's battle started as a player starts it, up to the sortie's last tap.
constexpr std::string_view ToTheSortie = R"(
server start
login
screen Home
tap Button_Menu_Tower
expect EventTime/Text 開催期間
tap "Page/Area/AreaList/Scroll View/Viewport/Content/Area_Row_03"
expect Img_Symbol/TextArea 物見の塔
sleep 0.6
tap "Page/Floor/FloorList/Scroll View/Viewport/Content/Floor_Row_00"
reach adventure
tap SkipButton
wait Button_Yes
tap Button_Yes
reach menu
expect Img_Symbol/TextArea 物見の塔
sleep 1.2
tap "Page/Floor/FloorList/Scroll View/Viewport/Content/Floor_Row_01"
wait Asset_Tower_Material/Button_Retire
sleep 0.6
tap Asset_Tower_Material/Button_Retire
wait BUTTON_Auto
sleep 1.5
tap BUTTON_Auto
expect Canvas_Cmn_Dialog_000_Decide 戦える回数
tap Button_No
wait Check_2_262144
tap Check_2_262144
tap Button_Decision
gone Check_2_262144
sleep 1
)";

// The battle's bundles cannot be read while the sortie prepares it: their files are out of reach, as when the disk
// lost them after the manifest was read.
class BattleBundleRetryTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Play(ToTheSortie);
        Play("bundles unreachable\ntap BUTTON_DECIDE\nexpect Canvas_Cmn_Dialog_000_SelectVariable 読み込みエラー");
    }

    // The bundles that the battle's registry names.
    static std::vector<std::string> BattleBundles()
    {
        std::vector<std::string> names;
        for (const auto& element : BattleResourceLoader::Instance()->RequestList()) {
            if (!element->assetBundleName.empty())
                names.push_back(element->assetBundleName);
        }
        return names;
    }
};

TEST_F(BattleBundleRetryTest, TheRetryDialogAsksUntilTheBundlesCanBeReadAndThenTheBattleLoads)
{
    Play("sleep 0.5\nshot battle-bundle-retry.png\ntap Button_Retry\ngone Button_Retry\nwait Button_Retry");
    Play("bundles reachable\ntap Button_Retry\nreach battle\nwait "
         "\"Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack\"");
    EXPECT_FALSE(BattleResourceLoader::Instance()->IsErrorPrefetch());
    EXPECT_FLOAT_EQ(BattleResourceLoader::Instance()->GetAssetBundleLoadProgress(), 1);
}

TEST_F(BattleBundleRetryTest, GivingUpLandsOnTheTitleWithTheHandOverResetAndNoBattleBundleHeld)
{
    const std::vector<std::string> bundles = BattleBundles();
    ASSERT_FALSE(bundles.empty());
    Play("tap Button_ReturnTitle\nbundles reachable\nreach title");
    EXPECT_FALSE(GameManager::GetBattleData().QuestDesc()) << "the hand-over is reset";
    EXPECT_TRUE(GameManager::GetBattleData().PartyDescList().empty());
    EXPECT_TRUE(BattleResourceLoader::Instance()->RequestList().empty()) << "and its registry with it";
    EXPECT_FALSE(BattleCtrlNx::Instance());
    for (const std::string& bundle : bundles)
        EXPECT_FALSE(AssetBundleManager::GetAssetBundleOperation(bundle)) << bundle;
}

} // namespace
} // namespace VQX::Battle
