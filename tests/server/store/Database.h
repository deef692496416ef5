#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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

// One value of a column or a parameter.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

class Database;

// A prepared statement: bind, then step through the rows. Its database prepares each text once and hands the
// statement out again, reset, once this one is done with it.
class Statement {
public:
    Statement(const Database& owner, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as "?" stands in the text.
    Statement& Bind(int index, const SqlValue& value);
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
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    const Database* owner;
    sqlite3* database;
    std::string sql;
    sqlite3_stmt* statement = nullptr;
};

// A write lock on the database from its start, so two writers never meet half-way. Rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database;
    bool isOpen = true;
};

// One SQLite file, shared by the server's threads: SQLite serialises them, and waits out the other's lock.
class Database {
public:
    // Creates the file when it is missing.
    explicit Database(const std::string& file);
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

private:
    friend class Statement;

    Statement Bound(std::string_view sql, const std::vector<SqlValue>& parameters) const;
    // A statement of this text that no one uses, or a new one.
    sqlite3_stmt* Borrow(const std::string& sql) const;
    void GiveBack(const std::string& sql, sqlite3_stmt* statement) const;

    sqlite3* connection = nullptr;
    mutable std::mutex idleMutex;
    mutable std::unordered_multimap<std::string, sqlite3_stmt*> idleStatements;
};

} // namespace VQX::Testing
