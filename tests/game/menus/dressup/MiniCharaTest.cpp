/*
 * Checks how bonuses are split into helpful and harmful ones per character, how picture offsets
 * are looked up, and how pictures are named and loaded. The first tests work on plain values and
 * text. The loading tests need an open menu, since the loads run as game tasks and a failed one
 * shows a dialog; they wait for a callback or for the task to end before they check anything.
 */
#include "engine/base/Json.h"
#include "game/core/run/Hosting.h"
#include "game/menus/dressup/miniCharaCreate.h"
#include "game/resources/ResourceImage.h"
#include "tests/support/game/MenuTest.h"

#include <gmock/gmock.h>

namespace VQX::miniCharaCreate {
namespace {

using NestInvDefine::EMiniCharImageType;
using testing::ElementsAre;
using testing::Pair;

pveEffectOvra Row(std::string character, int kind, int value, int mode = 0)
{
    return {.character_master_id = std::move(character), .effect_kind = kind, .value_mode = mode, .value = value};
}

// Lists the ids in the map's own iteration order, so a test can compare the order as well as the
// content.
std::vector<std::string> Characters(const OrderedMap<std::string, std::vector<bonusStatus>>& group)
{
    std::vector<std::string> ids;
    for (const auto& [id, bonuses] : group)
        ids.push_back(id);
    return ids;
}

// Kinds 102 and 103 count as up only below zero, so 0 is down for them. For the other kinds 0
// already counts as up. Both maps are checked, so a row has to land in exactly one of them.
TEST(MiniChara, LessDamageReceivedHelpsAndEveryOtherBonusHelpsByItsSign)
{
    struct Case {
        int kind;
        int value;
        bool isUp;
    };
    const Case cases[] = {
        {103, -5, true},  // less ultimate damage received
        {102, -10, true}, // less attack damage received
        {102, 3, false},  // more attack damage received
        {103, 0, false},  {2, 0, true},   {1, 10, true},
        {1, -10, false},  {999, 4, true}, // an unknown kind counts as an ordinary one
    };
    for (const Case& c : cases) {
        const bonusData split = createOvraBonusData({Row("OVRA_0001", c.kind, c.value)});
        EXPECT_EQ(split.upData.Contains("OVRA_0001"), c.isUp) << "kind " << c.kind << ", value " << c.value;
        EXPECT_EQ(split.downData.Contains("OVRA_0001"), !c.isUp) << "kind " << c.kind << ", value " << c.value;
    }
}

TEST(MiniChara, CharactersKeepTheOrderInWhichTheyFirstCame)
{
    // OVRA_0007 comes first and third. Its second bonus joins the first under the same key, in
    // order of arrival, and does not move the character behind OVRA_0002.
    const bonusData split = createOvraBonusData(
        {Row("OVRA_0007", 1, 5, 1), Row("OVRA_0002", 3, 2), Row("OVRA_0007", 4, 8, 2), Row("OVRA_0005", 1, -1)});
    EXPECT_THAT(Characters(split.upData), ElementsAre("OVRA_0007", "OVRA_0002"));
    const std::vector<bonusStatus>& both = *split.upData.Find("OVRA_0007");
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[0].kind, 1);
    EXPECT_EQ(both[0].mode, 1);
    EXPECT_EQ(both[1].value, 8);
    EXPECT_THAT(Characters(split.downData), ElementsAre("OVRA_0005"));
    EXPECT_EQ(createOvraBonusData({}).upData.size(), 0U);
}

TEST(MiniChara, OffsetsAreFoundByTheUpperCaseIdOnly)
{
    // The text is a bare array, while the parsed type is an object around the list, so it has to
    // be wrapped first. Fields left out read as 0, as upY does for the third entry.
    const std::optional<miniCharaOffsetList> table = Json::Parse<miniCharaOffsetList>(WrapOffsetText(R"([
        {"id": "OVRA_0001", "upX": 4, "upY": 12, "downX": -6, "downY": -10},
        {"id": "ovra_0002", "upX": 1, "upY": 1},
        {"id": "OVRA_ 0003", "upX": 7}
    ])"));
    ASSERT_TRUE(table);
    // The flag picks the up pair or the down pair. The id asked for is put into upper case but the
    // table's ids are not, so a lower-case question finds an upper-case entry and never the
    // reverse.
    EXPECT_EQ(charaOffSet(&*table, "ovra_0001", true), Vector3(4, 12, 0));
    EXPECT_EQ(charaOffSet(&*table, "OVRA_0001", false), Vector3(-6, -10, 0));
    EXPECT_EQ(charaOffSet(&*table, "OVRA_0002", true), Vector3(0, 0, 0)) << "an entry in lower case is never found";
    EXPECT_EQ(charaOffSet(&*table, "OVRA_0003", true), Vector3(7, 0, 0)) << "spaces inside texts are removed";
    EXPECT_EQ(charaOffSet(&*table, "OVRA_0099", true), Vector3(0, 0, 0));
    // A null table gives no offset, the same answer as an unknown id.
    EXPECT_EQ(charaOffSet(nullptr, "OVRA_0001", true), Vector3(0, 0, 0));
}

TEST(MiniChara, NamesItsPicturesAndBundles)
{
    // The picture name keeps the id's case, while the bundle name puts it into lower case.
    EXPECT_EQ(NestInvDefine::CreateMiniCharImageName("OVRA_0003", EMiniCharImageType::Down), "LCI_OVRA_0003_003");
    EXPECT_EQ(NestInvDefine::CreateMiniCharBundleName("OVRA_0003"), "mini_char/ovra_0003");
}

class MiniCharaLoading : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }
};

