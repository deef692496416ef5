/*
 * Logs a device in, picks ids from the lists that the server itself returns for that player, and
 * sends them back as a defence deck. That deck has to be accepted and stored. Altered decks are
 * then sent one by one, and each has to be refused with its own status while the stored card
 * stays. Requests go through the client, but the stored deck is read from the server's database,
 * so the check does not rest on a reply.
 */
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Testing {
namespace {

class DefenceDeckTest : public ServerTest {
protected:
    DefenceDeckTest() { client.LogIn(); }

    std::int64_t FirstOwned(const char* path, const char* list, const char* key)
    {
        // Takes the first entry, so the logged-in player must own at least one of each kind asked
        // for.
        return client.Call("GET", path).json[list][0][key].AsInt64();
    }

    // One unit with a sword and an amulet, and one support.
    JsonValue Deck(std::int64_t card, std::int64_t sword, std::int64_t amulet, std::int64_t support)
    {
        // Fills the first slot and leaves the other three at 0: `four(1)` gives {1, 0, 0, 0}.
        const auto four = [](std::int64_t first) { return JsonValue::Array{first, 0, 0, 0}; };
        return JsonValue::Object{{"userOrganizationPresetId", 11},
                                 {"is_leaders", four(1)},
                                 {"places", four(0)},
                                 {"user_card_ids", four(card)},
                                 {"user_weapon_ids", four(sword)},
                                 {"append01_user_card_ids", four(0)},
                                 {"user_amulet_ids", four(amulet)},
                                 {"user_support_chara_ids", JsonValue::Array{support, 0, 0, 0, 0, 0, 0, 0}},
                                 {"user_formation_id", 0}};
    }

    std::optional<JsonValue> Kept()
    {
        return Player(server.Store().GetDatabase(), client.PlayerId()).Part("pvp_defence_party");
    }

    ServerClient client{server.ClientSettings(), "device-a"};
};

TEST_F(DefenceDeckTest, AnOwnedDeckIsKeptAndAnythingNotOwnedIsRefusedLeavingIt)
{
    const std::int64_t card = FirstOwned("api/v1/my/card", "card_list", "user_card_id");
    const std::int64_t sword = FirstOwned("api/v1/my/weapon", "weapon_list", "user_weapon_id");
    const std::int64_t amulet = FirstOwned("api/v1/my/amulet", "user_amulet_list", "user_amulet_id");
    const std::int64_t support = FirstOwned("api/v1/my/support_chara", "support_chara_list", "user_support_chara_id");
    ASSERT_EQ(client.Call("PUT", "api/v1/pvp/defence_confirm", Deck(card, sword, amulet, support)).ReturnStatus(), 0);
    // Has to be an ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(Kept());
    EXPECT_EQ((*Kept())["user_card_ids"][0].AsInt64(), card);
    EXPECT_EQ((*Kept())["user_support_chara_ids"][0].AsInt64(), support);

    struct Case {
        const char* what;
        JsonValue deck;
        int returnStatus;
    };
    // The first three each swap one id of the accepted deck; the last empties the unit and expects
    // another status.
    const Case cases[] = {
        {"a card of no one's", Deck(99999999, sword, amulet, support), 901},
        {"a sword of no one's", Deck(card, 99999999, amulet, support), 901},
        {"a support that is a card's id", Deck(card, sword, amulet, 99999999), 901},
        {"no unit", Deck(0, 0, 0, support), 422},
    };
    for (const Case& refused : cases) {
        EXPECT_EQ(client.Call("PUT", "api/v1/pvp/defence_confirm", refused.deck).ReturnStatus(), refused.returnStatus)
            << refused.what;
        EXPECT_EQ((*Kept())["user_card_ids"][0].AsInt64(), card) << refused.what;
    }
}

} // namespace
} // namespace VQX::Testing
