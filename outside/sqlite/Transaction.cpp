#include "sqlite/Transaction.h"

#include "sqlite/Database.h"

namespace outside::sql {

Transaction::Transaction(Database& db) : m_db(db) {
    m_db.EndRead();
    m_db.Cached("BEGIN IMMEDIATE")->Step();
}

Transaction::~Transaction() {
    if (m_done) return;
    try {
        m_db.Cached("ROLLBACK")->Step();
    } catch (...) {
        // SQLite has rolled back already when the failure that brought us here ended the transaction.
    }
}

void Transaction::Commit() {
    m_db.Cached("COMMIT")->Step();
    m_done = true;
}

}  // namespace outside::sql