TEST_F(MiniCharaLoading, LoadsEachPictureOnceUnderItsIdAndKind)
{
    // The optional tells a callback that has not come yet from one that brought an empty map.
    // Shared ownership keeps it valid for the task, whenever that calls back.
    auto images = std::make_shared<std::optional<std::map<std::string, Asset<ResourceImage>>>>();
    // Two of the three requests are alike, so two pictures come back, keyed by the id followed by
    // the kind's name, such as OVRA_0001Joy.
    GameManager::StartTask(load({{"OVRA_0001", EMiniCharImageType::Joy},
                                 {"OVRA_0001", EMiniCharImageType::Down},
                                 {"OVRA_0001", EMiniCharImageType::Joy}},
                                [images](auto loaded) { *images = std::move(loaded); }));
    WaitUntil("the pictures", [images] { return images->has_value(); });
    ASSERT_EQ((*images)->size(), 2U);
    EXPECT_TRUE((*images)->at("OVRA_0001Joy"));
    EXPECT_TRUE((*images)->at("OVRA_0001Down"));

    auto offsets = std::make_shared<std::optional<miniCharaOffsetList>>();
    GameManager::StartTask(loadOffset([offsets](miniCharaOffsetList table) { *offsets = std::move(table); }));
    WaitUntil("the offsets", [offsets] { return offsets->has_value(); });
    EXPECT_EQ(charaOffSet(&**offsets, "OVRA_0001", true), Vector3(2, 4, 0));
}

TEST_F(MiniCharaLoading, AMissingBundleNeverCallsBack)
{
    auto isCalled = std::make_shared<bool>(false);
    const TaskHandle run =
        GameManager::StartTask(load({{"OVRA_0099", EMiniCharImageType::Joy}}, [isCalled](auto) { *isCalled = true; }));
    // The failed load stops at a dialog, and its task ends after the return to the title is
    // tapped. The flag is read only then, because before that end a callback could still come.
    Expect("Canvas_Cmn_Dialog_000_SelectVariable", "必要なデータが見つかりませんでした");
    Tap("Button_ReturnTitle");
    WaitUntil("the end of the load", [run] { return !run; });
    EXPECT_FALSE(*isCalled);
}

} // namespace
} // namespace VQX::miniCharaCreate
