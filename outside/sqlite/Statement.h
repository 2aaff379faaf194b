#pragma once
// A prepared statement. Values go in only as bound parameters (1-based), never spliced into the
// text. Step() returns true while there is a row to read.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace outside::sql {

class Statement {
public:
    Statement(sqlite3* db, std::string_view text, std::string source);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::string_view text);
    // Not copied: the text must stay as it is until the statement has run and is reset.
    Statement& BindKept(int index, std::string_view text);
    Statement& Bind(int index, int64_t number);
    Statement& Bind(int index, double number);
    Statement& BindNull(int index);

    bool Step();   // fails with a database error naming the source
    void Reset();  // ready to run again; the bindings are cleared

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    // The text of the current row, valid until the statement steps again or is reset.
    std::string_view TextView(int column) const;
    int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL

private:
    [[noreturn]] void Fail(int code) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    std::string m_source;
};

}  // namespace outside::sql
