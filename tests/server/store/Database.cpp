#include "tests/server/store/Database.h"

#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace VQX::Testing {
namespace {

// How long a call waits for another process's lock on the file before it fails.
constexpr int BusyTimeoutMs = 5000;
// Pages of the write-ahead log beyond which it is copied into the file: SQLite's own default.
constexpr int CheckpointPages = 1000;
// Pages beyond which it is started again from its beginning, which holds the writers for some 10 to 25 ms (the pages
// that they wrote while it was copied, and two syncs); under a crowd of logins, once in some 80.
constexpr int RestartPages = 2 * CheckpointPages;
// Pages more after which a restart that readers held off is tried again.
constexpr int RestartRetryPages = CheckpointPages / 2;
// Copying the log beside the writers stops once this few of its pages are left; the rest is copied in their turn.
constexpr int PagesLeftForTheTurn = 64;
// Each round beside the writers copies what they committed during the round before, which they took far longer to
// write than it takes to copy, so a few rounds leave little.
constexpr int CopyRounds = 4;
// How long the log's restart holds the writers for the readers that began before the log was copied whole: a fetch
// reads for a few milliseconds. Past it the restart is left for later, as it is when another process writes.
constexpr auto ReadersWait = std::chrono::milliseconds(20);
// Each restart that the readers held off waits twice as long for them as the one before, up to this: on a loaded
// machine a reader is put aside for longer than a fetch takes, and a wait that never grew let the log grow for good.
constexpr auto LongestReadersWait = std::chrono::milliseconds(320);
constexpr auto ReadersPoll = std::chrono::microseconds(100);
// Pages beyond which the commit that finds them restarts the log itself, before its turn passes on: the thread that
// copies it may be put aside on a loaded machine for as long as the writers take to fill the log twice over, and the
// log grew past its bound meanwhile (27 MB with four writers and four readers at a load of 116 on 15 cores).
constexpr int TurnRestartPages = 3 * CheckpointPages;
// A log that grew past this while readers held it is cut back to it once it starts again.
constexpr std::int64_t LogFileLimitBytes = std::int64_t{4} * CheckpointPages * 4096;

[[noreturn]] void Fail(sqlite3* database, std::string_view what)
{
    throw DatabaseError(fmt::format("{}: {}", what, sqlite3_errmsg(database)));
}

constexpr mode_t OwnerReadWrite = 0600;

// The file holds the players' tokens and keys in clear, so it and its folder are kept to their owner. SQLite gives the
// journal and the shared memory that it makes the mode of the file; those of an older run are mended too.
void KeepPrivate(const std::string& file)
{
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (!folder.empty() && !(Engine::Files::CreateFolder(folder) && Engine::Files::KeepToOwner(folder)))
        throw DatabaseError(fmt::format("Cannot keep the folder of {} to its owner", file));
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerReadWrite);
    const bool isKept = descriptor >= 0 && fchmod(descriptor, OwnerReadWrite) == 0;
    if (descriptor >= 0)
        close(descriptor);
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string beside = file + suffix;
        if (Engine::Files::Exists(beside) && chmod(beside.c_str(), OwnerReadWrite) != 0)
            throw DatabaseError(fmt::format("Cannot keep {} to its owner", beside));
    }
    if (!isKept)
        throw DatabaseError(fmt::format("Cannot keep {} to its owner", file));
}

// Into the file that `KeepPrivate` has just made.
void WriteImage(const std::string& file, std::string_view image)
{
    const int descriptor = open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool isWritten = descriptor >= 0;
    for (std::string_view left = image; isWritten && !left.empty();) {
        const ssize_t written = write(descriptor, left.data(), left.size());
        // A signal that comes before any byte is written cuts the call short; the write is simply made again.
        if (written < 0 && errno == EINTR)
            continue;
        isWritten = written > 0;
        left.remove_prefix(isWritten ? static_cast<std::size_t>(written) : 0);
    }
    if (descriptor >= 0 && close(descriptor) != 0)
        isWritten = false;
    if (!isWritten) {
        // Never a file half made, which the next start would take for a game.
        unlink(file.c_str());
        throw DatabaseError(fmt::format("Cannot write {}", file));
    }
}

