#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/menus/party/MenuPartyCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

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
    WaitUntil("the party top",
              [] { return Menu::MenuPartyCtrl::Instance() && Menu::MenuPartyCtrl::Instance()->IsIdle(); });
    Back();
    WaitForMenu(EMenuType::Member);
    Tap("Button_MemberList");
    WaitForMenu(EMenuType::CardList);
}

} // namespace
} // namespace VQX::Testing
