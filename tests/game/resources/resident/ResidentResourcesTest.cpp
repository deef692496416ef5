/*
 * Checks the texts, images and tables that stay resident during the game, and the functions that
 * word values from them. The tests on ResidentTest start with the bundle set loaded; some unload
 * it to see what is left, and load it again before they end. The others feed values, including
 * ones out of range, to the naming functions and compare the wording.
 */
#include "game/resources/resident/ResidentResources.h"

#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/profile/CesaLimitData.h"
#include "game/data/records/sorting/ListSortTypes.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/resident/GameResidentTextID.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "game/ui/icons/ResidentImages.h"
#include "tests/support/ExpectedFaults.h"
#include "tests/support/game/ResidentTest.h"
#include "tests/support/game/SampleMasterData.h"

#include <gmock/gmock.h>

namespace VQX {
namespace {

using namespace GameDefine;
using namespace GameManager;
using Testing::ResidentTest;

// The hash starts at zero and takes h * 31 + unit for each UTF-16 unit. For "abc" that is (97 * 31
// + 98) * 31 + 99 = 96354, and a character outside the basic plane counts as its two surrogates.
TEST(ResourceTextBankTest, IdsHashOverUtf16AndTheFirstEntryAnswers)
{
    static_assert(ResourceTextBank::StringToHash("abc") == 96354);
    EXPECT_EQ(ResourceTextBank::StringToHash("𠮷"), 0xd842 * 31 + 0xdfb7);

    // "Aa" and "BB" have the same hash.
    const auto bank = ResourceTextBank::FromJson(
        R"([{"id": "Aa", "text": "1", "hash": 5}, {"id": "BB", "text": "2"}, {"id": "Aa", "text": "3"}])");
    // Both ids hash to 2112, as 65 * 31 + 97 and 66 * 31 + 66. Looking up by text compares the ids
    // too and finds the right entry, while the bare hash finds the first one.
    EXPECT_EQ(bank->GetText("Aa"), "1");
    EXPECT_EQ(bank->GetText("BB"), "2");
    EXPECT_EQ(bank->GetText(ResourceTextBank::StringToHash("BB")), "1");
    EXPECT_FALSE(bank->FindText("aa"));
    // The "hash" field in the JSON is not used; the hash is computed from the id.
    EXPECT_FALSE(bank->FindText(5));
    // An object in place of a list gives no bank at all.
    EXPECT_FALSE(ResourceTextBank::FromJson("{}"));
}

TEST_F(ResidentTest, TheBundleSetGoesAtTheTitleAndComesBackAtTheNextLogin)
{
    // The second round repeats the checks on the set that the first round loaded again.
    for (int login = 0; login < 2; ++login) {
        EXPECT_EQ(GetAffiliationName(EAffiliation::KMF), "朱雀館");
        EXPECT_EQ(GetJumpMenuOrder(1), JumpMenuParam::JumpMenu::Favorite);
        EXPECT_EQ(GetJumpMenuOrder(GetJumpMenuOrderNum()), JumpMenuParam::JumpMenu::None);
        EXPECT_TRUE(Battle::FindSkillEffectDetail(static_cast<Battle::EBtlEffectType>(100)));
        // An unknown skill still gets an image.
        EXPECT_TRUE(GetSkillIconImage("absent"));

        Finish(UnloadAssetBundleResidentResource());
        EXPECT_EQ(AssetBundleManager::GetAssetBundleCount().total, 0);
        EXPECT_EQ(GetAffiliationName(EAffiliation::KMF), "");
        EXPECT_EQ(GetJumpMenuOrderNum(), 0);
        // This text is built in, so it outlives the bundle set.
        EXPECT_EQ(GetResidentText(GameResidentTextID::CMN_BUTTON_YES), "はい");
        Finish(LoadAssetBundleResidentResource());
    }
}

// A text in neither bank is empty before the login and none after it, and nobody reports it.
TEST_F(ResidentTest, AMissingTextIsEmptyBeforeTheLoginAndNoneAfterIt)
{
    // Stands first so that it gathers every fault reported during the test; at the end there must
    // be none.
    const Engine::Testing::ExpectedFaults faults;
    // FindResidentText tells the two states apart, with nullopt while the set is loaded and an
    // empty text without it. GetResidentText gives an empty text in both.
    EXPECT_EQ(FindResidentText("ABSENT"), std::nullopt);
    EXPECT_EQ(GetResidentText("ABSENT"), "");
    Finish(UnloadAssetBundleResidentResource());
    EXPECT_EQ(FindResidentText("ABSENT"), "");
    // A text that exists, but only in the bundle set, is treated like an absent one until the
    // login.
    EXPECT_EQ(FindResidentText(GameResidentTextID::CMN_WEAPON_TYPE_00), "");
    EXPECT_EQ(GetResidentText("ABSENT"), "");
    Finish(LoadAssetBundleResidentResource());
    EXPECT_EQ(FindResidentText(ResourceTextBank::StringToHash("ABSENT")), std::nullopt);
    EXPECT_THAT(faults.Messages(), testing::IsEmpty());
}

// Every value that has a name finds it in the bank.
TEST_F(ResidentTest, EveryValueHasItsNameOrNone)
{
    // The range runs past both ends of the enums, so the casts also yield values without a name,
    // which must give an empty text. Weapon types are named from 0 to 8, for instance, and boost
    // effects from 1 to 11.
    for (int value = -1; value < 30; ++value) {
        EXPECT_EQ(GetWeaponTypeName(EWeaponType(value)).empty(), value < 0 || value > 8);
        EXPECT_EQ(GetSkillTypeName(ESkillType(value)).empty(), value < 0 || value > 7);
        EXPECT_EQ(GetListSortTypeName(MenuDefine::EListSortType(value)).empty(), value < 0 || value > 24);
        EXPECT_EQ(GetBoostEffectNameText(CampaignType(value), "absent").empty(), value < 1 || value > 11);
        // Nothing is expected of the text here, only that the call copes with any value.
        GetUnitParameterTypeName(EUnitParameterType(value));
        GetUnitParameterTypeShortName(EUnitParameterType(value));
    }
    EXPECT_EQ(GetUnitParameterTypeShortName(EUnitParameterType::PRM_LS), "統");
    EXPECT_EQ(GetUnitParameterTypeName(EUnitParameterType::PRM_RCV_OHGDMG), "奥義軽減");
    EXPECT_EQ(GetListSortTypeName(MenuDefine::EListSortType::SP), "消費SP");
    // Unlike the attribute below, this one is a real value that has no text.
    EXPECT_EQ(GetAttributeText(EAttributeType::Mu), "");
    EXPECT_EQ(GetAttributeText(EAttributeType::Ten), "天");
}

// The functions share one signature, so they can stand in one list, and each must have an image
// for rarities 1 to 5.
TEST_F(ResidentTest, EveryRarityHasItsGroundsAndFrames)
{
    for (const auto imageOf :
         {GetUnitCardFrameImage, GetUnitIconBaseImage, GetUnitIconFrameImage, GetSupportCardFrameImage,
          GetSupportIconBaseImage, GetSupportIconFrameImage, GetItemIconBaseImage, GetWeaponIconFrameImage}) {
        for (int rarity = 1; rarity <= 5; ++rarity)
            EXPECT_TRUE(imageOf(rarity)) << rarity;
    }
}

TEST_F(ResidentTest, TimesLimitsAndRewardsAreWorded)
{
    // A negative time is worded as zero seconds.
    EXPECT_EQ(GetRemainingTimeStrByTimeSpan(-TimeSpan(1, 1, 1), false), "0秒");
    EXPECT_EQ(GetRemainingTimeStrByTimeSpan(TimeSpan(0, 0, 60), true), "あと1分");
    // Only the largest unit is worded and the rest is dropped: 47 hours are one full day and 23
    // hours.
    EXPECT_EQ(GetRemainingTimeStrByTimeSpan(TimeSpan(47, 0, 0), false), "1日");

    const CesaLimitData teenager{.StartAge = 16, .EndAge = 19, .LimitMoney = 10000};
    EXPECT_EQ(GetCesaAgeRangeText(&teenager), "16歳～19歳");
    EXPECT_EQ(GetCesaMoneyLimitText(&teenager), "1か月 10,000円まで");
    // The second argument chooses the wording for the same campaign type.
    EXPECT_EQ(GetBoostEffectNameText(CampaignType::BST_QST_0001, "raid"), "討伐スタミナ消費軽減");

    // Item names come from the master data, so it has to be loaded before they are asked for. An
    // unknown id gives an empty name.
    Testing::LoadSampleMasterData();
    EXPECT_EQ(GetAttachmentItemName(EPresentType::Weapon, "SWD_0001"), "稽古刀");
    EXPECT_EQ(GetAttachmentItemName(EPresentType::Weapon, "absent"), "");
    EXPECT_EQ(GetAttachmentItemName(EPresentType::Costume, "CST_0001_01"), "晴れ着（朱宮 灯里）");
}

} // namespace
} // namespace VQX
