#pragma once
// The settings store kept between runs: one SQLite file, one transaction per write or per batch of
// writes, so a crash or a kill at any moment leaves every value (every batch) old or new. Values
// read back with the type they were written with. A damaged file is reported and left as it is.

#include "interfaces/Settings.h"
#include "interfaces/SettingsBatch.h"

#include "sqlite/Database.h"
#include "sqlite/Transaction.h"

#include "com/Object.h"

#include <filesystem>
#include <optional>

namespace outside {

// Error number of a settings file that cannot be used.
inline constexpr int32_t SettingsFileError = com::err::ObjectErrorBase + 0x310;

class SettingsFile final : public com::Object<SettingsFile, ox::Settings, ox::SettingsBatch> {
public:
    // Opens the file, creating it when missing; a damaged file fails with SettingsFileError.
    static com::Ptr<SettingsFile> Open(const std::filesystem::path& file);
    // "$XDG_CONFIG_HOME/quorvane/deskhost/settings.db" ($HOME/.config when the variable is unset).
    static std::filesystem::path DefaultPath();

    bool Exists(const std::string& name) override;
    com::Variant Item(const std::string& name) override;
    void SetItem(const std::string& name, const com::Variant& value) override;
    void SetItemRef(const std::string& name, const com::Variant& value) override;  // objects cannot be kept

    void BeginBatch() override;
    void CommitBatch() override;
    void CancelBatch() noexcept override;

    const std::filesystem::path& File() const { return m_file; }

    static const com::DispatchTable<SettingsFile>& Members();

    SettingsFile(sql::Database db, std::filesystem::path file);  // use Open

private:
    sql::Database m_db;
    std::filesystem::path m_file;
    std::optional<sql::Transaction> m_batch;  // open while a batch is
    int m_batchDepth = 0;
};

}  // namespace outside
