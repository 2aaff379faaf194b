/*
 * Owns one compiled SQLite statement and turns failures to prepare, bind or step it into thrown
 * database errors. A run goes in a fixed order: bind, Step() until it returns false, then Reset()
 * before binding again, as SQLite refuses to bind to a statement in mid-run. The column readers
 * work on the current row, so they need a Step() that returned true. The connection is borrowed
 * and must outlive the statement.
 */
#include "sqlite/Statement.h"

#include "sqlite/Database.h"

#include <sqlite3.h>

#include <utility>

namespace outside::sql {

Statement::Statement(sqlite3* db, std::string_view text, std::string source) : m_db(db), m_source(std::move(source)) {
    // The length is passed, so the text needs no terminator. Only its first SQL statement is
    // compiled. On failure SQLite leaves m_statement null, so throwing from the constructor leaks
    // nothing.
    const int code = sqlite3_prepare_v3(db, text.data(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                                        &m_statement, nullptr);
    if (code != SQLITE_OK) Fail(code);
}

// The source is left with a null statement, which its destructor may finalize without effect.
Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)), m_source(std::move(other.m_source)) {}

Statement::~Statement() { sqlite3_finalize(m_statement); }

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text before returning, so the caller's buffer may go
    // at once.
    const int code = sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK) Fail(code);
    return *this;
}

Statement& Statement::BindKept(int index, std::string_view text) {
    const int code = sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (code != SQLITE_OK) Fail(code);
    return *this;
}

Statement& Statement::Bind(int index, int64_t number) {
    if (const int code = sqlite3_bind_int64(m_statement, index, number); code != SQLITE_OK) Fail(code);
    return *this;
}

Statement& Statement::Bind(int index, double number) {
    if (const int code = sqlite3_bind_double(m_statement, index, number); code != SQLITE_OK) Fail(code);
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (const int code = sqlite3_bind_null(m_statement, index); code != SQLITE_OK) Fail(code);
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Read before the reset, which ends the failed run but, unlike Reset(), keeps the bindings.
    const int extended = sqlite3_extended_errcode(m_db);
    sqlite3_reset(m_statement);
    Fail(extended ? extended : code);
}

void Statement::Reset() {
    // The result is not checked: it only repeats the error of the last run, which Step() has
    // already thrown.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

// Int() and Real() give 0 for NULL, so only the column's type tells the two apart.
bool Statement::IsNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }
int64_t Statement::Int(int column) const { return sqlite3_column_int64(m_statement, column); }
double Statement::Real(int column) const { return sqlite3_column_double(m_statement, column); }
int Statement::ColumnType(int column) const { return sqlite3_column_type(m_statement, column); }

std::string Statement::Text(int column) const { return std::string(TextView(column)); }

// Through the column's value: one column lookup for the text and its length, not two. A statement
// is used by one thread only (connections open without their mutex), which is all that reading
// the value outside sqlite3_column_text asks for.
std::string_view Statement::TextView(int column) const {
    sqlite3_value* value = sqlite3_column_value(m_statement, column);
    // The text must be asked for before its length: this call converts the value, so an integer 42
    // becomes "42" and the byte count is then 2.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))) : std::string_view();
}

void Statement::Fail(int code) const { throw DatabaseError(m_source, code, sqlite3_errmsg(m_db)); }

}  // namespace outside::sql
