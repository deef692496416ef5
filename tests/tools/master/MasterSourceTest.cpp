/*
 * Checks how the packer turns master data written as XML into the JSON of a text asset, and which
 * mistakes it refuses. Both tests write one source file and pack it; the first compares the packed
 * bytes, the second the error messages.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "tests/tools/packer/PackerFixture.h"

namespace Packer {
namespace {

using MasterSourceTest = PackerFixture;

TEST_F(MasterSourceTest, ASheetMakesTypedRows)
{
    // The sheet's first line names the columns. Each line below it makes one row of each template,
    // with `$key` and `$value` filled from its cells and `$i` counting from 0; the blank line
    // isn't counted, so B gets 1.
    Write("a.xml", R"(<content>
        <table name="LocalMasterData"/>
        <master>
          <sheet>
            key | value
            A   | 7

            B   | 0
            <INT_PROPERTY int_property_master_id="$key" value="$value"/>
            <STRING_PROPERTY string_property_master_id="$key$i" value="$value"/>
          </sheet>
        </master></content>)");
    PackCleanly();

    // The integer 0 is left out of its row, while the text "0" is written.
    EXPECT_EQ(
        Engine::Resources::Load<Engine::TextAsset>("LocalMasterData")->Bytes(),
        R"({"MASTER_DATA_INT_PROPERTY":[{"int_property_master_id":"A","value":7},{"int_property_master_id":"B"}],)"
        R"("MASTER_DATA_STRING_PROPERTY":[{"string_property_master_id":"A0","value":"7"},)"
        R"({"string_property_master_id":"B1","value":"0"}]})");
}

TEST_F(MasterSourceTest, RefusesMistakes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<CARDS/>", "no table MASTER_DATA_CARDS"},
        {R"(<RANK rnak="1"/>)", "rnak"},
        {R"(<RANK rank="first"/>)", "whole number"},
        {"<sheet>a | b\nshort<RANK/></sheet>", "1 cells for 2 columns"},
    };
    // Each round overwrites the file, so just one error is expected. The last case has the single
    // cell "short" under the columns a and b.
    for (const auto& [rows, complaint] : cases) {
        Write("a.xml", R"(<content><table name="LocalMasterData"/><master>)" + rows + "</master></content>");
        EXPECT_THAT(Pack(options).errors, testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace Packer
