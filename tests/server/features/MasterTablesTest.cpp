#include "tests/server/features/PlayersTest.h"
#include "tests/server/state/MasterData.h"

#include <gmock/gmock.h>

namespace VQX::Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MasterTablesTest : public PlayersTest {
protected:
    ServerReply AskFor(const std::vector<std::string>& tables)
    {
        const ServerClient anyone(server.ClientSettings(), "device-master-data");
        const WebRequest request(anyone.MasterDataMessage(tables));
        ServerClient::Wait(request);
        return ServerClient::ReadMasterData(request);
    }

    JsonValue RowsOf(std::string_view table) { return JsonValue(server.Store().Master().Rows(table)); }
};

// Anyone may ask for any tables: each named goes once with the rows that the packed master data holds, a name of no
// table with none, and the reply's own members stay the server's.
TEST_F(MasterTablesTest, EachTableNamedGoesOnceWithItsRowsAndTheReplysOwnMembersStay)
{
    const ServerReply reply = AskFor({"MASTER_DATA_CARD_BOARD", "MASTER_DATA_NO_SUCH_TABLE", "date",
                                      "MASTER_DATA_CARD_BOARD", "return_status", "MASTER_DATA_CARD"});

    ASSERT_EQ(reply.ReturnStatus(), 0);
    EXPECT_TRUE(reply.json["date"].IsText());
    EXPECT_THAT(reply.json.Members(), ElementsAre(Pair("return_status", JsonValue(0)), Pair("date", reply.json["date"]),
                                                  Pair("MASTER_DATA_CARD_BOARD", RowsOf("MASTER_DATA_CARD_BOARD")),
                                                  Pair("MASTER_DATA_NO_SUCH_TABLE", JsonValue(JsonValue::Array())),
                                                  Pair("MASTER_DATA_CARD", RowsOf("MASTER_DATA_CARD"))));
    EXPECT_FALSE(RowsOf("MASTER_DATA_CARD").Items().empty());
}

// The tables go gzipped once for every reply; a mishap that spoils a reply's text spoils theirs too, and the next reply
// is whole again.
TEST_F(MasterTablesTest, AMishapSpoilsTheTablesTextAndOnlyThatReplys)
{
    using enum Mishap::Kind;
    for (const Mishap::Kind kind : {Garbage, WrongKey, HalfJson, Empty}) {
        server.SpoilNext("api/v1/masterdata/all", {.kind = kind});
        EXPECT_TRUE(AskFor({"MASTER_DATA_CARD"}).json.IsNull()) << static_cast<int>(kind);
        EXPECT_EQ(AskFor({"MASTER_DATA_CARD"}).json["MASTER_DATA_CARD"], RowsOf("MASTER_DATA_CARD"));
    }
}

} // namespace
} // namespace VQX::Testing
