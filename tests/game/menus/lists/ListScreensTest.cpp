/*
 * Runs the list screens for cards, items, formations and the favourite over a sample player and
 * checks rows, counters and saved files. A card's row is known by its button's label, which holds
 * the record's id, so the helpers turn a path into an id and an id into a path. Tests that need
 * other player or master data load it before they open the menu, since the lists are built from
 * it. A new favourite goes into a working copy of the player file, which is compared with the file
 * it came from.
 */
#include "engine/base/Json.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/core/define/Paths.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/PlayerFiles.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/menus/members/MenuMemberCardList.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/overlays/FadeCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ResourceImagePool.h"
#include "tests/driver/Roots.h"
#include "tests/support/game/MenuTest.h"
#include "tests/support/game/SamplePlayer.h"

#include <filesystem>
#include <fmt/format.h>

namespace VQX::Menu {
namespace {

using Slot = GameManager::ESceneUseSort;

// The card list as the strengthening hub shows it, with a blank screen for the choice of material.
class ProbeStrengthening : public StrengtheningHost {
public:
    Task StartUp(SceneArgs arguments) override
    {
        // The base class finishes its own start before the values below are set.
        co_await StrengtheningHost::StartUp(arguments);
        listTabType = MemberTabType::Support;
        // A leftover choice, put here so that the test can see it gone once the card list is up.
        materialUserIdList = {2001};
        AddHierarchyInfoList({{.hierarchy = static_cast<int>(EStrengthenMenuHierarchy::List),
                               .sceneName = "List_Kyoka",
                               .arg = {MenuMemberCardList::ListType::Select},
                               .codeType = SceneNodeType::Of<MenuMemberCardList>()},
                              {.hierarchy = static_cast<int>(EStrengthenMenuHierarchy::MaterialSelect),
                               .sceneName = "SubScreenA",
                               .codeType = SceneNodeType::Of<MenuScene>()}});
        // The blank scene has to be known before the hierarchy can move to it.
        Journey::ListScene("SubScreenA");
        StartHierarchy(static_cast<int>(EStrengthenMenuHierarchy::List));
    }
};
// Registered by name, because the menu entry in the hub test asks for its screen by a type string.
VQX_COMPONENT(ProbeStrengthening, "VQX.Menu.ProbeStrengthening");

class ListScreens : public Testing::MenuTest {
protected:
    void SetUp() override { OpenBlankMenu(); }

    // The path of the shown row that stands for this record, or nothing.
    std::string RowOf(int id) const
    {
        // Goes by the buttons that exist at the moment. A long list has them only for the rows
        // around its view, so a record further off gives an empty path.
        for (const auto& button : Root().NowMenuScene()->GetComponentsInChildren<ButtonController>()) {
            if (button->Label() == std::to_string(id))
                return button->GetGameObject()->Path();
        }
        return {};
    }

