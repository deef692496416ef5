/*
 * Checks that saving a title preset and selecting one are separate steps, and that the profile
 * follows whichever preset is selected. Replies are compared with the profile part read straight
 * from the server's database. Bad presets must be refused with their own codes and leave the list
 * of presets unchanged.
 */
#include "tests/server/GameServer.h"
#include "tests/server/state/GameStore.h"
#include "tests/server/state/Player.h"
#include "tests/support/game/ServerClient.h"
#include "tests/support/game/ServerTest.h"

namespace VQX::Testing {
namespace {

// The new player's presets: 9101 the combination, selected, and 9102 the stand-alone title. Owned titles 9001 to 9003
// are front titles, 9004 to 9006 back titles, 9007 and 9008 stand alone.
constexpr int Combination = 9101;
constexpr int StandaloneSet = 9102;

// A `second` of 0 leaves that slot empty, as a stand-alone title needs.
JsonValue Preset(int presetId, int first, int second)
{
    return JsonValue::Object{{"user_title_preset_id", presetId}, {"user_title_ids", JsonValue::Array{first, second}}};
}

class TitlesTest : public ServerTest {
protected:
    TitlesTest() { client.LogIn(); }

    JsonValue Profile() { return *Player(server.Store().GetDatabase(), client.PlayerId()).Part("user_mixed_data"); }

    ServerClient client{server.ClientSettings(), "device-a"};
};

TEST_F(TitlesTest, ASelectedPresetIsWhatTheProfileShows)
{
    ASSERT_EQ(client.Call("PUT", "api/v1/my/title/preset", Preset(StandaloneSet, 9008, 0)).ReturnStatus(), 0);
    // 9102 is saved, but 9101 is still selected, so the profile keeps its front title.
    EXPECT_EQ(Profile()["title_equiped_list"][0]["title_master_id"].AsText(), "FT_0001") << "not selected yet";

    const ServerReply selected =
        client.Call("PUT", "api/v1/my/title/preset/select", JsonValue::Object{{"user_title_preset_id", StandaloneSet}});

    EXPECT_EQ(selected.json["user_title_preset_list"][0]["is_selected"].AsInt(), 0);
    EXPECT_EQ(selected.json["user_title_preset_list"][1]["is_selected"].AsInt(), 1);
    // The empty second slot is skipped, not shown as a blank title.
    EXPECT_EQ(Profile()["title_equiped_list"].Items().size(), 1U);
    EXPECT_EQ(Profile()["title_equiped_list"][0]["title_master_id"].AsText(), "ST_0002");
    EXPECT_EQ(client.Call("GET", "api/v1/my/title/preset").json["user_title_preset_list"][1]["user_title_id01"].AsInt(),
              9008);
}

TEST_F(TitlesTest, OnlyOwnedTitlesOfTheRightKindsGoIntoAnExistingPreset)
{
    struct Case {
        const char* what;
        JsonValue preset;
        int returnStatus;
    };
    // Each case breaks one rule only. The preset is looked up first, then the two slots are
    // counted, then the titles are checked for ownership and kind.
    const Case cases[] = {
        {"two front titles", Preset(Combination, 9001, 9002), 11000},
        {"a back title before a front one", Preset(Combination, 9004, 9001), 11000},
        {"a title that is not owned", Preset(Combination, 9001, 9999), 11001},
        {"a preset that is not there", Preset(9199, 9001, 9004), 11002},
        {"one slot",
         JsonValue::Object{{"user_title_preset_id", Combination}, {"user_title_ids", JsonValue::Array{9001}}}, 422},
    };
    const JsonValue before = client.Call("GET", "api/v1/my/title/preset").json["user_title_preset_list"];
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        EXPECT_EQ(client.Call("PUT", "api/v1/my/title/preset", bad.preset).ReturnStatus(), bad.returnStatus);
    }
    // The checks come before the preset is stored, so none of the cases may have changed it.
    EXPECT_EQ(client.Call("GET", "api/v1/my/title/preset").json["user_title_preset_list"], before);
    EXPECT_EQ(client.Call("PUT", "api/v1/my/title/preset", Preset(Combination, 9003, 9006)).ReturnStatus(), 0);
    // 9101 is the selected preset, so saving it changes the profile at once, without a select
    // call.
    EXPECT_EQ(Profile()["title_equiped_list"][1]["title_master_id"].AsText(), "BT_0004");
}

} // namespace
} // namespace VQX::Testing
