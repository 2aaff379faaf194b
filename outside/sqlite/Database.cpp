#include "sqlite/Database.h"

#include <sqlite3.h>

#include <utility>

namespace outside::sql {

namespace {
// A connection is only ever used by the thread that opened it, so it needs no lock of its own
// around every call.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
}  // namespace

com::Error DatabaseError(const std::string& source, int code, std::string_view message) {
    return com::Error(DatabaseErrorNumber, source,
                      "database error " + std::to_string(code) + ": " + std::string(message));
}

Database::Database(sqlite3* db, std::string source) : m_db(db), m_source(std::move(source)) {}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)),
      m_source(std::move(other.m_source)),
      m_reading(std::exchange(other.m_reading, false)),
      m_cached(std::move(other.m_cached)) {}

Database& Database::operator=(Database&& other) noexcept {
    std::swap(m_db, other.m_db);
    std::swap(m_source, other.m_source);
    std::swap(m_reading, other.m_reading);
    std::swap(m_cached, other.m_cached);
    return *this;
}

Database::~Database() {
    m_cached.clear();  // statements go before their connection
    sqlite3_close(m_db);
}

Database Database::OpenFile(const std::filesystem::path& file, std::string source) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, kOpenFlags, nullptr);
    Database opened(db, std::move(source));
    if (code != SQLITE_OK)
        throw com::Error(DatabaseErrorNumber, opened.m_source,
                         "cannot open " + file.string() + ": " + sqlite3_errstr(code));
    // Another program opening or writing the same file at this moment is waited for, not taken
    // for damage.
    sqlite3_busy_timeout(db, 5000);
    opened.CheckSound(file.string());
    return opened;
}

Database Database::OpenInMemory(std::string source) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(":memory:", &db, kOpenFlags, nullptr);
    Database opened(db, std::move(source));
    if (code != SQLITE_OK) throw DatabaseError(opened.m_source, code, sqlite3_errstr(code));
    return opened;
}

// Reading the schema and a quick check touch nothing, so a damaged file stays as it was.
void Database::CheckSound(const std::string& name) {
    try {
        Statement check(m_db, "PRAGMA quick_check", m_source);
        if (check.Step() && check.Text(0) != "ok")
            throw com::Error(DatabaseErrorNumber, m_source, check.Text(0));
    } catch (const com::Error& e) {
        throw com::Error(DatabaseErrorNumber, m_source,
                         "the file " + name + " is damaged and was left untouched (" + e.Description() + ")");
    }
}

void Database::Execute(std::string_view text) {
    char* message = nullptr;
    const int code = sqlite3_exec(m_db, std::string(text).c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string detail = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw DatabaseError(m_source, code, detail);
    }
}

Statement Database::Prepare(std::string_view text) { return Statement(m_db, text, m_source); }

StatementUse Database::Cached(std::string_view text) {
    auto found = m_cached.find(std::string(text));
    if (found == m_cached.end())
        found = m_cached.emplace(std::string(text), std::make_unique<Statement>(m_db, text, m_source)).first;
    found->second->Reset();
    return StatementUse(*found->second);
}

int64_t Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }
int Database::Changes() const { return sqlite3_changes(m_db); }

bool Database::InMemory() const {
    const char* file = sqlite3_db_filename(m_db, "main");
    return !file || !*file;
}

// Deferred: the first read takes the shared lock, which then holds until EndRead.
void Database::BeginRead() {
    if (m_reading || !sqlite3_get_autocommit(m_db)) return;
    Cached("BEGIN DEFERRED")->Step();
    m_reading = true;
}

void Database::EndRead() {
    if (!m_reading) return;
    m_reading = false;
    // A read-only transaction has nothing to lose: when SQLite ended it already, there is
    // nothing left to end.
    if (!sqlite3_get_autocommit(m_db)) Cached("COMMIT")->Step();
}

}  // namespace outside::sql
