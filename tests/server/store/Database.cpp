#include "tests/server/store/Database.h"

#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace VQX::Testing {
namespace {

// How long a call waits for another process's lock on the file before it fails.
constexpr int BusyTimeoutMs = 5000;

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

} // namespace

Statement::Statement(const Database& owner, std::string_view sql)
    : owner(&owner), database(owner.connection), sql(sql), statement(owner.Borrow(this->sql))
{}

Statement::Statement(Statement&& other) noexcept
    : owner(other.owner), database(other.database), sql(std::move(other.sql)),
      statement(std::exchange(other.statement, nullptr))
{}

Statement::~Statement()
{
    if (statement)
        owner->GiveBack(sql, statement);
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
        Fail(database, fmt::format("Cannot bind parameter {}", index));
    return *this;
}

bool Statement::Step()
{
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW)
        return true;
    if (status != SQLITE_DONE)
        Fail(database, "A statement failed");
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

std::string Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

Transaction::Transaction(Database& database) : database(database)
{
    database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (!isOpen)
        return;
    try {
        database.Execute("ROLLBACK");
    } catch (const DatabaseError&) {
        // SQLite has already rolled back what failed.
    }
}

void Transaction::Commit()
{
    database.Execute("COMMIT");
    isOpen = false;
}

Database::Database(const std::string& file)
{
    KeepPrivate(file);
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &connection, Flags, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(connection);
        sqlite3_close(connection);
        throw DatabaseError(fmt::format("Cannot open {}: {}", file, reason));
    }
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
    sqlite3_extended_result_codes(connection, 1);
    // A commit is whole once it returns, even if the process dies a moment later.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA foreign_keys = ON");
    Execute("CREATE TABLE IF NOT EXISTS schema_versions (part TEXT PRIMARY KEY, version INTEGER NOT NULL)");
}

Database::~Database()
{
    for (const auto& [sql, statement] : idleStatements)
        sqlite3_finalize(statement);
    sqlite3_close(connection);
}

sqlite3_stmt* Database::Borrow(const std::string& sql) const
{
    {
        const std::scoped_lock lock(idleMutex);
        if (const auto idle = idleStatements.find(sql); idle != idleStatements.end()) {
            sqlite3_stmt* statement = idle->second;
            idleStatements.erase(idle);
            return statement;
        }
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK)
        Fail(connection, fmt::format("Cannot prepare \"{}\"", sql));
    return statement;
}

// Its error, if it had one, has been reported where it stepped.
void Database::GiveBack(const std::string& sql, sqlite3_stmt* statement) const
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const std::scoped_lock lock(idleMutex);
    idleStatements.emplace(sql, statement);
}

void Database::Execute(std::string_view sql)
{
    char* error = nullptr;
    if (sqlite3_exec(connection, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : sqlite3_errmsg(connection);
        sqlite3_free(error);
        throw DatabaseError(fmt::format("\"{}\" failed: {}", sql.substr(0, 80), reason));
    }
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
    return sqlite3_changes(connection);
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
    return sqlite3_last_insert_rowid(connection);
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
