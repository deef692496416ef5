/*
 * Fills icons, rows and panels on the gallery's pages a second time and checks that the earlier
 * record is gone from them. The tests follow one pattern: play a page, wait until the first record
 * is really on show, set another on the same component, then look for remains. The second record
 * is usually a poor one: an id without a master row, a profile without a leader, a title that
 * cannot be formed. The wait beforehand matters, since something that never appeared would also
 * count as gone.
 */
#include "engine/base/Files.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/core/define/Paths.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/equipment/UserAmuletData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/amulets/UIAmuletIcon.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/items/UIMoneyIcon.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/icons/players/UIFriendListItem2.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/skills/LeagueSkillPanels.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/icons/units/UIUnitHomeGfx.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/icons/units/UnitStatusPanels.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "tests/driver/SampleRecords.h"
#include "tests/support/game/GameTest.h"

// Icons and rows are refilled in place as lists recycle them: no fill may leave anything of the record before it.
namespace VQX::Testing {
namespace {

using namespace Journey::Sample;

// An id without a master row: records built with it are well formed, but there is no card to draw
// for them.
constexpr const char* NoSuchCard = "CARD_9999_99";

class RefillsTest : public GameTest {
protected:
    template <class T>
    Ref<T> At(std::string_view path)
    {
        return Wait(path)->GetComponent<T>();
    }

    std::string TextAt(std::string_view path) { return At<Text>(path)->GetText(); }

    static std::shared_ptr<UserRewardData> Reward(GameDefine::EPresentType type, const std::string& masterId, int count)
    {
        const auto reward = std::make_shared<UserRewardData>();
        reward->ExpectPresentData()->SetData(type, masterId, "", count);
        return reward;
    }

