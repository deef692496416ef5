#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/nest/UserNestInvasionSack.h"
#include "game/menus/nest/MenuNestInvasionDetailWindow.h"
#include "game/menus/nest/MenuNestInvasionListCtrl.h"
#include "game/menus/party/PartySettings.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "tests/driver/Menus.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/MenuTest.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using GameDefine::ENestInvasionStatus;
using Step = MenuNestInvasionListCtrl::EStep;

constexpr const char* Content = "Asset_QuestList/Scroll View/Viewport/Content/";
constexpr const char* Widget = "/gfx/Image_Quest_Widget/";
constexpr const char* Lantern = "OITEM_EV_0000"; // the sample player holds 250

std::shared_ptr<UserNestInvasionData> Nest(ENestInvasionStatus status, const std::string& name, int needed = 0)
{
    auto record = std::make_shared<UserNestInvasionData>();
    record->nestInvasionQuestMasterID = "NEST_" + name;
    record->NestInvasionQuestName = name;
    record->Status = status;
    record->TabType = UserNestInvasionData::ETabType::Normal;
    if (needed > 0) {
        record->NeedItemMasterID = Lantern;
        record->NeedItemNum = needed;
    }
    return record;
}

std::shared_ptr<UserNestInvasionData> Ranked(std::shared_ptr<UserNestInvasionData> record)
{
    record->Mode = GameDefine::ENestInvasionMode::Multi_Ranking;
    record->NestInvasionQuestComment = "百の足音が近づいてくる。";
    return record;
}

// The list as the service once filled it: two nests to search (one the player lacks the lanterns for), a boss, and a
// result ready beside one that waits for its ranking.
class ProbeNestList : public MenuNestInvasionListCtrl {
public:
    static inline int stamina = 0;

    using MenuNestInvasionListCtrl::Store;

    Task StartUp(SceneArgs arguments) override
    {
        auto& store = Store().dataList;
        store.clear();
        for (auto record :
             {Nest(ENestInvasionStatus::SearchNest, "霧の巣", 10),
              Nest(ENestInvasionStatus::SearchNest, "古井戸の巣", 251),
              Ranked(Nest(ENestInvasionStatus::Boss, "大百足")), Nest(ENestInvasionStatus::ReceiveReward, "大蝦蟇"),
              Nest(ENestInvasionStatus::WaitRankingAggregation, "影法師")}) {
            record->LocalIndex = static_cast<int>(store.size());
            record->ConsumptionStamina = stamina;
            store.push_back(record);
        }
        co_await MenuNestInvasionListCtrl::StartUp(std::move(arguments));
    }
};
VQX_COMPONENT(ProbeNestList, "VQX.Menu.ProbeNestList");

class NestInvasionListTest : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    Ref<MenuNestInvasionListCtrl> OpenList(const char* screenClass)
    {
        Journey::ListMenu(*this, {.menuType = EMenuType::NestInvationList,
                                  .sceneName = "NestInvasionList",
                                  .bundleName = "menu/nestinv/scene-ui-nestinv-list",
                                  .codeTypeString = screenClass,
                                  .rootObjectName = "Canvas_NestInvasionList",
                                  .isVisibleStatusBarInfo = true,
                                  .isVisibleStatusBarReturnButton = true});
        OpenMenu(EMenuType::NestInvationList, {NestInvasionListSettings{}});
        const auto list = Root().NowMenuScene().As<MenuNestInvasionListCtrl>();
        WaitUntil("the list", [list] { return list->Step() == Step::SelectList_Main; });
        return list;
    }

    static std::string Row(const char* kind, int index) { return fmt::format("{}{}_{:02}", Content, kind, index); }
};

TEST(NestInvasionBadges, AboveNinetyNineTheBadgeReadsNinetyNinePlus)
{
    EXPECT_EQ(MenuNestInvasionListCtrl::BadgeText(100), "99+");
    EXPECT_EQ(MenuNestInvasionListCtrl::BadgeText(99), "99");
    EXPECT_EQ(MenuNestInvasionListCtrl::BadgeText(0), "");
}

// Nothing fills the store in this edition: the nests to search are none, both tabs locked; the other lists say so too
// and hide the tabs.
TEST_F(NestInvasionListTest, AnEmptyStoreShowsEveryListEmptyAndTheTabsLocked)
{
    OpenList("MenuNestInvasionListCtrl");
    Expect("Asset_LabelTitle/Text_label", "探索できる巣はありません。");
    Expect("Asset_QuestList/Text00", "探索できる巣はありません。");
    Wait("Button_Normal/gfx/LockIcon_00");
    Wait("Button_Special/gfx/LockIcon_00");
    Gone("Button_Mission/gfx/Asset_Updata/Image_Base");
    Tap("Button_Boss");
    Expect("Asset_LabelTitle/Text_label", "見つけた主");
    Expect("Asset_QuestList/Text00", "決戦できる主はいません。");
    Gone("Button_Normal");
}

