/*
 * Checks the pose screen's rules on plain values, with no scene built and no frames stepped. Poses
 * are made from rows in memory and passed to the functions that list them, grey out candidates and
 * judge a saved choice. The remaining tests give the screen, the scene data and the slot
 * controllers single inputs and compare the scaled, clamped or composed results.
 */
#include "game/menus/pose/KigaePoseCtrls.h"
#include "game/menus/pose/KigaePoseData.h"
#include "game/menus/pose/MenuKigaePose.h"
#include "game/menus/pose/PoseScene.h"

#include <gtest/gtest.h>

namespace VQX::Testing {
namespace {

using Menu::KigaePose::MemberPlaces;
using Menu::KigaePose::PoseData;
using Poses = std::vector<std::shared_ptr<PoseData>>;

// As a slot's id or in the allowed list, this stands for whichever character is chosen.
constexpr const char* Anyone = "OVRA_9999";

std::shared_ptr<PoseData> Pose(const std::string& id, std::vector<std::string> slots,
                               std::vector<std::string> allowed = {Anyone})
{
    ResponsePoseData row;
    row.pose_master_id = id;
    for (const std::string& slot : slots)
        row.pose_slot_list.push_back({.character_master_id = slot});
    row.pose_authority_character_master_list = std::move(allowed);
    return std::make_shared<PoseData>(std::make_shared<UserPoseData>(row));
}

std::vector<std::string> Ids(const Poses& poses)
{
    std::vector<std::string> ids;
    for (const auto& pose : poses)
        ids.push_back(pose->id());
    return ids;
}

TEST(PoseRulesTest, WildcardSlotsTakeDefaultMembersFromTheSixth)
{
    // A fixed slot uses up no default: the wildcards on either side of it get 0006 and 0007, in
    // slot order.
    EXPECT_EQ(Pose("P", {Anyone, "OVRA_0001", Anyone})->selCharIdList,
              (std::vector<std::string>{"OVRA_0006", "OVRA_0001", "OVRA_0007"}));
}

TEST(PoseRulesTest, APoseIsListedOnlyForGaplessMembersItTakesInOrder)
{
    const Poses poses = {Pose("ONE", {Anyone}), Pose("FIXED", {"OVRA_0001", Anyone}),
                         Pose("FIRST", {Anyone}, {"OVRA_0001", "OVRA_0002", "OVRA_0003", "OVRA_0004"})};
    struct Case {
        std::vector<std::string> members;
        std::vector<std::string> listed;
    };
    // The number of members must equal the number of slots. A lone 0006 loses FIRST, whose allowed
    // list lacks her; 0002 before 0001 loses FIXED, whose first slot wants 0001; three members
    // match no pose here.
    for (const Case& sample : std::vector<Case>{
             {{"OVRA_0003"}, {"ONE", "FIRST"}},
             {{"OVRA_0006"}, {"ONE"}},
             {{"OVRA_0001", "OVRA_0002"}, {"FIXED"}},
             {{"OVRA_0002", "OVRA_0001"}, {}},
             {{"OVRA_0001", "OVRA_0002", "OVRA_0003"}, {}},
         })
        EXPECT_EQ(Ids(Menu::KigaePose::RefinePoseData(poses, sample.members)), sample.listed) << sample.members.size();
}

TEST(PoseRulesTest, PlacesGreyAtTheLargestSlotCountAndDecideNeedsNoGap)
{
    const Poses poses = {Pose("TWO", {Anyone, Anyone}), Pose("THREE", {Anyone, Anyone, Anyone})};
    MemberPlaces places;
    for (const char* id : {"A", "B", "C"})
        places.ExclusiveCharId(id);
    // Three members fill the largest pose, so a newcomer is grey, while A stays selectable because
    // choosing her again takes her out.
    EXPECT_TRUE(Menu::KigaePose::IsGrayCandidate(poses, places, "D"));
    EXPECT_FALSE(Menu::KigaePose::IsGrayCandidate(poses, places, "A"));
    EXPECT_TRUE(Menu::KigaePose::CanDecideMembers(poses, places));

    places.ExclusiveCharId("A"); // leaves a gap in the first place
    EXPECT_EQ(places.Places()[0], "");
    // The others don't move up when A leaves, so C keeps her zero-based place 2.
    EXPECT_EQ(places.PlaceOf("C"), 2);
    EXPECT_FALSE(Menu::KigaePose::CanDecideMembers(poses, places));
    // Only two places are taken now, so there is room for D although the choice can't be decided;
    // she then fills the gap rather than going to the end.
    EXPECT_FALSE(Menu::KigaePose::IsGrayCandidate(poses, places, "D"));
    places.ExclusiveCharId("D");
    EXPECT_EQ(places.Places()[0], "D");
    EXPECT_TRUE(Menu::KigaePose::CanDecideMembers(poses, places));

    // There are four places at most: the fifth id is dropped, and F finds no room and pushes
    // nobody out.
    places.Set({"A", "B", "C", "D", "E"});
    places.ExclusiveCharId("F");
    EXPECT_EQ(places.Members(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(PoseRulesTest, TheGroupTurnsFreelyAndTiltsTenDegreesEitherWay)
{
    Menu::MenuKigaePose screen;
    // Turning is scaled by -0.2, so -50 gives 10 degrees; tilting by 0.2, so -30 gives -6, read
    // back as 354.
    screen.AddCharRootRot(-50);
    screen.AddCharRootRotX(-30);
    EXPECT_FLOAT_EQ(screen.InputRot().y, 10);
    EXPECT_FLOAT_EQ(screen.InputRot().x, 354);
    // The tilt adds up to -26 degrees and is held at -10, read back as 350.
    screen.AddCharRootRotX(-100);
    EXPECT_FLOAT_EQ(screen.InputRot().x, 350);
    // Sideways movement is scaled by 0.003: -400 gives -1.2, and the further -1000 would reach
    // -4.2 but stops at -1.7.
    screen.AddCharRootPos({-400, 0, 0});
    EXPECT_NEAR(screen.InputPos().x, -1.2f, 1e-5f);
    screen.AddCharRootPos({-1000, 0, 0});
    EXPECT_FLOAT_EQ(screen.InputPos().x, -1.7f);
    screen.AddCharRootPos({0, 0, -0.6f});
    EXPECT_NEAR(screen.InputPos().z, -0.3f, 1e-5f);
}

TEST(PoseRulesTest, ASavedChoiceStaysOnlyWithItsPoseAndOwnedMembers)
{
    const Poses poses = {Pose("POSE_01", {Anyone})};
    std::vector<Menu::KigaeData::CharDetails> owned;
    owned.emplace_back("OVRA_0003");
    const auto valid = [&](std::string pose, std::vector<std::string> members) {
        return Menu::MenuKigaePose::IsValidChoice({.poseMaterId = pose, .selCharIdList = members}, poses, owned);
    };
    // Empty places beside an owned member are ignored, but a choice of nothing except empty places
    // is refused.
    EXPECT_TRUE(valid("POSE_01", {"OVRA_0003", "", "", ""}));
    EXPECT_FALSE(valid("POSE_09", {"OVRA_0003"}));
    EXPECT_FALSE(valid("POSE_01", {"OVRA_0006"}));
    EXPECT_FALSE(valid("POSE_01", {"", ""}));
}

TEST(PoseSceneTest, BundleNamesAndModelCodes)
{
    EXPECT_EQ(Menu::PoseSceneData::GetPoseSceneBundleName("PSM_0003"), "menu/pose/psm_0003");
    // The prefix goes in wherever the lowercased name holds "psm", not just at its start, so a
    // name with two gets two.
    EXPECT_EQ(Menu::PoseSceneData::GetPoseSceneBundleName("PSM_psm"), "menu/pose/psm_menu/pose/psm");
    // With -1 for the costume, the code takes the character's own number, 0012; -1 for an
    // accessory leaves it empty.
    const auto codes = Menu::PoseSceneCharObj::CodesOf("OVRA_0012", -1, 3, -1, -1);
    EXPECT_EQ(codes.costume, "CST_0012");
    EXPECT_EQ(codes.accessories[0], "ACS_0003");
    EXPECT_EQ(codes.accessories[1], "");
}

TEST(PoseSceneTest, SlotFieldOfViewFramesAndNeckCaps)
{
    Menu::KigaePoseModelCtrl slot;
    // The four samples fit a line from 20 degrees at 2 m to 30 at 5 m, held level beyond both
    // ends: 2.6 m gives 20 + 0.6 * 10 / 3 = 22.
    EXPECT_FLOAT_EQ(slot.FieldViewAt(2.6f), 22);
    EXPECT_FLOAT_EQ(slot.FieldViewAt(3.5f), 25);
    EXPECT_FLOAT_EQ(slot.FieldViewAt(1), 20);
    EXPECT_FLOAT_EQ(slot.FieldViewAt(9), 30);
    // 0.51 of 2 s is 30.6 frames at 30 a second; it moves to frame 31 of 60, while 0 stays put.
    EXPECT_NEAR(Menu::KigaePoseMotionCtrl::FrameBoundary(0.51f, 2), 31.0f / 60, 1e-4f);
    EXPECT_FLOAT_EQ(Menu::KigaePoseMotionCtrl::FrameBoundary(0, 2), 0);
    // 40 is cut to 10 + 12 = 22, yet 200 passes unchanged, so this is no plain minimum.
    EXPECT_FLOAT_EQ(Menu::KigaePoseModelCtrl::CapAngle(40, 10, 12), 22);
    EXPECT_FLOAT_EQ(Menu::KigaePoseModelCtrl::CapAngle(200, 10, 12), 200);
    EXPECT_FLOAT_EQ(Menu::KigaePoseModelCtrl::FacingWeight(-1), 0);
    EXPECT_FLOAT_EQ(Menu::KigaePoseModelCtrl::FacingWeight(1), 1);
}

} // namespace
} // namespace VQX::Testing
