/*
 * Runs the calls of the quest, event, expedition, home, weapon, shop and league features against
 * the test's own server, and checks what is sent, what a reply fills and what a failure leaves as
 * it was. A test sets or spoils a reply, runs the call to its end through Finish, ExpectRequest or
 * Fail, and then reads LastCall, the stores it handed in, or the player's data. Stores are shared
 * pointers, so the test can still look at them when the call has ended. The callbacks share the
 * one result: Done empties it before giving out a setter, while result.Setter alone keeps what is
 * there, and that difference matters where several calls are watched together.
 */
#include "engine/device/Preferences.h"
#include "game/battle/calls/LeagueCalls.h"
#include "game/battle/calls/RankedLeagueCalls.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponRecipeSack.h"
#include "game/data/records/league/UserNewPvEBattleResultLogSack.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/data/records/league/UserPvEEventSack.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/data/records/quest/UserQuestClassificationSack.h"
#include "game/network/calls/EventCalls.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/network/calls/GrowthCalls.h"
#include "game/network/calls/HomeCalls.h"
#include "game/network/calls/QuestCalls.h"
#include "game/network/calls/ShopCalls.h"
#include "game/network/calls/WeaponCalls.h"
#include "tests/game/network/calls/CallsTest.h"

namespace VQX::GameManager {
namespace {

using GameDefine::sutaminaKind;
using Testing::Mishap;
using ExchangeGroup = UserItemExchangeGroupData::EExchangeGroupType;

// Works for a request type that can be made empty and has a pveEventMasterId; the other fields
// keep their defaults. The id turns up in the path, as in pve/ranking/PVE_0001.
template <class Request>
Request ForEvent()
{
    Request request;
    request.pveEventMasterId = "PVE_0001";
    return request;
}

// Gives the request a card id other than 0, so that a path such as card_board/open/1203 proves
// that the id came from the request. Requests left at their defaults end in /0 instead.
template <class Request>
Request ForCard()
{
    Request request;
    request.userCardId = 1203;
    return request;
}

class FeatureCallsTest : public Testing::CallsTest {
protected:
    // Checks the request alone and not how the call ended. The path is written as it should reach
    // the server, query included, and the reply has to be in place before Finish sets the call
    // going.
    void ExpectRequest(std::string_view method, const std::string& path, Task call)
    {
        // Replies are kept by path without the query: "exchange?item_exchange_group_type=2" sets
        // the one for "exchange". Without a question mark find gives npos, and substr then takes
        // the whole path.
        Server().SetReply("api/v1/" + path.substr(0, path.find('?')), "{}");
        Finish(std::move(call));
        EXPECT_EQ(LastCall().method, method) << path;
        EXPECT_EQ(LastCall().target, "/api/v1/" + path);
    }
};

// None of these calls gets a callback and the replies are empty objects, so a call that counted on
// either would fail here. Where two calls share a path, as with event/E1, the method is what tells
// them apart.
TEST_F(FeatureCallsTest, EachCallUsesItsMethodAndPathWithNoCallback)
{
    // The null is the store. This call sends its request without one, unlike the three calls with
    // a null store in the test of the stores below, which send nothing.
    ExpectRequest("GET", "quest/kind/KND_0001", GetQuestClassList("KND_0001", nullptr));
    ExpectRequest("PUT", "quest/classification/item/C1", Use_Key_Quest("C1"));
    // The id travels in the path and is not repeated in the body.
    EXPECT_EQ(LastCall().json.Members().size(), 1) << "only the time stamp";
    ExpectRequest("GET", "quest_key_shop", Quest_Key_Shop());
    // Buying uses the path that lists the shop, so the key wanted has to be in the body.
    ExpectRequest("PUT", "quest_key_shop", Quest_Key_Buy("KEY_1"));
    EXPECT_EQ(LastCall().json["quest_key_shop_master_id"].AsText(), "KEY_1");

    ExpectRequest("GET", "event", GetEventQuest());
    ExpectRequest("GET", "event/E1", GetEventQuestDetail("E1"));
    ExpectRequest("PUT", "event/E1", GetEventQuestReward("E1"));
    ExpectRequest("GET", "event/ranking/E1", GetEventQuestRanking("E1"));
    ExpectRequest("GET", "event/accum/reward/E1", GetEventQuestRewardInfo("E1"));
    ExpectRequest("GET", "event/ranking/reward/E1", GetEventQuestRankingReward("E1"));
    ExpectRequest("GET", "tower", GetTowerQuest());
    ExpectRequest("POST", "raid/relief", PostRaidEventRelief({}));
    ExpectRequest("PUT", "raid/reward", PutRaidEventReward({}));

    ExpectRequest("GET", "expedition", GetExpeditionMap());
    ExpectRequest("PUT", "my/expedition", PutExpeditionTeam({}));
    ExpectRequest("PUT", "expedition/report", PutExpeditionReport({}));
    ExpectRequest("PUT", "expedition/time-saving", PutExpeditionTimeSaving({}));
    ExpectRequest("PUT", "expedition/cancel", PutExpeditionCancel({}));
    ExpectRequest("POST", "expedition/add-frame", PostExpeditionAddFrame({}));

    ExpectRequest("GET", "home_adventure", GetHomeAdventureData());
    ExpectRequest("PUT", "home_adventure", PutHomeAdventure({}));
    ExpectRequest("PUT", "adventure_script/force/report", PutForcedAdventure({}));
    ExpectRequest("PUT", "my/review_induction", ReviewInduction(2));
    ExpectRequest("GET", "movie/list", GetMovieTitleList());
    ExpectRequest("GET", "movie/cookie", GetMovieCookie());
    ExpectRequest("GET", "tutorial_skip", GetTutorialSkip());

    // The two request types choose different overloads of ReinforceWeapon, and both must arrive at
    // the same endpoint. The 0 is the weapon id of a request left at its defaults.
    ExpectRequest("PUT", "weapon_reinforce/0", ReinforceWeapon(RequestReinforceWeaponData()));
    ExpectRequest("PUT", "weapon_reinforce/0", ReinforceWeapon(RequestLimitBreakWeaponData()));
    ExpectRequest("GET", "weapon_smelting_recipe", GetWeaponRefineSack(nullptr));
    ExpectRequest("PUT", "support_chara_reinforce/0", ReinforceSupportCard({}));
    ExpectRequest("POST", "card_board/open/1203",
                  UnitCardBoardOpenNormal(ForCard<RequestUserUnitCardBoardOpenNormal>()));
    ExpectRequest("POST", "card_board/open/vm/0", UnitCardBoardOpenZelvoMoney({}));
    ExpectRequest("PUT", "card_board/awakening/0", UnitCardBoardAwakening({}));
    ExpectRequest("PUT", "card_board/baseup/0", UnitCardBoardBaseUp({}));
    ExpectRequest("PUT", "card_board/limitbreak/0", UnitCardBoardLimitBreak({}));
    ExpectRequest("PUT", "card_board/ohgiup/0", UnitCardOhgiLevelUp({}));

    ExpectRequest("PUT", "itemshop/sell", PutItemShopSell({}));
    ExpectRequest("PUT", "exchange/buy", PutExecuteItemExchange({}));
    // The group goes into the query as the number of its enumerator, here 2 for ShopMenu. The
    // empty first argument is the callback, which this call takes before its other parameter.
    ExpectRequest("GET", "exchange?item_exchange_group_type=2", GetItemExchangeList({}, ExchangeGroup::ShopMenu));
    ExpectRequest("GET", "exchange/group/G1", GetItemExchangeListSingle({}, "G1"));

    // The league's calls are handed a real store, since some of that family send nothing without
    // one. Nothing reads these stores afterwards.
    ExpectRequest("GET", "my/pve", GetPvEOpenEventMyProfileList(std::make_shared<UserProfilePvESack>()));
    ExpectRequest("GET", "pve/open", GetPvEOpenEventList(std::make_shared<UserPvEEventSack>()));
    ExpectRequest("GET", "pve/ranking/PVE_0001",
                  GetPvERankingList(ForEvent<RequestUserPvERankingList>(), std::make_shared<UserPvERankingSack>()));
    ExpectRequest("POST", "pvp/top", GetNewPvEData(std::make_shared<UserNewPvEDataSack>()));
    EXPECT_EQ(LastCall().json.Members().size(), 1) << "only the time stamp";
    ExpectRequest("GET", "pvp/battle_history", GetNewPveBattleLog(std::make_shared<UserNewPvEBattleResultLogSack>()));
    const auto rankings = std::make_shared<UserNewPvERankingSack>();
    ExpectRequest("GET", "pvp/ranking?is_now=1", GetNewPvERankingList(RequestUserNewPvERankingList(1), rankings));
    ExpectRequest("PUT", "pvp/param_info", UpdateMyRankingDisplayParam({}));
    ExpectRequest("PUT", "pvp/battle_result", PutNewPvPBattleResult({}));
}

// The id is one segment of the path, so the characters that would end the segment or begin a query
// or fragment must be escaped: / becomes %2F, ? becomes %3F and # becomes %23. Letters, hyphen,
// dot, underscore and tilde stay as they are, and the two dots do no harm between escaped slashes.
TEST_F(FeatureCallsTest, AnIdCannotChangeWhatIsRequested)
{
    HttpDefine::RequestMovieStart request;
    request.movie_id = "a/../b?c#d-._~";
    ExpectRequest("PUT", "movie/start/a%2F..%2Fb%3Fc%23d-._~", PutMovieStart(request));
    // The escaping belongs to the path; the body carries the id as it was given.
    EXPECT_EQ(LastCall().json["movie_id"].AsText(), request.movie_id);
}

TEST_F(FeatureCallsTest, AStoreIsFilledBeforeTheCallbackAndWithoutOneNothingHappens)
{
    const auto opponents = std::make_shared<UserPartyPvESack>();
    // Copies of an Outcome share one value, so the copy that the callback captures can set what
    // the test reads here. Had the callback run before the store was filled, or not at all, the
    // count would be 0.
    const Outcome<int> countAtCallback;
    Finish(GetPvEMatchPartyList(ForEvent<ReqestUserPartyPvEList>(), opponents,
                                [=](const ContactResult&) { countAtCallback.Set(opponents->DataNum()); }));
    // The league offers five, drawn at the test's clock.
    EXPECT_EQ(countAtCallback.ValueOr(0), 5);
    // The time of the draw is kept in the preferences as well as the opponents in the store, and
    // the reset below must treat the two differently.
    const std::string drawn = Preferences::GetString("pveReloadTime");
    EXPECT_EQ(drawn, "2026-01-15 12:00:00");

    // This reply names a time but no opponents. The store goes from five to none, while the saved
    // time stays that of the first draw and does not become 2021-06-02.
    Server().SetReply("api/v1/pve/reset/PVE_0001", R"({"last_reload_time": "2021-06-02 00:00:00"})");
    Finish(PostResetPvEMatchPartyList(ForEvent<ReqestUserPartyPvEResetList>(), opponents));
    EXPECT_EQ(opponents->DataNum(), 0);
    EXPECT_EQ(Preferences::GetString("pveReloadTime"), drawn);

    const std::size_t callCount = Server().Calls().size();
    // Done empties the result once, and the next two calls use the bare setter. If they emptied it
    // again, a callback wrongly run by an earlier call would go unseen.
    Finish(GetPvEMatchPartyList({}, nullptr, Done()));
    Finish(GetRaidEventData(nullptr, result.Setter()));
    Finish(GetNewPveEnemyTeamList("PVP_0001", nullptr, result.Setter()));
    EXPECT_FALSE(result);
    EXPECT_EQ(Server().Calls().size(), callCount);
}

// Each kind of spoilt reply is tried on three calls: two that fill a store handed to them and one
// that fills the player's own exchange data.
TEST_F(FeatureCallsTest, GarbageTruncatedAndEmptyRepliesEndWithAnErrorAndChangeNoStore)
{
    const auto quests = std::make_shared<UserQuestClassificationSack>();
    const auto league = std::make_shared<UserNewPvEDataSack>();
    const auto measure = [&] {
        return std::array{quests->DataNum(), league->EnemyTeamListNum(), Player().ExchangeSack().GroupNum()};
    };
    Finish(GetQuestClassList("KND_0001", quests));
    Finish(GetNewPvEData(league));
    Finish(GetItemExchangeList({}, ExchangeGroup::ExchangeMenu));
    const auto filled = measure();
    // The stores must hold something first, or finding them unchanged after a failure would prove
    // nothing.
    ASSERT_THAT(filled, testing::Each(testing::Gt(0)));

    using enum Mishap::Kind;
    for (const Mishap::Kind kind : {Garbage, WrongKey, HalfJson, Truncated, Empty}) {
        Fail("api/v1/quest/kind/KND_0001", kind, GetQuestClassList("KND_0001", quests, Done()));
        Fail("api/v1/pvp/top", kind, GetNewPvEData(league, Done()));
        Fail("api/v1/exchange", kind, GetItemExchangeList(Done(), ExchangeGroup::ExchangeMenu));
        EXPECT_EQ(measure(), filled);
    }
}

// Its root says success, but a number in the record does not fit the integer that it is for: the record cannot be read,
// which is as much a failure as a reply that is no JSON.
TEST_F(FeatureCallsTest, AReplyWhoseRecordCannotBeReadFailsAndChangesNoStore)
{
    Server().SetReply("api/v1/my/stamina/use",
                      R"({"stamina": 1e30, "max_stamina": 77, "modified": "2021-06-01 12:00:00"})");
    const int before = Player().PvEStaminaNowValue();
    // Fail cannot be used here, because it spoils the reply on its way, whereas this one arrives
    // whole. Finish would wait for a call that is held up by its retry dialog, so the call is
    // started and the dialog answered by hand.
    const TaskHandle running = StartTask(UseStaminaRecoverItem("ITEM_1", sutaminaKind::pv, Done()));
    Tap("Button_Yes");
    WaitUntil("the call to end", [&running] { return !running; });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->errorCode, GameDefine::VQXErrorCode::Error_WebRequest_SystemError);
    EXPECT_EQ(Player().PvEStaminaNowValue(), before);
}

// The meters are not reset between the steps, so the expected values build up: none, then the
// league's, then the league's and the raid's. The quest meter never changes.
TEST_F(FeatureCallsTest, ARecoveryItemRefreshesOnlyTheMeterOfItsKind)
{
    Server().SetReply("api/v1/my/stamina/use",
                      R"({"stamina": 77, "max_stamina": 77, "modified": "2021-06-01 12:00:00"})");
    // The value 77 serves as a mark: a meter counts as refreshed when it shows the number from the
    // reply.
    const auto refreshed = [] {
        return std::array{Player().QuestStaminaNowValue() == 77, Player().PvEStaminaNowValue() == 77,
                          Player().RaidStaminaNowValue() == 77};
    };
    // With the kind non no meter shows that the reply was read, so the success has to be seen
    // through the callback.
    Finish(UseStaminaRecoverItem("ITEM_1", sutaminaKind::non, Done()));
    EXPECT_TRUE(result->IsSuccess());
    EXPECT_THAT(refreshed(), testing::ElementsAre(false, false, false));
    Finish(UseStaminaRecoverItem("ITEM_1", sutaminaKind::pv));
    EXPECT_THAT(refreshed(), testing::ElementsAre(false, true, false));
    Finish(UseStaminaRecoverItem("ITEM_1", sutaminaKind::raid));
    EXPECT_THAT(refreshed(), testing::ElementsAre(false, true, true));
}

TEST_F(FeatureCallsTest, AnExpeditionTakesItsCardsAway)
{
    // The reading of a reply that this client did not write: the server's own departure needs a team it keeps.
    Server().SetReply("api/v1/expedition/recv", ReplyText("expedition/recv"));
    // The request is empty, so the marks on cards 2001 and 2002 can only come from the reply. Card
    // 2003 shows that other cards are left alone.
    Finish(PutExpeditionStart({}));
    EXPECT_TRUE(Player().GetUserData_SupportCard_ByID(2001)->IsExpedition_Doing());
    EXPECT_TRUE(Player().GetUserData_SupportCard_ByID(2002)->IsExpedition_Doing());
    EXPECT_FALSE(Player().GetUserData_SupportCard_ByID(2003)->IsExpedition_Doing());
}

TEST_F(FeatureCallsTest, ASwordIsOrderedAtTheRecipesPriceWhenTheTaskStarts)
{
    const auto recipes = std::make_shared<UserWeaponRecipeSack>();
    Finish(GetWeaponRecipeSack(recipes));
    const auto recipe = recipes->DataList().at(0);

    // Making the task does not yet read the recipe. The price is changed between here and the
    // start, and 4321 must be what is sent; a price read at this point would be the old one.
    Task create = CreateWeapon(recipe);
    recipe->PayValue = 4321;
    ExpectRequest("POST", "weapon_recipe/" + recipe->WeaponRecipeMasterID(), std::move(create));
    EXPECT_EQ(LastCall().json["pay_value"].AsInt(), 4321);

    // Refining names the recipe in the path and again in the body, next to the id of the weapon
    // that is to be refined.
    const auto offer = std::make_shared<UserWeaponRefineData>();
    offer->recipeData = recipe;
    offer->weaponData = Player().GetUserData_Weapon_ByID(3001);
    ExpectRequest("POST", "weapon_smelting_recipe/" + recipe->WeaponRecipeMasterID(), RefineWeapon(offer));
    EXPECT_EQ(LastCall().json["user_weapon_id"].AsInt(), 3001);
    EXPECT_EQ(LastCall().json["weaponReciptMasterId"].AsText(), recipe->WeaponRecipeMasterID());
}

} // namespace
} // namespace VQX::GameManager
