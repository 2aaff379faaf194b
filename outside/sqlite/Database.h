#pragma once
// One SQLite connection. A file is opened only when it is a sound database (a damaged file is
// reported and left as it is); statements are prepared once and reused.

#include "sqlite/Statement.h"

#include "com/Error.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace outside::sql {

// Every database failure: the object-error base plus this offset.
inline constexpr int32_t DatabaseErrorNumber = com::err::ObjectErrorBase + 0x300;

com::Error DatabaseError(const std::string& source, int code, std::string_view message);

// A cached statement in use: reset when the use ends, so no read stays open on the connection.
class StatementUse {
public:
    explicit StatementUse(Statement& statement) : m_statement(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() { m_statement.Reset(); }

    Statement* operator->() const { return &m_statement; }
    Statement& operator*() const { return m_statement; }

private:
    Statement& m_statement;
};

class Database {
public:
    // Opens the file, creating it (and its folder) when it does not exist yet. A file that is
    // not a sound SQLite database fails with DatabaseErrorNumber naming it and is not changed.
    static Database OpenFile(const std::filesystem::path& file, std::string source);
    static Database OpenInMemory(std::string source);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    void Execute(std::string_view text);  // a statement without parameters (schema)
    Statement Prepare(std::string_view text);
    StatementUse Cached(std::string_view text);  // prepared on first use, kept for the connection
    int64_t LastInsertRowId() const;
    int Changes() const;
    bool InMemory() const;  // no other connection can change it

    // A read snapshot: the reads until EndRead() see the database as one state, and no other
    // connection's change lands in between. A write transaction ends it first.
    void BeginRead();
    void EndRead();
    bool Reading() const { return m_reading; }
    const std::string& Source() const { return m_source; }

private:
    Database(sqlite3* db, std::string source);
    void CheckSound(const std::string& name);

    sqlite3* m_db = nullptr;
    std::string m_source;
    bool m_reading = false;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_cached;
};

}  // namespace outside::sql
