/*
 * Pins the conversions between master-data keywords and game enumerations, including what each
 * converter answers to a keyword or value it does not know. The tables and enumerations must stay
 * in step, so a reordered entry shows up here as a wrong pair.
 */
#include "game/core/define/LeagueTypes.h"
#include "game/core/define/QuestTypes.h"
#include "game/core/define/RewardTypes.h"
#include "game/core/define/Times.h"
#include "game/core/define/UnitTypes.h"

#include <gtest/gtest.h>

namespace VQX::GameDefine {
namespace {

TEST(GameDefine, KeywordTablesLineUpWithTheirEnumerations)
{
    EXPECT_EQ(ConvAffiliationFromString("SCL_ORG"), EAffiliation::ORG);
    EXPECT_EQ(GetAttributeTypeFromString("ATTRI_CHI"), EAttributeType::Chi);
    EXPECT_EQ(ConvUnitParameterTypeFromString("PRM_RST_DRK"), EUnitParameterType::PRM_RST_DRK);
    EXPECT_EQ(ConvUnitParameterTypeFromString("PRM_NONE"), EUnitParameterType::PRM_NONE);
    EXPECT_EQ(ConvPresentTypeFromString("pose_item"), EPresentType::PoseItem);
    EXPECT_EQ(ConvQuestKindTypeFromStr("mission"), EQuestKindType::DailyQuest);
    EXPECT_EQ(ConvPvERankFromStr("Champion"), EPvERank::Champion);
    EXPECT_EQ(ConvTitleTypeFromTitleMasterID("ST_0001"), ETitleType::Standalone);
    EXPECT_EQ(ConvStrFromPVERank(EPvERank::Legend), " 師範");
    // This value does not survive a round trip: PRM_NONE is written as PRM_BLK, and PRM_BLK reads
    // back as Invalid.
    EXPECT_EQ(ConvUnitParameterTypeStrFromType(EUnitParameterType::PRM_NONE), "PRM_BLK");
}

TEST(GameDefine, EachConverterHasItsOwnAnswerToTheUnknown)
{
    // Keywords are matched with their case, so the lower-case form counts as unknown and falls to
    // ETC.
    EXPECT_EQ(ConvAffiliationFromString("scl_org"), EAffiliation::ETC);
    EXPECT_EQ(ConvWeaponTypeFromString("SWDTYPE_09"), EWeaponType::SWDTYPE_00);
    EXPECT_EQ(ConvUnitParameterTypeFromString(""), EUnitParameterType::Invalid);
    EXPECT_EQ(ConvUnitParameterTypeFromString("PRM_BLK"), EUnitParameterType::Invalid);
    EXPECT_EQ(ConvUnitParameterTypeStrFromType(EUnitParameterType::PRM_RST_OHG_STOP), "");
    EXPECT_EQ(ConvTitleTypeFromTitleMasterID("F"), ETitleType::None);
    EXPECT_EQ(ConvAffiliationStrIdFromType(EAffiliation::Invalid), "SCL_ETC");
    EXPECT_EQ(ConvStrFromPVERank(EPvERank::None), "無効");
}

TEST(GameDefine, ACountdownShowsNoDays)
{
    // The span is one day, one hour, two minutes and three seconds; the day is dropped, not added
    // to the hours as 25.
    EXPECT_EQ(CreateRemainingTimeStr_FromTimeSpan(TimeSpan(25, 2, 3)), "01:02:03");
}

} // namespace
} // namespace VQX::GameDefine