std::atomic<std::uint64_t> lastSerial = 0;

// The serials of the databases that are open. A thread drops its entries for those that have closed as it makes a new
// one, since a thread that outlives many databases (a test's, a fuzzer's, each with a server of its own) would keep
// an entry for every one.
std::mutex openSerialsMutex;
std::unordered_set<std::uint64_t> openSerials;

void ForgetClosed(std::unordered_map<std::uint64_t, DatabaseConnection*>& threadsOwn)
{
    const std::scoped_lock lock(openSerialsMutex);
    std::erase_if(threadsOwn, [](const auto& entry) { return !openSerials.contains(entry.first); });
}

} // namespace

// Looks a statement's text up where it lies, without making a string of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// One thread's connection and the statements that it has prepared; only that thread uses them.
struct DatabaseConnection {
    sqlite3* handle = nullptr;
    // Each text's prepared statements that no one is using: a use finds its text once, and gives its statement back
    // to the same list.
    std::unordered_map<std::string, IdleStatements, TextHash, std::equal_to<>> idleStatements;
    // Within a `Snapshot`, which refuses every statement that would write.
    bool isSnapshot = false;

    explicit DatabaseConnection(const std::string& file);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    void Execute(std::string_view sql);
    // One statement, prepared once: for those that every call runs, such as a transaction's start and end.
    void Run(std::string_view sql);
    // A statement of this text that no one uses, or a new one, and the list of the text's idle statements that it
    // goes back to.
    std::pair<sqlite3_stmt*, IdleStatements*> Borrow(std::string_view sql);
    static void GiveBack(IdleStatements& idle, sqlite3_stmt* statement);
};

DatabaseConnection::DatabaseConnection(const std::string& file)
{
    // No mutex of SQLite's: the connection is one thread's alone.
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &handle, Flags, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(handle);
        sqlite3_close(handle);
        throw DatabaseError(fmt::format("Cannot open {}: {}", file, reason));
    }
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    sqlite3_extended_result_codes(handle, 1);
    // A commit is whole once it returns, even if the process dies a moment later.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA foreign_keys = ON");
}

DatabaseConnection::~DatabaseConnection()
{
    for (const auto& [sql, idle] : idleStatements)
        for (sqlite3_stmt* statement : idle)
            sqlite3_finalize(statement);
    sqlite3_close(handle);
}