    // An empty id leaves card_data unset, which makes a player without a leader. The id is moved
    // into the row, so it has to be tested before that.
    static std::shared_ptr<UserProfileData> Profile(std::string cardId)
    {
        ResponseUserProfileData row{.user_id = 2};
        if (!cardId.empty())
            row.card_data = ResponseUserCardData_Shallow{
                .user_card_id = 5, .user_id = 2, .card_master_id = std::move(cardId), .base_up_count = 3};
        row.user_mixed_data = ResponseUserMixedData{.user_name = "ほしなぎ", .rank = 30};
        auto profile = std::make_shared<UserProfileData>();
        profile->SetData(row, true, GameDefine::EFriendStatus::Accept);
        return profile;
    }
};

TEST_F(RefillsTest, ARecordWithoutAMasterRowHidesTheIconBeforeIt)
{
    Play("icons Icons");
    const std::string unitPicture = "Reward_4/ObjectIcons/Asset_mainIcon2/gfx";
    Wait(unitPicture);
    At<UIRewardItem>("Reward_4")->SetData(Reward(GameDefine::EPresentType::UnitCard, NoSuchCard, 3), false);
    Gone(unitPicture);
    // The count belongs to the reward and not to the card, so it is still shown when the picture
    // is hidden.
    EXPECT_EQ(TextAt("Reward_4/Image_RewardNoBG/Text_ItemNum"), "3");
    // A good record brings the picture back, so the fill before it may hide the icon but must not
    // spoil it for later use.
    At<UIRewardItem>("Reward_4")->SetData(Reward(GameDefine::EPresentType::UnitCard, "CARD_0006_03", 1), false);
    Wait(unitPicture);

    At<UIUnitIcon2>("Unit_1")->SetData(Unit(NoSuchCard, 30));
    Gone("Unit_1/gfx");
    At<UIWeaponIcon2>("Sword_1")->SetData(Sword("SWD_9999", 2));
    Gone("Sword_1/gfx");
    At<UIAmuletIcon>("Amulet_0")->SetData(Amulet("AMU_9999"));
    Gone("Amulet_0/gfx");

    Play("icons Rows");
    Wait("Sword_1/Prefab_Icon_Mirdal/Asset_Katana2/gfx");
    At<UIWeaponListItem2>("Sword_1")->SetData(Sword("SWD_9999", 3));
    Gone("Sword_1/Prefab_Icon_Mirdal/Asset_Katana2/gfx");
    // The name comes from the missing row, so it has to be blanked along with the picture.
    EXPECT_EQ(TextAt("Sword_1/Text_Name"), "");
}

TEST_F(RefillsTest, ALoaderKeepsAnIconOfTheSameKindAndReplacesAnother)
{
    Play("icons Icons");
    const Ref<UIIconLoader> loader = At<UIIconLoader>("Pack_0");
    const Ref<UIUnitIcon2> unit = loader->CreateIcon_Unit(Unit("CARD_0002_01"));
    // The same component is returned for the second card: an icon of the right kind is refilled
    // rather than made anew.
    EXPECT_EQ(loader->CreateIcon_Unit(Unit("CARD_0003_02")), unit);
    loader->CreateIcon_Item(GameManager::GetMasterData_Item("OITEM_SB_0000"));
    // The replaced icon is gone after a frame. The reference then tests false by itself, although
    // nothing here has reset it.
    Step();
    EXPECT_FALSE(unit);
    const Ref<GameObject> item = loader->IconObject();
    EXPECT_TRUE(item->GetComponent<UIItemIcon2>());

    constexpr auto NoIconType = static_cast<GameDefine::EPresentType>(99);
    // A type that has no icon leaves the present one standing instead of emptying the loader.
    loader->CreateIcon_ByPresentData("", NoIconType);
    EXPECT_EQ(loader->IconObject(), item);
    // Money needs no master id, so an empty one still gives an icon.
    loader->CreateIcon_ByPresentData("", GameDefine::EPresentType::ZelvoMoney_Paid);
    EXPECT_TRUE(loader->IconObject()->GetComponent<UIMoneyIcon>());
}

TEST_F(RefillsTest, AFriendWithoutALeaderShowsNoneOfTheLastOne)
{
    Play("icons WideRows");
    const Ref<UIFriendListItem2> row = At<UIFriendListItem2>("Prefab_List_Friend");
    row->SetData(Profile("CARD_0004_03"), "");
    // The leader's base_up_count is 3, so the mark numbered (2) is lit; the first mark has no
    // number. Without a leader, even that first one must go.
    Wait("Prefab_List_Friend/Asset_baseUp/Contents/Asset_BU (2)/Image_BU");
    EXPECT_NE(TextAt("Prefab_List_Friend/Text_unitName"), "");

    row->SetData(Profile(""), "");
    Gone("Prefab_List_Friend/Asset_mainIcon/Asset_mainIcon2/gfx");
    Gone("Prefab_List_Friend/Asset_baseUp/Contents/Asset_BU/Image_BU");
    EXPECT_EQ(TextAt("Prefab_List_Friend/Text_unitName"), "");
    // The player's own name does not depend on the leader and has to survive the refill.
    EXPECT_EQ(TextAt("Prefab_List_Friend/Text_friendName"), "ほしなぎ");
}

TEST_F(RefillsTest, ATitlePlateKeepsNothingOfAnotherPlayersTitle)
{
    Play("icons WideRows");
    const Ref<UITitlePlate> plate = At<UITitlePlate>("Ranking_0/ImgBg/resize_Title/Title");
    const Ref<ImageAssetController> ground = plate->Find<ImageAssetController>("Base");
    // Its own picture, which the template lists first.
    const auto showsTemplatePicture = [this, ground] {
        // The picture is judged only after loading has ended, as the active asset may change until
        // then.
        WaitUntil("the plate's picture", [ground] { return !ground->IsLoading(); });
        // The active asset is tested for null first, or two missing pictures would compare as
        // equal.
        return ground->ActiveImageAsset() && ground->ActiveImageAsset() == ground->ImageAsset();
    };
    // The plate has to start with some other picture, or the checks for the template's own would
    // prove nothing.
    ASSERT_FALSE(showsTemplatePicture());

    // Two ids that form no title.
    plate->SetData("FT_0002", "FT_0003");
    EXPECT_EQ(plate->Find<Text>("text_Title")->GetText(), "");
    EXPECT_TRUE(showsTemplatePicture());
    // No title draws no empty plate.
    EXPECT_FALSE(ground->IsActiveSelf());

    // An FT id followed by a BT id forms a title, while the two FT ids above did not. This fill
    // also shows that the hidden ground is switched on again.
    plate->SetData("FT_0002", "BT_0003");
    ASSERT_NE(plate->Find<Text>("text_Title")->GetText(), "");
    EXPECT_TRUE(ground->IsActiveSelf());
    // A summary without a title, and so without a picture.
    plate->SetData(UserPlayerMixedData::Create(ResponseUserMixedData{.user_name = "ほしなぎ"}));
    EXPECT_EQ(plate->Find<Text>("text_Title")->GetText(), "");
    EXPECT_TRUE(showsTemplatePicture());
    EXPECT_FALSE(ground->IsActiveSelf());
}

TEST_F(RefillsTest, ACardWithoutASkillShowsItsOwnValues)
{
    Play("icons Skills");
    const Ref<PvESupportData> panel = Wait("Canvas_Gallery")->GetComponentInChildren<PvESupportData>();
    // The 27 and the 1 are the copy's own values. The panel must show them as its level and as one
    // lit mark, whatever it finds under the id.
    const auto unknown = Support("SUP_9999_01", 27, 1);
    panel->SetDataSupport(unknown);
    EXPECT_EQ(panel->Find<Text>("Asset_unitName/Text_NumLv")->GetText(), "27");
    const auto marks = panel->Find("Asset_unitName/Asset_baseUp/Contents")->Children();
    // Counts the marks that are switched on, not the children, since unlit marks stay in the
    // panel.
    EXPECT_EQ(std::ranges::count_if(marks, [](const auto& mark) { return mark->IsActiveSelf(); }), 1);

    Play("icons Icons");
    const Ref<UISupIcon2> icon = At<UISupIcon2>("Support_0");
    Wait("Support_0/gfx/ICN_04_SKL");
    // This fills the icon from a master row instead of a player's copy. The skill picture and the
    // base-up marks of the earlier copy both have to disappear.
    icon->SetMasterData(GameManager::GetMasterData_Support("SUP_9100_02"));
    Gone("Support_0/gfx/ICN_04_SKL");
    Gone("Support_0/gfx/BaseUp");

    Play("icons Status");
    const Ref<UIStatusInfomationUnit> status = Wait("Canvas_Gallery")->GetComponentInChildren<UIStatusInfomationUnit>();
    // Without a leader there is no value to show, and a dash takes its place.
    status->SetData(Profile(""));
    Expect("PRA_QUALITY/Text_Num", "-");
}

TEST_F(RefillsTest, ADashEndsTheAlternationBeforeIt)
{
    Play("icons Status");
    const Ref<UIStatusInfomationUnitBasic> growth =
        Wait("Canvas_Gallery")->GetComponentInChildren<UIStatusInfomationUnitBasic>();
    const Ref<Text> health = growth->Find<Text>("PRA_HP/Text_Num");
    // Reports every parameter as empty. It is set before the refresh, so that the redraw already
    // goes by it.
    growth->DelegateCheckEmptyParam = [](GameDefine::EUnitParameterType) { return true; };
    growth->RefreshDisp();
    // Four looks half a second apart cover 1.5 seconds. An alternation that was still running
    // would write its other value over the dash in that time.
    for (int half = 0; half < 4; ++half) {
        EXPECT_EQ(health->GetText(), "-");
        Sleep(0.5f);
    }
}

TEST_F(RefillsTest, TheHomeArtStandsInForAnUnreadablePlayerCopy)
{
    Play("icons Cards");
    const Ref<UIUnitHomeGfx> art = Wait("Canvas_Gallery")->GetComponentInChildren<UIUnitHomeGfx>();
    // Spoils the player's file after the page has loaded and before the art is filled, so the fill
    // meets text that cannot be parsed. The write is asserted, or the test could pass on a good
    // file.
    ASSERT_TRUE(Files::Write(GameDefine::TEMP_USER_DATA_PATH(), "{not a player"));

    constexpr auto Home = UIDefine::EUnitCardImageType::Home;
    const Ref<ImageAssetController> picture = art->Find<ImageAssetController>("Button/ICN_03_CARD");
    art->SetData(Unit("CARD_0003_02"));
    WaitUntil("the art", [picture] { return !picture->IsLoading(); });
    // Both the bundle and the image id are compared, so that a picture of another kind of the same
    // card does not pass.
    EXPECT_TRUE(picture->CheckLoadImage(UIDefine::CreateUnitCardBundleName(Home, "CARD_0003_02"),
                                        UIDefine::CreateUnitCardImageID(Home, "CARD_0003_02")));

    // With no card to draw, the button is disabled and the image switched off, so the picture of
    // CARD_0003_02 does not stay on show.
    art->SetData(Unit(NoSuchCard));
    EXPECT_FALSE(art->Button()->IsEnable());
    EXPECT_FALSE(picture->GetComponent<Image>()->IsEnabled());
}

} // namespace
} // namespace VQX::Testing
