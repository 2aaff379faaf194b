#pragma once
// A write transaction: everything in it lands together or not at all. It rolls back unless
// Commit() was called, so an error thrown inside leaves the database as it was.

namespace outside::sql {

class Database;

class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& m_db;
    bool m_done = false;
};

}  // namespace outside::sql
