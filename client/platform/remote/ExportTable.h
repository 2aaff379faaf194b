#pragma once
// ExportTable: the objects this process lends to other processes, each counted per borrower. An
// object stays alive while some borrower holds a reference; a borrower that leaves the bus gives
// all of its references back.

#include "com/Ptr.h"
#include "com/Unknown.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace remote {

class ExportTable {
public:
    // One more reference for the borrower; the same object keeps the same id while lent.
    uint64_t Lend(const com::Ptr<com::Unknown>& object, const std::string& borrower);
    // The lent object, only for a borrower holding a reference (others fail with error 5).
    com::Ptr<com::Unknown> Find(uint64_t id, const std::string& borrower) const;
    // The object behind an id this process lent to anyone (an object coming home), or nothing.
    com::Ptr<com::Unknown> FindLent(uint64_t id) const;
    // The objects whose last reference went; the caller lets them go outside its bookkeeping.
    std::vector<com::Ptr<com::Unknown>> Release(uint64_t id, const std::string& borrower, uint32_t count);
    std::vector<com::Ptr<com::Unknown>> ReleaseBorrower(const std::string& borrower);
    bool Empty() const { return m_byId.empty(); }

private:
    struct Loan {
        com::Ptr<com::Unknown> object;
        std::map<std::string, uint32_t> references;  // by borrower's unique bus name
    };
    std::vector<com::Ptr<com::Unknown>> Settle(uint64_t id);

    uint64_t m_nextId = 1;
    std::unordered_map<uint64_t, Loan> m_byId;
    std::unordered_map<const com::Unknown*, uint64_t> m_idOf;
};

}  // namespace remote