void DatabaseConnection::Execute(std::string_view sql)
{
    char* error = nullptr;
    if (sqlite3_exec(handle, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : sqlite3_errmsg(handle);
        sqlite3_free(error);
        throw DatabaseError(fmt::format("\"{}\" failed: {}", sql.substr(0, 80), reason));
    }
}

void DatabaseConnection::Run(std::string_view sql)
{
    const auto [statement, idle] = Borrow(sql);
    const int status = sqlite3_step(statement);
    GiveBack(*idle, statement);
    if (status != SQLITE_DONE && status != SQLITE_ROW)
        Fail(handle, fmt::format("\"{}\" failed", sql));
}

std::pair<sqlite3_stmt*, IdleStatements*> DatabaseConnection::Borrow(std::string_view sql)
{
    auto entry = idleStatements.find(sql);
    if (entry != idleStatements.end() && !entry->second.empty()) {
        sqlite3_stmt* statement = entry->second.back();
        entry->second.pop_back();
        return {statement, &entry->second};
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(handle, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
        Fail(handle, fmt::format("Cannot prepare \"{}\"", sql));
    // A text that did not prepare is given no list.
    if (entry == idleStatements.end())
        entry = idleStatements.try_emplace(std::string(sql)).first;
    return {statement, &entry->second};
}

// Its error, if it had one, has been reported where it stepped.
void DatabaseConnection::GiveBack(IdleStatements& idle, sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    idle.push_back(statement);
}

Statement::Statement(const Database& owner, std::string_view sql) : connection(&owner.Mine())
{
    std::tie(statement, idle) = connection->Borrow(sql);
}

Statement::Statement(Statement&& other) noexcept
    : connection(other.connection), statement(std::exchange(other.statement, nullptr)), idle(other.idle)
{}

Statement::~Statement()
{
    if (statement)
        DatabaseConnection::GiveBack(*idle, statement);
}

Statement& Statement::Bind(int index, const SqlValue& value)
{
    int status = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value))
        status = sqlite3_bind_null(statement, index);
    else if (const auto* number = std::get_if<std::int64_t>(&value))
        status = sqlite3_bind_int64(statement, index, *number);
    else if (const auto* real = std::get_if<double>(&value))
        status = sqlite3_bind_double(statement, index, *real);
    else {
        const std::string& text = std::get<std::string>(value);
        status = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (status != SQLITE_OK)
        Fail(connection->handle, fmt::format("Cannot bind parameter {}", index));
    return *this;
}

Statement& Statement::BindUnowned(int index, std::string_view text)
{
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK)
        Fail(connection->handle, fmt::format("Cannot bind parameter {}", index));
    return *this;
}

bool Statement::Step()
{
    if (connection->isSnapshot && !sqlite3_stmt_readonly(statement))
        throw WriteInSnapshot(fmt::format("A snapshot only reads: \"{}\"", sqlite3_sql(statement)));
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW)
        return true;
    if (status != SQLITE_DONE)
        Fail(connection->handle, "A statement failed");
    return false;
}

void Statement::Run()
{
    while (Step()) {
    }
}

std::int64_t Statement::Int(int column) const
{
    return sqlite3_column_int64(statement, column);
}

double Statement::Double(int column) const
{
    return sqlite3_column_double(statement, column);
}

std::string Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& database) : database(database), turn(database.writerTurn)
{
    database.writing = std::this_thread::get_id();
    try {
        database.writer->Run("BEGIN IMMEDIATE");
    } catch (...) {
        database.writing = std::thread::id();
        throw;
    }
}

Transaction::~Transaction()
{
    if (!turn.owns_lock())
        return;
    try {
        End("ROLLBACK");
    } catch (const DatabaseError&) {
        // SQLite has already rolled back what failed.
    }
}

void Transaction::Commit()
{
    End("COMMIT");
}

// The turn passes on once the transaction has ended; a commit that fails leaves it to be rolled back.
void Transaction::End(const std::string& sql)
{
    database.writer->Run(sql);
    database.RestartLogIfOverdue();
    database.writing = std::thread::id();
    turn.unlock();
    database.CheckpointIfDue();
}

Snapshot::Snapshot(Database& database) : connection(database.Mine())
{
    connection.Run("BEGIN DEFERRED");
    connection.isSnapshot = true;
}

Snapshot::~Snapshot()
{
    connection.isSnapshot = false;
    try {
        connection.Run("ROLLBACK");
    } catch (const DatabaseError&) {
        // A failed statement has ended it already.
    }
    // The pages that it read are dropped at the next read after any commit anyway; let go of them now, so that what a
    // reader holds between calls does not hang on the last fetch that it happened to serve (up to the 2 MB of a
    // connection's cache each).
    sqlite3_db_release_memory(connection.handle);
}

Database::Database(const std::string& file, std::string_view image)
    : file(file), isNew(!Engine::Files::Exists(file) && !Engine::Files::Exists(file + "-wal")), serial(++lastSerial)
{
    KeepPrivate(file);
    if (isNew && !image.empty())
        WriteImage(file, image);
    writer = std::make_unique<DatabaseConnection>(file);
    // The writer writes the log, and cuts it back at the first commit after it starts again.
    writer->Execute(fmt::format("PRAGMA journal_size_limit = {}", LogFileLimitBytes));
    turnRestartAt = TurnRestartPages;
    // In place of SQLite's own checkpoints, which the commit that fills the log would run, syncing the file twice
    // while every other writer waits.
    sqlite3_wal_hook(
        writer->handle,
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<Database*>(self)->pagesInLog = pages;
            return SQLITE_OK;
        },
        this);
    writer->Execute("CREATE TABLE IF NOT EXISTS schema_versions (part TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    // Started with the database, not by the first commit that finds the log due: a server's threads are then the
    // same from its start to its end, which is what a count of threads left behind by a battle relies on.
    checkpointer = std::jthread([this](const std::stop_token& stop) { Checkpoint(stop); });
    const std::scoped_lock lock(openSerialsMutex);
    openSerials.insert(serial);
}

