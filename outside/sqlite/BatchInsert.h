#pragma once
// Rows inserted many to a statement, for bulk loads. Each statement run costs SQLite far more than
// the row it inserts (cursors opened and closed, the statement halted and reset), so rows are
// collected here and inserted RowsPerStatement at a time. Their values are kept here until they
// are inserted, and bound without another copy.
//
//   batch.Text(guid).Int(position).Null().EndRow();  ...  batch.Flush();
//
// A row is in the database only after the Flush() or EndRow() that inserts it; a failure to
// insert is raised there, as a database error.

#include "sqlite/Statement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace outside::sql {

class Database;

class BatchInsert {
public:
    static constexpr int RowsPerStatement = 32;

    // `into`: "table(column, ...)" with `columns` columns.
    BatchInsert(Database& db, std::string_view into, int columns);

    // The next value of the row being collected.
    BatchInsert& Text(std::string_view text);
    BatchInsert& Int(int64_t number);
    BatchInsert& Real(double number);
    BatchInsert& Null();
    void EndRow();  // inserts the rows collected once there are RowsPerStatement of them
    void Flush();   // inserts every row collected

private:
    struct Value {
        enum class Kind { Null, Int, Real, Text } kind = Kind::Null;
        int64_t integer = 0;
        double real = 0;
        std::string text;  // kept between rows, so a batch reuses its room
    };

    Value& Next();
    void Insert(Statement& statement, std::size_t firstValue, std::size_t rows);

    int m_columns;
    std::vector<Value> m_values;  // RowsPerStatement rows
    std::size_t m_filled = 0;     // values given so far
    Statement m_many;             // RowsPerStatement rows at a time
    Statement m_one;              // the rows left at a flush
};

}  // namespace outside::sql
