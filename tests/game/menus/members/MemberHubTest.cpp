#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

#include <utility>

namespace VQX::Testing {
namespace {

constexpr const char* PortraitPath = "Asset_unit/Base_Unit/gfx/Image";

class MemberHubTest : public MenuTest {
protected:
    Ref<ImageAssetController> Portrait() { return Wait(PortraitPath)->GetComponent<ImageAssetController>(); }
};

// The seeded presets are empty, so the favourite stands in for the leader.
TEST_F(MemberHubTest, AnEmptyPartyShowsTheFavouritesCutIn)
{
    OpenMenu(EMenuType::Member);
    const auto favourite = GameManager::GetUserData().UnitCardSack().GetFavoriteData();
    ASSERT_TRUE(favourite);
    EXPECT_TRUE(Portrait()->ActiveImageAsset());
    const std::string picture = favourite->readMasterUnitCard->CardPictureMasterID();
    EXPECT_TRUE(Portrait()->CheckLoadImage(UIDefine::CreateUnitCutBundleName(picture),
                                           UIDefine::CreateUnitCutImageId(picture) + "_C"));
}

TEST_F(MemberHubTest, TheButtonsLeadToTheirMenus)
{
    OpenMenu(EMenuType::Member);
    Tap("Button_Formation");
    WaitForMenu(EMenuType::Party);
    Back();
    WaitForMenu(EMenuType::Member);
    Tap("Button_MemberList");
    WaitForMenu(EMenuType::CardList);
}

// The menu root comes to rest only once the screen's own first page is open and takes input, so the back key pressed
// as it rests leaves at once, where these three dropped it until their pages had loaded and played their openings.
TEST_F(MemberHubTest, TheBackKeyLeavesAScreenAsSoonAsTheMenuRootRestsWithIt)
{
    const std::pair<const char*, EMenuType> buttons[] = {
        {"Button_Formation", EMenuType::Party},
        {"Button_Reinforcement", EMenuType::Strengthening},
        {"Button_Relief", EMenuType::Relief},
    };
    OpenMenu(EMenuType::Member);
    for (const auto& [button, type] : buttons) {
        SCOPED_TRACE(button);
        Tap(button);
        WaitForMenu(type);
        Back();
        WaitForMenu(EMenuType::Member);
    }
}

} // namespace
} // namespace VQX::Testing
