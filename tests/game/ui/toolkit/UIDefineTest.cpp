/*
 * Checks the names built for bundles, pictures and asset paths against fixed texts, and the
 * weighted random choice of an index. Both are plain functions, so no scene or frame is needed.
 */
#include "game/ui/toolkit/UIDefine.h"

#include <gtest/gtest.h>

namespace VQX::UIDefine {
namespace {

TEST(UIDefineTest, NamesPicturesAsTheContentDoes)
{
    // Odd inputs have their results held too: an empty ID leaves the bare prefix, frame 0 gives
    // -1, and a bundle folder other than the expected one gives an empty path.
    const std::pair<std::string, const char*> cases[] = {
        {CreateUnitCardBundleName(EUnitCardImageType::Icon, "ICN_01_ILT_CARD_0001"), "unitcard/02/card_0001"},
        {CreateUnitCardImageID(EUnitCardImageType::Icon, "CARD_0001"), "ICN_02_CARD_0001"},
        {CreareUnitOutGameCutImageID("ILT_CARD_0001_01"), "UNIT_CUT_0001_01_C_OUT"},
        {CreateSupportCutBundleName("ILT_SUP_0012"), "supcut/cut_0012"},
        {CreateSupportCutImageId("SUP_0012"), "SUP_CUT_0012"},
        {CreateEquipCharaImageID("OVRA_0003"), "Equip_Chara_0003_00"},
        {CreateCharaIconImageID(""), "CHA_ICON_"},
        {CreateUnitIconBaseImageID(6), "CMN_ICN_Base00_04"},
        {CreateUnitCardFrameImageID(0), "ICN_01_CARD_FRAME_00_-01"},
        {CreateAffiliationIconBigImageID(GameDefine::EAffiliation::KMF, 4), "ICN_04_SCL_KMF01_02"},
        {CreateMoneyIconImageID(GameDefine::ECurrencyType::FriendPoint), "ICN_04_CHARGEMONEY"},
        {CreateUnitCardAttriIconImageID(GameDefine::EAttributeType::Mu, 4), "ICON_ATTRI_ZEN_00_02"},
        {GetAssetPathFromBundle(EPictureBundle::SupportIcon, "supcard/02/sup_1", "A"),
         "Assets/Mirdal/UI/Common/Textures/SUP_CARD/SUP_1/texAsset/A.asset"},
        {GetAssetPathFromBundle(EPictureBundle::SupportIcon, "supcard/01/sup_1", "A"), ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(name, expected);
}

TEST(UIDefineTest, NeverPicksAnIndexWithoutWeight)
{
    // The weighted indexes are the odd ones. An even pick gives 0 and a failed pick, -1, gives -1,
    // so either breaks the test; fifty draws leave a choice that ignores weights hardly a chance
    // to pass.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(GetRandomIndex(std::array{0, 5, 0, 5}) % 2, 1);
    // With no weight at all there is nothing to pick, which is told by -1.
    EXPECT_EQ(GetRandomIndex(std::array{0, 0}), -1);
}

} // namespace
} // namespace VQX::UIDefine