Database::~Database()
{
    checkpointer.request_stop();
    checkpointer.join();
    const std::scoped_lock lock(openSerialsMutex);
    openSerials.erase(serial);
}

// Copies the log into the file once it has grown and starts it again from its beginning, on a thread of its own: the
// copy is some 4 MB and syncs the file, some tens of milliseconds, which the call whose commit found it due would
// otherwise wait out before its reply went.
void Database::CheckpointIfDue()
{
    if (pagesInLog < CheckpointPages)
        return;
    const std::scoped_lock lock(checkpointMutex);
    isCheckpointDue = true;
    checkpointDue.notify_one();
}

void Database::Checkpoint(const std::stop_token& stop)
{
    // A restart that readers held off is tried again once the log has grown by some more, so that a stream of long
    // fetches does not hold the writers at every commit.
    int restartAt = RestartPages;
    std::chrono::milliseconds readersWait = ReadersWait;
    std::unique_lock lock(checkpointMutex);
    while (checkpointDue.wait(lock, stop, [this] { return isCheckpointDue; })) {
        isCheckpointDue = false;
        lock.unlock();
        CopyLogBesideWriters();
        // As the last commit left it: a log that is ready to start again does so at the next commit.
        const int pages = pagesInLog;
        if (pages >= restartAt) {
            const bool isRestarted = RestartLog(readersWait);
            restartAt = isRestarted ? RestartPages : pages + RestartRetryPages;
            readersWait = isRestarted ? ReadersWait : std::min(2 * readersWait, LongestReadersWait);
        }
        lock.lock();
    }
}

// Passive checkpoints neither wait for the writers nor hold them up.
void Database::CopyLogBesideWriters()
{
    for (int round = 0; round < CopyRounds; ++round) {
        int pages = 0;
        int copied = 0;
        if (sqlite3_wal_checkpoint_v2(Mine().handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &copied) !=
                SQLITE_OK ||
            pages - copied <= PagesLeftForTheTurn)
            return;
    }
}

// A log is only started again from its beginning by a writer that began with all of it copied and that no reader
// of an earlier commit holds, a moment that a crowd whose writes never pause never gives: the log grew for as long
// as the crowd went on. So the writers' turn is taken for the pages that they committed while the log was copied,
// and for the readers that began before to let go (those that begin after read the file alone); then the next
// commit writes from the log's start. Every commit is in the file, synced, before the log is written over.
bool Database::RestartLog(std::chrono::milliseconds readersWait)
{
    const std::scoped_lock turn(writerTurn);
    return RestartLogInTurn(readersWait);
}

// In the writer's turn, after its commit; one that readers held off is tried again some pages on, as the copying
// thread's are.
void Database::RestartLogIfOverdue()
{
    const int pages = pagesInLog;
    if (pages < turnRestartAt)
        return;
    turnRestartAt = RestartLogInTurn(LongestReadersWait) ? TurnRestartPages : pages + RestartRetryPages;
}

