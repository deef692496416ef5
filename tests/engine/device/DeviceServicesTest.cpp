/*
 * Checks the services that touch the user's machine: stored preferences, the folders they live in,
 * and opening web addresses. Clearing the run state stands for the end of a run, so whatever is
 * read after it must have come from disk. Tests that choose a root put the process id in its name,
 * which keeps parallel runs apart, and remove it at the end.
 */
#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/device/Desktop.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Engine {
namespace {

TEST(Preferences, LastUntilTheNextRun)
{
    const std::string root = testing::TempDir() + "preferences-" + std::to_string(getpid());
    ASSERT_TRUE(Folders::UseRoot(root));
    Preferences::SetInt("skip", 1);
    Preferences::SetFloat("position", 0.1f);
    Preferences::SetString("time", "noon");
    Preferences::SetInt("gone", 2);
    Preferences::DeleteKey("gone");

    RunState::Clear();
    // The cleared state has forgotten the root, so the same one is chosen again before reading.
    ASSERT_TRUE(Folders::UseRoot(root));

    EXPECT_EQ(Preferences::GetInt("skip"), 1);
    EXPECT_EQ(Preferences::GetFloat("position"), 0.1f);
    EXPECT_EQ(Preferences::GetString("time"), "noon");
    // A key that holds a string gives the caller's default when read as a number.
    EXPECT_EQ(Preferences::GetInt("time", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    Files::Remove(root);
}

TEST(Folders, AreTemporaryUntilAPlaceIsChosen)
{
    const std::string folder = Folders::Data();
    EXPECT_GT(SystemInfo::FreeSpace(folder), 0);
    RunState::Clear();
    EXPECT_FALSE(Files::FolderExists(folder));
}

TEST(Folders, KeepTheirOwnToTheOwnerWhenTheyWereOpen)
{
    namespace fs = std::filesystem;
    const std::string root = testing::TempDir() + "open-" + std::to_string(getpid());
    ASSERT_TRUE(Files::CreateFolder(root + "/data"));
    // Set explicitly, because the process's umask may have narrowed the permissions when the
    // folders were created.
    fs::permissions(root, fs::perms::all);
    fs::permissions(root + "/data", fs::perms::all);

    ASSERT_TRUE(Folders::UseRoot(root));
    EXPECT_EQ(fs::status(Folders::Data()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(Folders::Cache()).permissions(), fs::perms::owner_all);
    // The place the user chose is theirs to open.
    EXPECT_EQ(fs::status(root).permissions(), fs::perms::all);
    Files::Remove(root);
}

TEST(Desktop, OpensWebAddressesOnly)
{
    // A local file, something a command line would take for an option, a script, an address with
    // no scheme and one with a space are each refused.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "example.org", "https://a b"})
        EXPECT_FALSE(Desktop::OpenUrl(url)) << url;
    EXPECT_TRUE(Desktop::OpenUrl("https://example.org/?a=1&b=2"));
    EXPECT_THAT(Desktop::OpenedUrls(), testing::ElementsAre("https://example.org/?a=1&b=2"));
}

} // namespace
} // namespace Engine