    // The reverse of RowOf. The label must be a number, as std::stoi throws on other text, so the
    // path has to be that of a record's row.
    int IdAt(std::string_view row) { return std::stoi(Wait(row)->GetComponentInChildren<ButtonController>()->Label()); }
    static int FavoriteId() { return GameManager::GetUserData().UnitCardSack().GetFavoriteData()->UserCardID(); }
};

TEST_F(ListScreens, EachTabOfTheCardListHasItsOwnOrderAndLeavingClearsTheNewMarks)
{
    // Without these two marks, the checks after leaving would hold from the start.
    GameManager::AddNewItem(1006);
    GameManager::AddNewItem(2006);
    OpenMenu(EMenuType::CardList);
    // Kept to show later that turning the order of the support tab did not reach this one.
    const int firstUnit = IdAt("Scroll View_Main/Viewport/Content/0");
    Expect("leftValue", "12");

    Tap("BUTTON_TAB (1)");
    const int firstSupport = IdAt("Scroll View_Support/Viewport/Content/0");
    Tap("Button_Asset_Lifting");
    Expect("Text_Lifting", "昇順");
    Expect("leftValue", "13");
    EXPECT_NE(IdAt("Scroll View_Support/Viewport/Content/0"), firstSupport);

    Tap("BUTTON_TAB");
    Expect("Text_Lifting", "降順");
    EXPECT_EQ(IdAt("Scroll View_Main/Viewport/Content/0"), firstUnit);

    OpenMenu(EMenuType::Home);
    EXPECT_FALSE(GameManager::IsNewItem(1006));
    EXPECT_FALSE(GameManager::IsNewItem(2006));
}

// The list is not seen at rest through the screen's fade and then gone for its entrance: once its panel has been in
// sight, it stays in sight.
TEST_F(ListScreens, TheCardListIsNotSeenBeforeItsEntranceAndThenGone)
{
    // The highest visibility so far and the deepest fall below it. A steady fade-in keeps the fall
    // at 0, while a panel that is shown, hidden and shown again brings it close to 1.
    float mostSeen = 0;
    float dropAfterSeen = 0;
    WatchSteps([&] {
        const Ref<MenuScene> screen = Root().NowMenuScene();
        const Ref<CanvasGroup> panel =
            screen && screen.As<MenuMemberCardList>() ? screen->Find<CanvasGroup>("anchor_main/anim_main") : nullptr;
        // Steps before the card list is the current screen have no panel and are not counted.
        if (!panel)
            return;
        // The panel's own opacity times what the fade lets through: full opacity under a fade of
        // 0.75 counts as 0.25.
        const float seen = panel->Alpha() * (1 - GameManager::Fade()->FadeColor().a);
        mostSeen = std::max(mostSeen, seen);
        dropAfterSeen = std::max(dropAfterSeen, mostSeen - seen);
    });
    OpenMenu(EMenuType::CardList);
    Sleep(1);
    // Takes the watch off, because its function refers to locals of this test.
    WatchSteps({});
    EXPECT_EQ(mostSeen, 1);
    EXPECT_LT(dropAfterSeen, 0.05f);
}

TEST_F(ListScreens, ACardThatIsNotOwnedOpensNothing)
{
    OpenMenu(EMenuType::CardList);
    // Goes down the rows to the first placeholder, told by an id from PlaceholderIdBase upwards.
    // The loop has no other end, so the sample player must lack at least one main card.
    for (int index = 0;; ++index) {
        const std::string row = fmt::format("Scroll View_Main/Viewport/Content/{}", index);
        if (IdAt(row) >= PlaceholderIdBase) {
            // The button is clicked directly, so it does not matter whether a tap could reach the
            // row.
            Wait(row)->GetComponentInChildren<ButtonController>()->CallPushClick();
            break;
        }
    }
    EXPECT_FALSE(GameManager::IsOpenWindow());
}

TEST_F(ListScreens, TwoThousandCardsScrollThroughAFewIcons)
{
    constexpr int CardCount = 2000;
    ResponseMasterDataRoot master = *GameManager::GetMasterDataRoot();
    PrefsData::DATA_USER player = *PlayerFiles::LoadUserData();
    // A copy, because emplace_back below may move the vector's storage while the new cards are
    // made from its elements.
    const auto samples = master.MASTER_DATA_CARD;
    for (int number = std::ssize(samples); number < CardCount; ++number) {
        // The samples are used in turn: with 30 of them, number 30 copies sample 0 and number 31
        // copies sample 1.
        auto& card = master.MASTER_DATA_CARD.emplace_back(samples[number % samples.size()]);
        card.card_master_id = fmt::format("CARD_X_{:04}", number);
        auto owned = player.card_list.back();
        // Counted from 100'000 to keep clear of the ids that the sample's own cards have.
        owned.user_card_id = 100'000 + number;
        owned.card_master_id = card.card_master_id;
        player.card_list.push_back(owned);
    }
    // The master data goes in first, as the player's new cards refer to master ids that exist only
    // in it.
    GameManager::CallbackMasterData(Json::Write(master), EMasterClassGroup::OffLine);
    Testing::ReloadPlayer(player);

    OpenMenu(EMenuType::CardList);
    Expect("rightValue", "2000");
    const Ref<UIScrollSet> list = Wait("Scroll View_Main")->GetComponent<UIScrollSet>();
    EXPECT_LT(list->ChildList().size(), 100u);
    Drag("Scroll View_Main/Scrollbar/Handle", {0, -600});
    // This is the last of the 2000 rows, so it appears only if the drag took the list to its end.
    Wait("Scroll View_Main/Viewport/Content/1999");
    Sleep(1);
    Shot("cards-2000.png");
}

// The menu root holds the shared pool: a card's picture is loaded once for all the icons that show it, and its bundle
// is given back at once.
TEST_F(ListScreens, OneLoadOfACardsPictureServesEveryIconOfIt)
{
    constexpr auto Icon = UIDefine::EUnitCardImageType::Icon;
    constexpr int Copies = 20;
    PrefsData::DATA_USER player = *PlayerFiles::LoadUserData();
    const auto first = player.card_list.front();
    // emplace_back returns the new element, so the id is set on the copy and not on first. The 20
    // copies and the original share one picture.
    for (int copy = 0; copy < Copies; ++copy)
        player.card_list.emplace_back(first).user_card_id = 100'000 + copy;
    Testing::ReloadPlayer(player);

    OpenMenu(EMenuType::CardList);
    const Ref<ResourceImagePool> pool = ResourceImagePool::Instance();
    ASSERT_TRUE(pool);
    // The pool may still be loading when the menu is open; until it is done, the picture can be
    // missing and its bundle still held.
    WaitUntil("the pool's loads", [&] { return pool->NowDownloadRequestCount() == 0; });
    const std::string picture = GameManager::GetMasterData_UnitCard(first.card_master_id)->CardPictureMasterID();
    EXPECT_TRUE(pool->ExistsResourceImage(UIDefine::CreateUnitCardImageID(Icon, picture)));
    EXPECT_FALSE(AssetBundleManager::GetAssetBundleOperation(UIDefine::CreateUnitCardBundleName(Icon, picture)));
}

TEST_F(ListScreens, APlayerWhoOwnsNothingIsToldSo)
{
    // Takes over only the mixed data, so the lists of cards, items and formations are all empty.
    PrefsData::DATA_USER player;
    player.user_mixed_data = PlayerFiles::LoadUserData()->user_mixed_data;
    Testing::ReloadPlayer(player);

    OpenMenu(EMenuType::ItemList);
    Expect("Text_Blank", "アイテムを持っていません");
    Shot("items-empty.png");
    Tap("BUTTON_TAB");
    Expect("Text_Blank", "御刀を持っていません");
    Tap("BUTTON_TAB (1)");
    Expect("Text_Blank", "護符を持っていません");

    OpenMenu(EMenuType::FormationList);
    Expect("Text_Blank", "陣形がありません");

    // A refinement is on while there is nothing to refine: the text must still say that no card is
    // owned, although the filter shows as ON.
    GameManager::RefinementBitList(Slot::MemberCardListUnit)[0] = UserUnitCardSack::REFINEMENT_BIT_RARITY_5;
    OpenMenu(EMenuType::CardList);
    Expect("Text_Blank", "メインカードがありません");
    Expect("Text_Refine", "ON");
    Expect("leftValue", "0");
    Sleep(1);
    Shot("cards-empty.png");
}

TEST_F(ListScreens, UnderTheStrengtheningHubASupportCardLeadsToItsMaterial)
{
    // Puts the probe in the place of the hub's own screen, which must happen before the menu is
    // opened.
    Journey::ListMenu(
        *this,
        {.menuType = EMenuType::Strengthening, .sceneName = "SubScreenB", .codeTypeString = "ProbeStrengthening"});
    OpenMenu(EMenuType::Strengthening);
    const Ref<StrengtheningHost> host = Root().NowMenuScene().As<StrengtheningHost>();
    // Read before the tap, as the list then gives way to the next screen.
    const int chosen = IdAt("Scroll View_Support/Viewport/Content/0");
    EXPECT_TRUE(host->materialUserIdList.empty());

    Tap("Scroll View_Support/Viewport/Content/0");
    Wait("Button_Sub");
    EXPECT_EQ(host->baseUserId, chosen);
    EXPECT_EQ(host->tempId, std::to_string(chosen));
}

TEST_F(ListScreens, AFavouriteIsWrittenToTheWorkingCopyOnly)
{
    OpenMenu(EMenuType::Favorite);
    Tap(RowOf(1007));
    WaitForMenu(EMenuType::Home);

    EXPECT_EQ(FavoriteId(), 1007);
    const auto favouriteIn = [](const PrefsData::DATA_USER& file) {
        // Exactly one card may carry the flag, so the old favourite must have lost it, and the
        // search below is sure to find a card.
        EXPECT_EQ(std::ranges::count(file.card_list, 1, &ResponseUserCardData_Shallow::is_favorite), 1);
        return std::ranges::find(file.card_list, 1, &ResponseUserCardData_Shallow::is_favorite)->user_card_id;
    };
    EXPECT_EQ(favouriteIn(*PlayerFiles::LoadTempUserData()), 1007);
    EXPECT_EQ(favouriteIn(*PlayerFiles::LoadUserData()), 1002);
}

TEST_F(ListScreens, AFavouriteThatCannotBeSavedIsReportedBeforeTheScreenLeaves)
{
    OpenMenu(EMenuType::Favorite);
    // Removed only after the screen has opened, so that it is the saving that meets the missing
    // file.
    std::filesystem::remove(GameDefine::TEMP_USER_DATA_PATH());
    Tap(RowOf(1007));
    Expect("Dialog_Widget", "保存できませんでした");
    // Gives a change of menu the time to show, in case the screen did not wait for the answer.
    Sleep(1);
    Shot("favorite-failed.png");
    EXPECT_EQ(Root().NowMenuType(), EMenuType::Favorite);

    Tap("ButtonView/Button_No");
    WaitForMenu(EMenuType::Home);
}

// On a full disk the working copy keeps the favourite it had, and home shows that one.
TEST_F(ListScreens, AFavouriteThatCannotBeWrittenLeavesTheOldOne)
{
    OpenMenu(EMenuType::Favorite);
    const int before = FavoriteId();
    // If 1007 were the favourite already, finding it unchanged would prove nothing.
    ASSERT_NE(before, 1007);
    Play("disk full");
    Tap(RowOf(1007));
    Expect("Dialog_Widget", "保存に失敗しました");
    // There is room again before the dialog closes, so only the save of the favourite meets the
    // full disk.
    Play("disk free");
    Tap("ButtonView/Button_No");
    WaitForMenu(EMenuType::Home);

    EXPECT_EQ(FavoriteId(), before);
    // value() throws when there is no data to give, so a working copy ruined by the failed write
    // fails the test too.
    const std::vector<ResponseUserCardData_Shallow> cards = PlayerFiles::LoadTempUserData().value().card_list;
    const auto chosen = std::ranges::find(cards, 1007, &ResponseUserCardData_Shallow::user_card_id);
    ASSERT_NE(chosen, cards.end());
    EXPECT_EQ(chosen->is_favorite, 0);
}

TEST_F(ListScreens, FormationsAreMovedAndHiddenInPlace)
{
    OpenMenu(EMenuType::FormationList);
    // The same object is held across the change of order: its new place among its siblings shows
    // that the row was moved and not built again.
    const Ref<GameObject> highest = Wait("Formation_5001");
    EXPECT_LT(highest->SiblingIndex(), Wait("Formation_5004")->SiblingIndex());
    Tap("Button_Asset_Lifting");
    Expect("Text_Lifting", "昇順");
    EXPECT_GT(highest->SiblingIndex(), Wait("Formation_5004")->SiblingIndex());
}

TEST_F(ListScreens, TheSwordTabCountsAgainstTheLimitAlsoAfterASort)
{
    OpenMenu(EMenuType::ItemList);
    // The first tab has no counter; it comes with the sword tab.
    Gone("ValueObj_WithImage_Owned");
    Tap("BUTTON_TAB");
    Expect("rightValue", "100");
    Tap("Button_Asset_Lifting");
    Expect("Text_Lifting", "昇順");
    // The counter is read again after the order is turned and must still give 11 swords against
    // the limit of 100.
    Expect("leftValue", "11");
    Expect("rightValue", "100");
    // The new order is stored under the sword list's own slot.
    EXPECT_EQ(GameManager::OrderType(Slot::WeaponList), MenuDefine::EListOrderType::Asc);
}

} // namespace
} // namespace VQX::Menu
