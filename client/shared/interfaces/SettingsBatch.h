#pragma once
// A settings store that can write several values as one: what is written between BeginBatch and
// CommitBatch lands together or not at all, so a crash in the middle leaves the old values. Batches
// nest (only the outermost commit writes); CancelBatch drops everything since the outermost
// BeginBatch. A store without this face writes each value on its own.

#include "interfaces/Settings.h"

#include <utility>

namespace ox {

class SettingsBatch : public virtual com::Unknown {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{BD62DF6A-46FD-4281-B237-3A52F1A77CBD}");

    virtual void BeginBatch() = 0;
    virtual void CommitBatch() = 0;
    virtual void CancelBatch() noexcept = 0;

protected:
    ~SettingsBatch() override = default;
};

// Runs body, whose writes to store land together where the store can batch them.
template <class Body>
void WriteTogether(const com::Ptr<Settings>& store, Body&& body) {
    const com::Ptr<SettingsBatch> batch = com::Query<SettingsBatch>(store);
    if (!batch) return std::forward<Body>(body)();
    batch->BeginBatch();
    try {
        std::forward<Body>(body)();
    } catch (...) {
        batch->CancelBatch();
        throw;
    }
    batch->CommitBatch();
}

}  // namespace ox
