/*
 * Collects values given one at a time in a flat array of slots, row after row, and binds them to
 * one of two INSERT statements prepared in the constructor. EndRow() inserts once the array is
 * full, through the many-row statement; Flush() also sends a smaller remainder, row by row,
 * through the single-row one. Destruction inserts nothing, so a load must end with Flush().
 */
#include "sqlite/BatchInsert.h"

#include "sqlite/Database.h"

#include <stdexcept>

namespace outside::sql {

namespace {
// Parameters are numbered straight on across the rows, in the order the values are collected:
// "t(a, b)" with 2 columns and 2 rows gives INSERT INTO t(a, b) VALUES(?1, ?2), (?3, ?4).
std::string InsertText(std::string_view into, int columns, int rows) {
    std::string text = "INSERT INTO " + std::string(into) + " VALUES";
    int parameter = 0;
    for (int row = 0; row < rows; ++row) {
        text += row == 0 ? "(" : ", (";
        for (int column = 0; column < columns; ++column)
            text += (column == 0 ? "?" : ", ?") + std::to_string(++parameter);
        text += ')';
    }
    return text;
}
}  // namespace

// Both statements are compiled here, so the table must exist by now.
BatchInsert::BatchInsert(Database& db, std::string_view into, int columns)
    : m_columns(columns),
      m_values(static_cast<std::size_t>(columns * RowsPerStatement)),
      m_many(db.Prepare(InsertText(into, columns, RowsPerStatement))),
      m_one(db.Prepare(InsertText(into, columns, 1))) {}

BatchInsert::Value& BatchInsert::Next() {
    // More values than the rows hold is a fault of the caller, not of the data.
    if (m_filled == m_values.size()) throw std::logic_error("BatchInsert: a row has more values than columns");
    // The slot may still hold a value of an earlier batch; Insert() reads only the field its new
    // kind names.
    return m_values[m_filled++];
}

BatchInsert& BatchInsert::Text(std::string_view text) {
    Value& value = Next();
    value.kind = Value::Kind::Text;
    value.text.assign(text);
    return *this;
}

BatchInsert& BatchInsert::Int(int64_t number) {
    Value& value = Next();
    value.kind = Value::Kind::Int;
    value.integer = number;
    return *this;
}

BatchInsert& BatchInsert::Real(double number) {
    Value& value = Next();
    value.kind = Value::Kind::Real;
    value.real = number;
    return *this;
}

BatchInsert& BatchInsert::Null() {
    Next().kind = Value::Kind::Null;
    return *this;
}

void BatchInsert::EndRow() {
    if (m_filled % static_cast<std::size_t>(m_columns) != 0) throw std::logic_error("BatchInsert: a row ended short");
    if (m_filled == m_values.size()) Flush();
}

void BatchInsert::Flush() {
    // With 3 columns, 15 values make 5 rows, starting at slots 0, 3, 6, 9 and 12.
    const std::size_t rows = m_filled / static_cast<std::size_t>(m_columns);
    m_filled = 0;  // a failed insert leaves nothing behind to insert again
    if (rows == RowsPerStatement) return Insert(m_many, 0, rows);
    for (std::size_t row = 0; row < rows; ++row) Insert(m_one, row * static_cast<std::size_t>(m_columns), 1);
}

void BatchInsert::Insert(Statement& statement, std::size_t firstValue, std::size_t rows) {
    const std::size_t count = rows * static_cast<std::size_t>(m_columns);
    for (std::size_t i = 0; i < count; ++i) {
        const Value& value = m_values[firstValue + i];
        const int parameter = static_cast<int>(i) + 1;
        switch (value.kind) {
            case Value::Kind::Null: statement.BindNull(parameter); break;
            case Value::Kind::Int: statement.Bind(parameter, value.integer); break;
            case Value::Kind::Real: statement.Bind(parameter, value.real); break;
            // SQLite reads the text straight from the slot, which is not written again before
            // Step() has run and Reset() has dropped the pointer.
            case Value::Kind::Text: statement.BindKept(parameter, value.text); break;
        }
    }
    statement.Step();
    statement.Reset();
}

}  // namespace outside::sql