// Each row shows its record: a nest the player lacks the lanterns for is dark and cannot be started; a result still
// waiting for its ranking is dark and answers neither tap.
TEST_F(NestInvasionListTest, EachRowKindShowsItsRecord)
{
    const auto list = OpenList("ProbeNestList");
    Expect(Row("Btn_Quest_Widget", 0) + Widget + "Text_QuestTitle", "霧の巣");
    Expect(Row("Btn_Quest_Widget", 1) + Widget + "Asset_Item/ValueObj_WithImage/leftValue", "251");
    Expect(Row("Btn_Quest_Widget", 1) + Widget + "Asset_Item/ValueObj_WithImage/rightValue", "250");
    Wait(Row("Btn_Quest_Widget", 1) + Widget + "Dark");
    Gone(Row("Btn_Quest_Widget", 0) + Widget + "Dark");
    Expect("Asset_LabelTitle/Text_label", "探索できる巣");
    Expect("Button_Mission/gfx/Asset_Updata/Image_Base/Text", "1"); // only the nest the player can pay for
    Gone("Button_Normal/gfx/LockIcon_00");
    Wait("Button_Special/gfx/LockIcon_00");

    Tap("Button_Boss");
    Expect(Row("Btn_Boss_Widget", 0) + Widget + "Text_Discoverer", "-");
    Expect(Row("Btn_Boss_Widget", 0) + Widget + "Asset_Member/Text_Label/Text_Num", "0");

    Tap("Button_Result");
    Expect(Row("Btn_Boss_Complet", 0) + Widget + "Text_QuestTitle", "大蝦蟇");
    Wait(Row("Btn_Boss_Complet", 1) + Widget + "Dark");
    EXPECT_FALSE(Journey::WhyNotTouchable(*Wait(Row("Btn_Boss_Complet", 1) + Widget + "Button_Detail")).empty());
    EXPECT_EQ(list->Step(), Step::SelectList_Main);
}

// A ranked boss has both pages: the status with no reward to show, and the ranking without the player in it.
TEST_F(NestInvasionListTest, TheDetailWindowShowsTheStatusAndTheRanking)
{
    const auto list = OpenList("ProbeNestList");
    Tap("Button_Boss");
    Tap(Row("Btn_Boss_Widget", 0) + Widget + "Button_Detail");
    Expect("Asset_QuestBase/Text_QuestTitle", "大百足");
    Expect("Memo/Text_Memo", "百の足音が近づいてくる。");
    Expect("MissionReward/Scroll View/Text_Blank", "獲得できる報酬はありません。");
    Tap("BUTTON_TAB_Comment");
    Expect("Asset_UserData/Text_Num", "-");
    Gone("Asset_Data");
    Tap("Asset_QuestBase/Button_Close");
    WaitUntil("the list again", [list] { return list->Step() == Step::SelectList_Main; });

    UserRewardData single;
    single.RewardType = GameDefine::ERewardType::Ranking;
    single.StartRanking = 3;
    single.EndRanking = 3;
    EXPECT_EQ(MenuNestInvasionDetailWindow::RewardTitle(single), "3位") << "not the discoverer's title";
    single.StartRanking = 1;
    single.EndRanking = 10;
    EXPECT_EQ(MenuNestInvasionDetailWindow::RewardTitle(single), "1〜10位");
}

// With the stamina the nest takes, its row leads to the party screen; with one point less, to the shortage flow. A
// meter that no reply has filled (as after a login) is no shortage: the server checks at the start.
TEST_F(NestInvasionListTest, AStartTapGoesToThePartyOrToTheShortageFlow)
{
    UserStaminaData& meter = GameManager::GetUserData().QuestStaminaData();
    meter.RefreshFromServer(4, 50, {}, {}, true);
    ProbeNestList::stamina = meter.NowValue() + 1;
    const auto list = OpenList("ProbeNestList").As<ProbeNestList>();
    list->_pushItem_QuestAndBoss("0");
    EXPECT_EQ(list->Step(), Step::RecoverStamina_Ready);
    Wait("Canvas_Cmn_Dialog_000_Compare");
    Tap("Button_No");
    WaitUntil("the list again", [list] { return list->Step() == Step::SelectList_Main; });

    list->Store().dataList.front()->ConsumptionStamina = meter.NowValue();
    list->_pushItem_QuestAndBoss("0");
    EXPECT_EQ(list->Step(), Step::StartInvasion_Ready);
}

TEST_F(NestInvasionListTest, AStartTapAgainstAMeterNoReplyHasFilledGoesToTheParty)
{
    GameManager::GetUserData().QuestStaminaData().Init();
    ProbeNestList::stamina = 10;
    const auto list = OpenList("ProbeNestList").As<ProbeNestList>();
    list->_pushItem_QuestAndBoss("0");
    EXPECT_EQ(list->Step(), Step::StartInvasion_Ready);
}

} // namespace
} // namespace VQX::Menu
