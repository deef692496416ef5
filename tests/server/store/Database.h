#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace VQX::Testing {

// What the database refused; the transaction that met it is rolled back.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write in a `Snapshot`, which only reads: nothing was written.
class WriteInSnapshot : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// One value of a column or a parameter.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

class Database;
struct DatabaseConnection;
// A connection's prepared statements of one text that are not in use.
using IdleStatements = std::vector<sqlite3_stmt*>;

// A prepared statement, on the calling thread's connection: bind, then step through the rows. Each connection
// prepares a text once and hands the statement out again, reset, once this one is done with it.
class Statement {
public:
    Statement(const Database& owner, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as "?" stands in the text.
    Statement& Bind(int index, const SqlValue& value);
    // A text that SQLite reads where it lies, uncopied: it must outlast the statement's last step.
    Statement& BindUnowned(int index, std::string_view text);
    template <class... Values>
    Statement& BindAll(const Values&... values)
    {
        int index = 0;
        (Bind(++index, SqlValue(values)), ...);
        return *this;
    }

    // True while there is a row to read.
    bool Step();
    // Runs a statement that gives no rows.
    void Run();

    std::int64_t Int(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    DatabaseConnection* connection;
    sqlite3_stmt* statement = nullptr;
    IdleStatements* idle = nullptr;
};

// A write lock on the database from its start, so two writers never meet half-way: the process's transactions take
// their turns on the one connection that writes, and the others wait for theirs. Rolled back unless committed. Other
// threads see none of it before its commit.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    void End(const std::string& sql);

    Database& database;
    std::unique_lock<std::mutex> turn;
};

// The file as it stands at the first read, for the calling thread, while others write beside it. Any write in it is
// refused with `WriteInSnapshot`.
class Snapshot {
public:
    explicit Snapshot(Database& database);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

private:
    DatabaseConnection& connection;
};

// One SQLite file, shared by the server's threads, in write-ahead-log mode so that reads go on while one writes. The
// writes of the process go through one connection, in turns (`Transaction`), so that its cache of pages stays good
// from one to the next. Every thread reads on a connection of its own, opened at its first statement and kept until
// the database closes (the server's threads are a fixed pool). Another process's writer is waited out.
class Database {
public:
    // Creates the file when it is missing (and no log of it is left), as a copy of `image` where one is given.
    explicit Database(const std::string& file, std::string_view image = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql) const { return Statement(*this, sql); }
    // The first column of the first row, for a query that has one.
    std::optional<std::int64_t> QueryInt(std::string_view sql, const std::vector<SqlValue>& parameters = {}) const;
    std::optional<std::string> QueryText(std::string_view sql, const std::vector<SqlValue>& parameters = {}) const;
    // Runs a statement with these parameters; gives how many rows it changed.
    int Change(std::string_view sql, const std::vector<SqlValue>& parameters = {});

    // Brings the tables of one part of the schema up to date: `steps[n]` takes that part from version n to n + 1, in a
    // transaction of its own, so that a file is never left between two versions. Steps are only ever appended.
    void Migrate(std::string_view part, const std::vector<std::string>& steps);
    // 0 for a part that has no tables yet.
    int SchemaVersion(std::string_view part) const;
    // "ok", or SQLite's list of what is wrong with the file.
    std::string IntegrityCheck() const;
    std::int64_t LastInsertId() const;
    // Whether this database made its file.
    bool IsNew() const { return isNew; }
    // The whole file as the last commit left it, for new files to start from.
    std::string Image() const;
    // What SQLite holds in memory for every database of the process: mostly each connection's cache of pages, which
    // fills up to its bound as the pages that its calls read come in.
    static std::int64_t MemoryInUse();

private:
    friend class Statement;
    friend class Transaction;
    friend class Snapshot;

    Statement Bound(std::string_view sql, const std::vector<SqlValue>& parameters) const;
    // The writer's, in the calling thread's transaction; else the thread's own.
    DatabaseConnection& Mine() const;
    DatabaseConnection& Open() const;
    void CheckpointIfDue();
    // Copies the log into the file and starts it again each time that a commit has found it due, until the database
    // closes.
    void Checkpoint(const std::stop_token& stop);
    void CopyLogBesideWriters();
    // Whether the log starts again from its beginning, the readers of earlier commits let go within that wait.
    bool RestartLog(std::chrono::milliseconds readersWait);
    bool RestartLogInTurn(std::chrono::milliseconds readersWait);
    // A log that the copying thread has left to grow far past its restart is started again by the writer whose turn
    // it is.
    void RestartLogIfOverdue();
    static int WaitForReaders(void* self, int tries);

    std::string file;
    bool isNew = false;
    // Tells this database from any that lay at its address before, in the threads' lists of their connections.
    std::uint64_t serial;
    std::unique_ptr<DatabaseConnection> writer;
    std::mutex writerTurn;
    // The thread whose transaction it is.
    std::atomic<std::thread::id> writing;
    std::atomic<int> pagesInLog = 0;
    mutable std::mutex connectionsMutex;
    mutable std::vector<std::unique_ptr<DatabaseConnection>> connections;
    std::mutex checkpointMutex;
    std::condition_variable_any checkpointDue;
    bool isCheckpointDue = false;
    // Both of these are read and written only in the writers' turn.
    std::chrono::steady_clock::time_point readersWaitEnd;
    int turnRestartAt = 0;
    // Last, so that it has stopped before what it reads goes.
    std::jthread checkpointer;
};

} // namespace VQX::Testing
