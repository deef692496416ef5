/*
 * Sends the growth steps of units and support cards to a running server as a client would, and
 * checks both the reply and what the server then holds. The fixture logs one client in, sets its
 * game money to 100,000 and wraps the requests in helpers. Prices, counts and experience travel in
 * the requests, so the tests cover the server's own sums as well as its rules on cells, levels and
 * materials. Stored state is read through Player, past the API, and refused steps are held against
 * a snapshot taken just before them. The expected numbers rest on the sample units, cards and
 * items, and change with them.
 */
#include "tests/server/GameServer.h"
#include "tests/server/features/ServerCall.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

#include <fmt/format.h>

namespace VQX::Testing {
namespace {

// The server's own codes, by the short names that the table of refusals gives them.
using ErrorCode::ItemNotSub;
using ErrorCode::ShortageMoney;
using ErrorCode::SupportCharaNotFree;
using ErrorCode::ValidationCheckError;

// Sample units: 1006 is of rarity 1 with cells 1 and 2 of each group open; 1001 is awakened; 1003 is not; 1007 is
// of rarity 4 and has never broken its limit.
constexpr int Herbalist = 1006;
constexpr int Lamplighter = 1001;
constexpr int Swordswoman = 1003;
constexpr int Guardian = 1007;
// Support cards: 2004 (rarity 2, level 18), 2003 of the same house, 2006 of another.
constexpr int Target = 2004;
constexpr int SameHouse = 2003;
constexpr int OtherHouse = 2006;

// The material of cells LAN_02_03 and LAN_02_06: the two together take four, and a cell paid for
// with premium currency takes none.
constexpr const char* HpBead = "OITEM_SB_0020";

// One entry of open_landmas_list: a cell and the parameter it is to take. The pair is not checked
// here, so a test can also ask for a parameter that the cell does not offer.
JsonValue Cell(const std::string& cell, const std::string& parameter)
{
    return JsonValue::Object{{"card_board_landmas_master_id", cell}, {"card_board_parameter_master_id", parameter}};
}

// Its steps are public, so that a table of cases can take them.
class GrowthTest : public ServerTest {
public:
    // GoogleTest builds the fixture anew for each test. The login comes first, because SetMoney
    // finds the player by the client's player id.
    GrowthTest()
    {
        client.LogIn();
        SetMoney(100'000);
    }

    // Made by value at each call from the server's database and the logged-in player's id, so a
    // check reads the stored game and not a reply.
    Player Caller() { return Player(server.Store().GetDatabase(), client.PlayerId()); }

    // SetPart replaces the whole part, so the part is read, changed in one member and written
    // back; writing game_money alone would drop the player's name and the rest.
    void SetMoney(int money)
    {
        JsonValue mixed = Caller().Part("user_mixed_data").value_or(JsonValue::Object{});
        mixed.Set("game_money", money);
        Caller().SetPart("user_mixed_data", mixed);
    }

    // Null when the player has no such unit, as Support below is for a card; the reinforcement
    // test relies on that to see its materials gone.
    JsonValue Unit(int id) { return Caller().Possession("card_list", std::to_string(id)).value_or(JsonValue()); }
    JsonValue Support(int id)
    {
        return Caller().Possession("support_chara_list", std::to_string(id)).value_or(JsonValue());
    }

    // What a refused step must leave as it was.
    JsonValue Snapshot()
    {
        // Covers units, support cards, items and both currencies, so a step that spends something
        // before it is refused shows up. Other parts of the player, such as the stamina, are not
        // compared.
        return JsonValue::Object{{"cards", JsonValue::Array(Caller().Possessions("card_list"))},
                                 {"supports", JsonValue::Array(Caller().Possessions("support_chara_list"))},
                                 {"items", JsonValue::Array(Caller().Possessions("item_list"))},
                                 {"money", Caller().GameMoney()},
                                 {"premium", Caller().VirtualMoney()}};
    }

    // The money is the price that the client claims, sent as given, so a test can send a wrong
    // one. The unit's id goes into both the path and the body.
    ServerReply Open(int unit, JsonValue::Array cells, int money)
    {
        return client.Call("POST", fmt::format("api/v1/card_board/open/{}", unit),
                           JsonValue::Object{{"userCardId", unit},
                                             {"pay_money", money},
                                             {"open_landmas_list", JsonValue(std::move(cells))}});
    }

    // The step is the path's segment: awakening, baseup, limitbreak or ohgiup. The body is taken
    // by value, as userCardId is added to it, and defaults to an empty object for steps that need
    // nothing more.
    ServerReply Step(std::string_view step, int unit, JsonValue body = JsonValue::Object{})
    {
        body.Set("userCardId", unit);
        return client.Call("PUT", fmt::format("api/v1/card_board/{}/{}", step, unit), body);
    }

    // Into the first expedition team, at home.
    void PutInExpeditionTeam(int support)
    {
        // The team's id is the server's to give, so it is fetched first. The card takes the first
        // place and zeros fill the other three.
        const JsonValue team = client.Call("GET", "api/v1/my/expedition").json["user_expedition_data"][0];
        client.Call("PUT", "api/v1/my/expedition",
                    JsonValue::Object{{"user_expedition_id", team["user_expedition_id"]},
                                      {"user_support_chara_ids", JsonValue::Array{support, 0, 0, 0}}});
    }

    // Both the price and the experience are the client's own sums. For one material and a target
    // of level 18 the price is 40 x 18 = 720.
    ServerReply Reinforce(int target, JsonValue::Array materials, int money, int exp)
    {
        return client.Call("PUT", fmt::format("api/v1/support_chara_reinforce/{}", target),
                           JsonValue::Object{{"baseUserSupportCharaId", target},
                                             {"material_user_support_chara_ids", JsonValue(std::move(materials))},
                                             {"pay_game_money", money},
                                             {"add_exp", exp}});
    }

    // Built from the base class's server, which is therefore there before the client, and ready
    // before the constructor's body logs in.
    ServerClient client{server.ClientSettings(), "device-growth"};
};

// LAN_02_06 is reached only through LAN_02_03: alone it is refused in the next test, but here the
// cell before it comes in the same request. The price is 2 x 400 = 800.
TEST_F(GrowthTest, ARouteOfCellsIsPaidInOneStepAndKept)
{
    const int beads = Caller().ItemCount(HpBead);
    const ServerReply reply =
        Open(Herbalist, {Cell("LAN_02_03", "CELL_1_02_2"), Cell("LAN_02_06", "CELL_1_02_2")}, 800);

    ASSERT_EQ(reply.json["return_status"].AsInt(), 0) << reply.json.ToString();
    EXPECT_EQ(reply.json["open_landmas"]["board_level"].AsInt(), 13);
    EXPECT_EQ(Caller().GameMoney(), 100'000 - 800);
    EXPECT_EQ(Caller().ItemCount(HpBead), beads - 4);
    // Fetched again through the API, so the new cells must also reach the client's card list and
    // not just the reply to the opening.
    const JsonValue kept = client.Call("GET", "api/v1/my/card").json["card_list"];
    const JsonValue* unit = nullptr;
    // Keeps a pointer into kept, which must outlive it; it stays null if the unit is not listed,
    // and the assertion below then ends the test before it is dereferenced.
    for (const JsonValue& card : kept.Items())
        unit = card["user_card_id"].AsInt() == Herbalist ? &card : unit;
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ((*unit)["board_level"].AsInt(), 13);
    // The cells are listed in the order of opening, so the route's second one stands last.
    EXPECT_EQ((*unit)["board_list"].Items().back()["card_board_landmas_master_id"].AsText(), "LAN_02_06");
}

TEST_F(GrowthTest, ABadStepIsRefusedAndChangesNothing)
{
    // The code is the return_status expected. The functions take the fixture as an argument, so
    // the lambdas capture nothing; prepare does nothing unless a case gives its own.
    struct Case {
        const char* what;
        std::function<ServerReply(GrowthTest&)> step;
        int code;
        std::function<void(GrowthTest&)> prepare = [](GrowthTest&) {};
    };
    // The cases share one player, and only the money is put back between them. The items taken for
    // the awakening and the team set for the last case stay so, which makes the order matter: a
    // new case that uses card 2003 as a material belongs before the last.
    const Case cases[] = {
        {"a price that is not the cells' sum",
         [](GrowthTest& t) { return t.Open(Herbalist, {Cell("LAN_02_03", "CELL_1_02_2")}, 100); },
         ValidationCheckError},
        {"a cell that no open cell reaches",
         [](GrowthTest& t) { return t.Open(Herbalist, {Cell("LAN_02_06", "CELL_1_02_2")}, 400); },
         ValidationCheckError},
        {"a cell already open",
         [](GrowthTest& t) { return t.Open(Herbalist, {Cell("LAN_02_02", "CELL_1_02_1")}, 200); },
         ValidationCheckError},
        {"a parameter the cell does not offer",
         [](GrowthTest& t) { return t.Open(Herbalist, {Cell("LAN_02_03", "CELL_1_04_2")}, 400); },
         ValidationCheckError},
        {"a locked cell before the awakening",
         [](GrowthTest& t) {
             return t.Open(Swordswoman, {Cell("LAN_02_09", "CELL_2_02_3"), Cell("LAN_02_12", "CELL_2_02_4")}, 2800);
         },
         ValidationCheckError},
        {"too little money",
         [](GrowthTest& t) {
             // The same request succeeds in the test above, so the 799, one short of the price, is
             // the only reason left to refuse it.
             return t.Open(Herbalist, {Cell("LAN_02_03", "CELL_1_02_2"), Cell("LAN_02_06", "CELL_1_02_2")}, 800);
         },
         ShortageMoney, [](GrowthTest& t) { t.SetMoney(799); }},
        {"an awakening short of a material", [](GrowthTest& t) { return t.Step("awakening", Swordswoman); }, ItemNotSub,
         [](GrowthTest& t) { t.Caller().AddItems("OITEM_SB_2000", -5); }},
        {"a base-up with the wrong count",
         [](GrowthTest& t) {
             // The request names its own item and number, and the server must hold the number to
             // the step's real cost.
             return t.Step("baseup", Swordswoman, JsonValue::Object{{"item_master_id", "OITEM_SB_1010"}, {"num", 1}});
         },
         ValidationCheckError},
        {"a limit break below rarity 4", [](GrowthTest& t) { return t.Step("limitbreak", Swordswoman); },
         ValidationCheckError},
        {"an awakening twice", [](GrowthTest& t) { return t.Step("awakening", Lamplighter); }, ValidationCheckError},
        {"a reinforcement whose experience is not the materials'",
         [](GrowthTest& t) { return t.Reinforce(Target, {SameHouse, OtherHouse}, 1440, 300); }, ValidationCheckError},
        {"a reinforcement with itself as material", [](GrowthTest& t) { return t.Reinforce(Target, {Target}, 720, 0); },
         ValidationCheckError},
        {"a reinforcement with a locked material", [](GrowthTest& t) { return t.Reinforce(Target, {2002}, 720, 0); },
         ValidationCheckError},
        // The game offers no card of an expedition team as a material: the team's report would find it gone.
        {"a reinforcement with a material in an expedition team",
         [](GrowthTest& t) { return t.Reinforce(Target, {SameHouse}, 40 * 18, 247); }, SupportCharaNotFree,
         [](GrowthTest& t) { t.PutInExpeditionTeam(SameHouse); }},
    };
    for (const Case& test : cases) {
        // Set before prepare runs, because a preparation may lower the money itself, as the one
        // with 799 does.
        SetMoney(100'000);
        test.prepare(*this);
        // Taken after the preparation, whose own changes would otherwise count as the step's.
        const JsonValue before = Snapshot();
        const ServerReply reply = test.step(*this);
        EXPECT_EQ(reply.json["return_status"].AsInt(), test.code) << test.what;
        EXPECT_EQ(Snapshot(), before) << test.what;
    }
}

TEST_F(GrowthTest, AFreeCellTakesEitherOptionAndCanChangeItWithoutALevel)
{
    // 1001 is awakened and has cells 1 to 11 of each group open, so the free cell 14 is reachable from 10; the HP
    // group's free cell offers HP or PHY, and nothing else.
    EXPECT_EQ(Open(Lamplighter, {Cell("LAN_02_14", "CELL_1_04_4")}, 800).json["return_status"].AsInt(),
              ValidationCheckError);
    // The same cell at the same price as the refused request above; only the parameter differs.
    const ServerReply first = Open(Lamplighter, {Cell("LAN_02_14", "CELL_1_02_4")}, 800);
    ASSERT_EQ(first.json["return_status"].AsInt(), 0) << first.json.ToString();
    const int level = first.json["open_landmas"]["board_level"].AsInt();
    EXPECT_EQ(level, Unit(Lamplighter)["board_level"].AsInt());

    // An ordinary cell that is open cannot be opened again, but the free cell takes its other
    // option. The request pays 800 once more and the level stays as it was.
    const ServerReply change = Open(Lamplighter, {Cell("LAN_02_14", "CELL_1_08_4")}, 800);
    ASSERT_EQ(change.json["return_status"].AsInt(), 0) << change.json.ToString();
    EXPECT_EQ(change.json["open_landmas"]["board_level"].AsInt(), level);
    EXPECT_EQ(change.json["open_landmas"]["board_list"].Items().back()["card_board_parameter_master_id"].AsText(),
              "CELL_1_08_4");
}

TEST_F(GrowthTest, PremiumCurrencyPaysForCellsInPlaceOfMoneyAndMaterials)
{
    // Makes sure of a balance above the 2 that the cell costs; the balance is then read
    // afterwards, whatever the player held before.
    Caller().AddFreeVirtualMoney(10);
    const int premium = Caller().VirtualMoney();
    const int beads = Caller().ItemCount(HpBead);
    const ServerReply reply =
        client.Call("POST", "api/v1/card_board/open/vm/1006",
                    JsonValue::Object{{"userCardId", Herbalist},
                                      {"pay_virtual_money", 2},
                                      {"open_landmas_list", JsonValue::Array{Cell("LAN_02_03", "CELL_1_02_2")}}});
    ASSERT_EQ(reply.json["return_status"].AsInt(), 0) << reply.json.ToString();
    EXPECT_EQ(Caller().VirtualMoney(), premium - 2);
    EXPECT_EQ(Caller().GameMoney(), 100'000);
    EXPECT_EQ(Caller().ItemCount(HpBead), beads);
    // One cell is one level: 12 here, and 13 where the route of two cells was opened.
    EXPECT_EQ(Unit(Herbalist)["board_level"].AsInt(), 12);
}

TEST_F(GrowthTest, AwakeningBaseUpLimitBreakAndSpecialMoveSpendTheirMaterials)
{
    // Reads the stored count at each call, so the same lambda serves before and after a step.
    const auto count = [this](const char* item) { return Caller().ItemCount(item); };
    // Counted once, before the first step, so the later checks of the same item add up: 20 beads
    // for the awakening and 10 for the base-up make the 30 below.
    const int bead = count("OITEM_SB_0010"), book = count("OITEM_SB_1010"), seal = count("OITEM_SB_2000");
    ASSERT_EQ(Step("awakening", Swordswoman).json["awakening"]["is_awakening"].AsInt(), 1);
    EXPECT_EQ(count("OITEM_SB_2000"), seal - 2);
    EXPECT_EQ(count("OITEM_SB_1010"), book - 6);
    EXPECT_EQ(count("OITEM_SB_0010"), bead - 20);

    const ServerReply baseUp =
        Step("baseup", Swordswoman, JsonValue::Object{{"item_master_id", "OITEM_SB_0010"}, {"num", 10}});
    EXPECT_EQ(baseUp.json["baseup"]["base_up_count"].AsInt(), 1) << baseUp.json.ToString();
    EXPECT_EQ(count("OITEM_SB_0010"), bead - 30);

    const int breakers = count("OITEM_LB_0000");
    // The request's num is 0, yet one OITEM_LB_0000 is used up: here the server sets the cost
    // itself.
    const ServerReply limitBreak = Step("limitbreak", Guardian, JsonValue::Object{{"item_master_id", ""}, {"num", 0}});
    EXPECT_EQ(limitBreak.json["limitbreak"]["limit_break_count"].AsInt(), 1) << limitBreak.json.ToString();
    EXPECT_EQ(count("OITEM_LB_0000"), breakers - 1);

    const int scrolls = count("OITEM_SB_3000"), charms = count("OITEM_SB_0040");
    const ServerReply ohgi = Step("ohgiup", Herbalist);
    EXPECT_EQ(ohgi.json["ohgiup"]["ohgi_level"].AsInt(), 2) << ohgi.json.ToString();
    EXPECT_EQ(count("OITEM_SB_3000"), scrolls - 1);
    EXPECT_EQ(count("OITEM_SB_0040"), charms - 4);
}

TEST_F(GrowthTest, TheSpecialMoveStopsAtItsHighestLevel)
{
    // 1001 has its special move at 5, the default highest level, and one limit break, which raises that by one.
    EXPECT_EQ(Step("ohgiup", Lamplighter).json["ohgiup"]["ohgi_level"].AsInt(), 6);
    EXPECT_EQ(Step("ohgiup", Lamplighter).json["return_status"].AsInt(), ValidationCheckError);
    // Read from the store, so a refusal that had raised the level all the same would show.
    EXPECT_EQ(Unit(Lamplighter)["ohgi_level"].AsInt(), 6);
}

TEST_F(GrowthTest, SupportMaterialsGiveTheirExperienceForTheirPriceAndAreUsedUp)
{
    // (0.1 x 1148 + 50) x 1.5 = 247.2 from the same house, 0.1 x 15 + 50 = 51.5 to the even 52 from another.
    const ServerReply reply = Reinforce(Target, {SameHouse, OtherHouse}, 2 * 40 * 18, 299);

    ASSERT_EQ(reply.json["return_status"].AsInt(), 0) << reply.json.ToString();
    const JsonValue grown = reply.json["execute_support_chara_reinforce"]["new_base_user_support_data"];
    // The target had 4552. The gain is 247 + 52 = 299, which makes 4851, and the level stays at
    // 18.
    EXPECT_EQ(grown["exp"].AsInt(), 4552 + 299);
    EXPECT_EQ(grown["level"].AsInt(), 18);
    EXPECT_EQ(grown["remainin_exp"].AsInt(), 9);
    EXPECT_EQ(Caller().GameMoney(), 100'000 - 1440);
    EXPECT_TRUE(Support(SameHouse).IsNull());
    EXPECT_TRUE(Support(OtherHouse).IsNull());
    // The sum from the reply, 4552 + 299, must also be what is stored.
    EXPECT_EQ(Support(Target)["exp"].AsInt(), 4851);
}

} // namespace
} // namespace VQX::Testing