bool Database::RestartLogInTurn(std::chrono::milliseconds readersWait)
{
    DatabaseConnection& mine = Mine();
    // The pages committed while the log was copied, before the wait for the readers starts.
    sqlite3_wal_checkpoint_v2(mine.handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    readersWaitEnd = std::chrono::steady_clock::now() + readersWait;
    sqlite3_busy_handler(mine.handle, WaitForReaders, this);
    const int status = sqlite3_wal_checkpoint_v2(mine.handle, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_timeout(mine.handle, BusyTimeoutMs);
    if (status != SQLITE_OK)
        return false;
    pagesInLog = 0;
    return true;
}

int Database::WaitForReaders(void* self, int)
{
    if (std::chrono::steady_clock::now() >= static_cast<Database*>(self)->readersWaitEnd)
        return 0;
    std::this_thread::sleep_for(ReadersPoll);
    return 1;
}

DatabaseConnection& Database::Mine() const
{
    if (writing.load(std::memory_order_relaxed) == std::this_thread::get_id())
        return *writer;
    // By serial, never reused, so that an entry left by a database that has closed is never taken for this one's.
    thread_local std::unordered_map<std::uint64_t, DatabaseConnection*> threadsOwn;
    if (const auto known = threadsOwn.find(serial); known != threadsOwn.end())
        return *known->second;
    ForgetClosed(threadsOwn);
    DatabaseConnection& mine = Open();
    threadsOwn.emplace(serial, &mine);
    return mine;
}

DatabaseConnection& Database::Open() const
{
    auto connection = std::make_unique<DatabaseConnection>(file);
    const std::scoped_lock lock(connectionsMutex);
    return *connections.emplace_back(std::move(connection));
}

void Database::Execute(std::string_view sql)
{
    if (Mine().isSnapshot)
        throw WriteInSnapshot(fmt::format("A snapshot runs no scripts: \"{}\"", sql.substr(0, 80)));
    Mine().Execute(sql);
}

Statement Database::Bound(std::string_view sql, const std::vector<SqlValue>& parameters) const
{
    Statement statement = Prepare(sql);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        statement.Bind(static_cast<int>(i + 1), parameters[i]);
    return statement;
}

std::optional<std::int64_t> Database::QueryInt(std::string_view sql, const std::vector<SqlValue>& parameters) const
{
    Statement statement = Bound(sql, parameters);
    if (!statement.Step() || statement.IsNull(0))
        return std::nullopt;
    return statement.Int(0);
}

std::optional<std::string> Database::QueryText(std::string_view sql, const std::vector<SqlValue>& parameters) const
{
    Statement statement = Bound(sql, parameters);
    if (!statement.Step() || statement.IsNull(0))
        return std::nullopt;
    return statement.Text(0);
}

int Database::Change(std::string_view sql, const std::vector<SqlValue>& parameters)
{
    Bound(sql, parameters).Run();
    return sqlite3_changes(Mine().handle);
}

std::int64_t Database::MemoryInUse()
{
    return sqlite3_memory_used();
}

int Database::SchemaVersion(std::string_view part) const
{
    return static_cast<int>(
        QueryInt("SELECT version FROM schema_versions WHERE part = ?", {std::string(part)}).value_or(0));
}

std::string Database::IntegrityCheck() const
{
    Statement statement = Prepare("PRAGMA integrity_check");
    std::string findings;
    while (statement.Step())
        findings += (findings.empty() ? "" : "\n") + statement.Text(0);
    return findings;
}

std::int64_t Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(Mine().handle);
}

// The pages as the last commit left them, those still in the log among them: a file that opens by itself.
std::string Database::Image() const
{
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(Mine().handle, "main", &size, 0);
    if (!bytes)
        Fail(Mine().handle, "Cannot copy the file");
    std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return image;
}

void Database::Migrate(std::string_view part, const std::vector<std::string>& steps)
{
    const int version = SchemaVersion(part);
    if (version > std::ssize(steps))
        throw DatabaseError(fmt::format("The tables of {} are at version {}, newer than this server's {}", part,
                                        version, steps.size()));
    for (int step = version; step < std::ssize(steps); ++step) {
        Transaction transaction(*this);
        Execute(steps[static_cast<std::size_t>(step)]);
        Change("INSERT INTO schema_versions (part, version) VALUES (?, ?) "
               "ON CONFLICT (part) DO UPDATE SET version = excluded.version",
               {std::string(part), std::int64_t{step + 1}});
        transaction.Commit();
    }
}

} // namespace VQX::Testing
