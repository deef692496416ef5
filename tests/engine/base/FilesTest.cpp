/*
 * Writes real files under Folders::Data() and asks both Files and the standard library what came
 * of it. One test covers the rights and refusals of a plain write, one a write that runs out of
 * space, and two how paths are told apart. Setup steps use ASSERT, since the checks after them
 * mean nothing if they fail.
 */
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace Engine {
namespace {

using std::filesystem::perms;
using testing::ElementsAre;

TEST(Files, WritesForTheOwnerAlone)
{
    // The test never makes the folder "new", so Write has to create it on the way.
    const std::string folder = Folders::Data() + "/new";
    ASSERT_TRUE(Files::Write(folder + "/save", "bytes"));

    EXPECT_EQ(Files::Read(folder + "/save"), "bytes");
    EXPECT_EQ(std::filesystem::status(folder + "/save").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all);
    // A folder has no content to read, which gives no value rather than an empty text; a file
    // cannot hold another below it.
    EXPECT_FALSE(Files::Read(folder));
    EXPECT_FALSE(Files::Write(folder + "/save/below", "bytes"));
}

// A copy that is made again whenever it is found wrong is not waited for on the disk, but is written as safely.
TEST(Files, AFailedWriteLeavesTheOldContent)
{
    const std::string path = Folders::Data() + "/save";
    for (const Files::Durability durability : {Files::Durability::Flushed, Files::Durability::Remade}) {
        ASSERT_TRUE(Files::Write(path, "old", Files::Access::OwnerOnly, durability));

        bool isWritten = true;
        {
            // The 17 bytes of the text go beyond the 8 given here. The inner block ends the
            // shortage before the later write that must succeed.
            const Testing::FullDisk full(8);
            isWritten = Files::Write(path, "new, and too long", Files::Access::OwnerOnly, durability);
        }

        EXPECT_FALSE(isWritten);
        EXPECT_EQ(Files::Read(path), "old");
        // The one name listed shows that the failed write left no partial file beside the old one.
        EXPECT_THAT(Files::List(Folders::Data()), ElementsAre("save"));
        ASSERT_TRUE(Files::Write(path, "new", Files::Access::OwnerOnly, durability));
        EXPECT_EQ(Files::Read(path), "new");
    }
}

TEST(Files, TellsWhatIsAbsentFromWhatCannotBeReadAsAFile)
{
    namespace fs = std::filesystem;
    const std::string folder = Folders::Data();
    ASSERT_TRUE(Files::Write(folder + "/file", "bytes"));
    ASSERT_TRUE(Files::CreateFolder(folder + "/folder"));
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    fs::create_symlink(folder + "/gone", folder + "/dangling");
    fs::create_symlink(folder + "/file", folder + "/link");

    // A dangling link counts as Other, because something does occupy the name, while a path that
    // leads through a plain file is Absent.
    const std::pair<const char*, Files::Presence> cases[] = {
        {"absent", Files::Presence::Absent},     {"file", Files::Presence::File},  {"link", Files::Presence::File},
        {"folder", Files::Presence::Other},      {"pipe", Files::Presence::Other}, {"dangling", Files::Presence::Other},
        {"file/below", Files::Presence::Absent},
    };
    for (const auto& [name, presence] : cases)
        EXPECT_EQ(Files::PresenceOf(folder + "/" + name), presence) << name;
}

TEST(Files, TellsPathsThatLeaveTheirFolder)
{
    // Two dots inside a name are no step upwards, whereas "a/../../b" goes down once and up twice.
    EXPECT_TRUE(Files::IsContainedPath("sound/a..b"));
    for (const char* path : {"", "/etc/passwd", "..", "a/../../b"})
        EXPECT_FALSE(Files::IsContainedPath(path)) << path;
}

} // namespace
} // namespace Engine
