/*
 * Installs data into a named store and reads it back, checking that one name keeps one entry and
 * that reading a deleted store creates nothing.
 */
#include "game/core/platform/DataInstall.h"
#include "engine/base/Files.h"
#include "engine/base/WallClock.h"

#include <gmock/gmock.h>

namespace VQX::DataInstall {
namespace {

TEST(DataInstall, ASecondInstallReplacesTheFirst)
{
    WallClock::Fix(DateTime(2021, 3, 4, 5, 6, 7));
    ASSERT_TRUE(InstallData("Sound", "abc", "first", "v1"));
    ASSERT_TRUE(InstallData("Sound", "abc", "second", "v2"));

    // The folder is named by the upper-case MD5 of the file name abc, so a second install under
    // that name lands in the same place.
    const std::string folder = InstallTargetPath("Sound") + "/900150983CD24FB0D6963F7D28E17F72";
    EXPECT_THAT(GetFileDirList("Sound").value(), testing::ElementsAre(folder));
    EXPECT_EQ(GetAbsolutePath("Sound", "abc", ""), folder);
    EXPECT_EQ(Files::Read(GetDataAbsolutePath("Sound", "abc")), "second");
    EXPECT_EQ(Files::Read(folder + "/_info"), R"({"hash":"v2","fileName":"abc","timestamp":"2021/03/04 05:06:07"})");
    EXPECT_EQ(ReadInfo("Sound", "abc").value().hash, "v2");
    // These names differ only in a character outside ASCII and hash alike.
    EXPECT_EQ(GetHashString("a刀"), GetHashString("a鞘"));
}

TEST(DataInstall, ADeletedStoreHasNothingAndIsNotRecreatedByReading)
{
    ASSERT_TRUE(InstallData("Sound", "abc", "bytes", "v1"));
    DeleteInstallDatas("Sound");

    EXPECT_EQ(GetDataAbsolutePath("Sound", "abc"), "");
    EXPECT_FALSE(ReadInfo("Sound", "abc"));
    EXPECT_FALSE(GetFileDirList("Sound"));
}

} // namespace
} // namespace VQX::DataInstall
