/*
 * Drives the whole game by script to the point where a battle's bundles fail to load, then takes
 * each way out of the error dialog. Retrying must bring the dialog back while the files are away
 * and reach the battle once they return; giving up must reach the title with the battle's record,
 * registry and bundles released.
 */
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/presentation/loading/BattleLoadElem.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TowerRoutes.h"

#include <string>
#include <vector>

namespace VQX::Battle {
namespace {

// The battle's bundles cannot be read while the sortie prepares it: their files are out of reach, as when the disk
// lost them after the manifest was read.
class BattleBundleRetryTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Play("server start");
        Play(Testing::TowerRoutes::ThroughTheFirstFloorsStory);
        Play(Testing::TowerRoutes::ToTheSecondFloorsSortie);
        // The files are cut off only once the sortie screen is reached, so it is the battle's own
        // loading that fails. Each test starts with the dialog open.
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
    // The first retry is made with the files still away. Waiting for the button to go before
    // waiting for it again tells the new dialog from the old one.
    Play("sleep 0.5\nshot battle-bundle-retry.png\ntap Button_Retry\ngone Button_Retry\nwait Button_Retry");
    Play("bundles reachable\ntap Button_Retry\nreach battle\nwait "
         "\"Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack\"");
    EXPECT_FALSE(BattleResourceLoader::Instance()->IsErrorPrefetch());
    EXPECT_FLOAT_EQ(BattleResourceLoader::Instance()->GetAssetBundleLoadProgress(), 1);
}

TEST_F(BattleBundleRetryTest, GivingUpLandsOnTheTitleWithTheHandOverResetAndNoBattleBundleHeld)
{
    // The names are copied while the registry still holds them, as giving up empties it. An empty
    // list would let the loop at the end pass without checking anything.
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
