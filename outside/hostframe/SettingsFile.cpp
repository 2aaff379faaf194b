/*
 * Keeps named values in one SQLite table, with reads and writes going through cached statements. A
 * write commits by itself unless a batch is open, when it waits in the batch's transaction for the
 * outermost CommitBatch. Batches nest by a depth count, and CancelBatch ends all levels at once.
 */
#include "hostframe/SettingsFile.h"

#include "hostframe/StoredValue.h"
#include "xdg/XdgBase.h"

#include "controls/RegularFile.h"

namespace outside {

namespace {
constexpr char kSource[] = "Hostframe.Settings";
}

SettingsFile::SettingsFile(sql::Database db, std::filesystem::path file) : m_db(std::move(db)), m_file(std::move(file)) {}

std::filesystem::path SettingsFile::DefaultPath() {
    std::filesystem::path config = xdg::ConfigHome();
    if (config.empty()) config = std::filesystem::temp_directory_path();
    return config / "quorvane" / "deskhost" / "settings.db";
}

com::Ptr<SettingsFile> SettingsFile::Open(const std::filesystem::path& file) {
    try {
        // A folder, pipe or device in its place would hang or fail deep inside the database.
        controls::RegularFile::RequireIfPresent(file, SettingsFileError, kSource);
        sql::Database db = sql::Database::OpenFile(file, kSource);
        db.Execute("PRAGMA synchronous = FULL");
        // NOCASE on the key makes lookups and the upsert's conflict check ignore the case of ASCII
        // letters, so "Width" and "WIDTH" are one row.
        db.Execute("CREATE TABLE IF NOT EXISTS settings(name TEXT PRIMARY KEY COLLATE NOCASE, type INTEGER NOT NULL, value)");
        return com::Make<SettingsFile>(std::move(db), file);
    } catch (const com::Error& e) {
        throw com::Error(SettingsFileError, kSource, "The settings store cannot be used: " + e.Description());
    }
}

bool SettingsFile::Exists(const std::string& name) {
    auto select = m_db.Cached("SELECT 1 FROM settings WHERE name = ?1");
    select->Bind(1, name);
    return select->Step();
}

com::Variant SettingsFile::Item(const std::string& name) {
    auto select = m_db.Cached("SELECT type, value FROM settings WHERE name = ?1");
    select->Bind(1, name);
    // An absent name gives Empty, as a stored Empty does; Exists tells the two apart.
    return select->Step() ? ReadStoredValue(*select, 0) : com::Variant();
}

// One statement in autocommit mode is one transaction.
void SettingsFile::SetItem(const std::string& name, const com::Variant& value) {
    auto upsert = m_db.Cached(
        "INSERT INTO settings(name, type, value) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(name) DO UPDATE SET type = excluded.type, value = excluded.value");
    upsert->Bind(1, name);
    BindStoredValue(*upsert, 2, value, name);
    upsert->Step();
}

void SettingsFile::SetItemRef(const std::string& name, const com::Variant& value) { SetItem(name, value); }

void SettingsFile::BeginBatch() {
    // Only the outermost call opens a transaction, and the depth grows after that, so a failed
    // start leaves no batch counted.
    if (m_batchDepth == 0) m_batch.emplace(m_db);
    ++m_batchDepth;
}

// A failing commit leaves the batch rolled back: none of its values were written.
void SettingsFile::CommitBatch() {
    // After two BeginBatch calls the first commit only lowers the depth from 2 to 1 and the second
    // writes; a commit with no batch open does nothing.
    if (m_batchDepth == 0 || --m_batchDepth > 0) return;
    try {
        m_batch->Commit();
    } catch (...) {
        m_batch.reset();
        throw;
    }
    m_batch.reset();
}

void SettingsFile::CancelBatch() noexcept {
    // With the depth at 0, commits still due from outer levels do nothing.
    m_batchDepth = 0;
    m_batch.reset();
}

const com::DispatchTable<SettingsFile>& SettingsFile::Members() {
    static const com::DispatchTable<SettingsFile> table{
        com::Method(1, "Exists", &SettingsFile::Exists),
        com::Get(0, "Item", &SettingsFile::Item),
        com::Let(0, "Item", &SettingsFile::SetItem),
        com::Set(0, "Item", &SettingsFile::SetItemRef),
    };
    return table;
}

}  // namespace outside
