#include "tests/server/store/Database.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "tests/support/HeapInUse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

namespace VQX::Testing {
namespace {

using namespace Engine;

// Removed once the database in it has closed.
struct Folder {
    std::string path;
    ~Folder() { Files::Remove(path); }
};

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { database.Execute("CREATE TABLE coins (owner TEXT NOT NULL)"); }

    std::int64_t Coins() const { return database.QueryInt("SELECT COUNT(*) FROM coins").value_or(-1); }

    // On a thread of its own, so on a connection of its own, as a worker of the server would.
    void OnAnotherThread(const std::function<void()>& work) { std::thread(work).join(); }

    void AddCoin(const std::string& owner) { database.Change("INSERT INTO coins (owner) VALUES (?)", {owner}); }

    const Folder folder{(std::filesystem::temp_directory_path() / ("database-test-" + Crypto::NewGuid())).string()};
    Database database{folder.path + "/coins.sqlite3"};
};

TEST_F(DatabaseTest, AThreadSeesNothingOfAnothersTransactionBeforeItsCommit)
{
    Transaction transaction(database);
    AddCoin("writer");
    std::int64_t seen = -1;
    OnAnotherThread([&] { seen = Coins(); });
    EXPECT_EQ(seen, 0);

    transaction.Commit();
    OnAnotherThread([&] { seen = Coins(); });
    EXPECT_EQ(seen, 1);
}

TEST_F(DatabaseTest, ASnapshotKeepsWhatItFirstReadAndRefusesEveryWrite)
{
    AddCoin("before");
    {
        const Snapshot snapshot(database);
        EXPECT_EQ(Coins(), 1);
        OnAnotherThread([&] {
            Transaction transaction(database);
            AddCoin("meanwhile");
            transaction.Commit();
        });
        EXPECT_EQ(Coins(), 1) << "a commit after its first read";
        EXPECT_THROW(AddCoin("in the snapshot"), WriteInSnapshot);
        EXPECT_THROW(database.Execute("DELETE FROM coins"), WriteInSnapshot);
        EXPECT_EQ(Coins(), 1);
    }
    EXPECT_EQ(Coins(), 2);
    AddCoin("after");
    EXPECT_EQ(Coins(), 3) << "writes go on once the snapshot has ended";
}

// A new file may start as another's image: all that the other had committed, the pages still in its log among them, in
// a file that then goes its own way. A file that is there already is never written over.
TEST_F(DatabaseTest, ANewFileStartsAsAnImageThatGoesItsOwnWayAndAKeptFileKeepsItself)
{
    AddCoin("first");
    AddCoin("second");
    const std::string copyFile = folder.path + "/copy.sqlite3";
    {
        Database copy(copyFile, database.Image());
        EXPECT_TRUE(copy.IsNew());
        EXPECT_EQ(copy.QueryInt("SELECT COUNT(*) FROM coins"), 2);
        copy.Change("INSERT INTO coins (owner) VALUES ('copy')");
        EXPECT_EQ(copy.IntegrityCheck(), "ok");
    }
    EXPECT_EQ(Coins(), 2) << "the copy's coin is its own";

    const Database kept(copyFile, database.Image());
    EXPECT_FALSE(kept.IsNew());
    EXPECT_EQ(kept.QueryInt("SELECT COUNT(*) FROM coins"), 3);
}

// Writers and readers that never pause, as a crowd's calls do: the log starts again from its beginning all the same, so
// the file beside the database stays within a bound however long the crowd goes on, and no commit is lost to it.
TEST_F(DatabaseTest, TheLogStaysWithinABoundUnderACrowdThatNeverPauses)
{
    database.Execute("CREATE TABLE notes (text TEXT NOT NULL)");
    constexpr int Writers = 4;
    constexpr int Readers = 4;
    constexpr int CommitsEach = 750;
    // Four pages a commit: 48 MB of log in all, where the log is started again at some 8 MB.
    const std::string note(16 * 1024, 'n');
    constexpr std::uintmax_t LogBound = 16 * 1024 * 1024;
    const std::string log = folder.path + "/coins.sqlite3-wal";

    std::atomic<bool> isWriting = true;
    std::atomic<std::uintmax_t> largestLog = 0;
    // Each reads a few rows, as a fetch does: the latest note, whole.
    std::vector<std::jthread> readers;
    for (int i = 0; i < Readers; ++i) {
        readers.emplace_back([&] {
            while (isWriting) {
                const Snapshot snapshot(database);
                Coins();
                database.QueryText("SELECT text FROM notes ORDER BY rowid DESC LIMIT 1");
            }
        });
    }
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < Writers; ++i) {
            writers.emplace_back([&] {
                for (int commit = 0; commit < CommitsEach; ++commit) {
                    Transaction transaction(database);
                    database.Change("INSERT INTO notes (text) VALUES (?)", {note});
                    transaction.Commit();
                    std::error_code error;
                    const std::uintmax_t size = std::filesystem::file_size(log, error);
                    for (std::uintmax_t seen = largestLog; !error && size > seen;)
                        largestLog.compare_exchange_weak(seen, size);
                }
            });
        }
    }
    isWriting = false;
    readers.clear();

    EXPECT_LT(largestLog, LogBound);
    EXPECT_EQ(database.QueryInt("SELECT COUNT(*) FROM notes"), Writers * CommitsEach);
    EXPECT_EQ(database.IntegrityCheck(), "ok");
}

// A thread that outlives the databases that it read, as a test's or a fuzzer's main thread outlives each server's,
// keeps nothing of them once they have closed.
TEST(DatabaseLifetimeTest, AThreadKeepsNothingOfTheDatabasesThatItReadOnceTheyHaveClosed)
{
    const Folder folder{(std::filesystem::temp_directory_path() / ("database-test-" + Crypto::NewGuid())).string()};
    const auto readOne = [&folder] {
        const Database database(folder.path + "/one.sqlite3");
        EXPECT_EQ(database.QueryInt("SELECT 1"), 1);
    };
    readOne();
    const std::int64_t heapBefore = Engine::Testing::HeapInUseBytes();
    constexpr int Databases = 200;
    for (int i = 0; i < Databases; ++i)
        readOne();
    // An entry kept for each would be a pointer and a serial at the least.
    EXPECT_LT(Engine::Testing::HeapInUseBytes() - heapBefore, Databases * 8);
}

} // namespace
} // namespace VQX::Testing
