/*
 * Keeps two maps in step, id to loan and object address to id, so that lending an object again
 * finds its id. Both release paths end in Settle, which drops a loan without borrowers from both
 * maps and hands the object to the caller.
 */
#include "ExportTable.h"

#include "com/Error.h"

namespace remote {

uint64_t ExportTable::Lend(const com::Ptr<com::Unknown>& object, const std::string& borrower) {
    const auto known = m_idOf.find(object.Get());
    // Ids count up and are not reused, so a stale id cannot name a later object.
    const uint64_t id = known != m_idOf.end() ? known->second : m_nextId++;
    Loan& loan = m_byId[id];
    loan.object = object;
    ++loan.references[borrower];
    m_idOf[object.Get()] = id;
    return id;
}

com::Ptr<com::Unknown> ExportTable::Find(uint64_t id, const std::string& borrower) const {
    const auto found = m_byId.find(id);
    if (found == m_byId.end() || !found->second.references.contains(borrower))
        throw com::Error::Runtime(com::err::InvalidArgument, "DeskRemote", "no object " + std::to_string(id) + " was lent to " + borrower);
    return found->second.object;
}

com::Ptr<com::Unknown> ExportTable::FindLent(uint64_t id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? com::Ptr<com::Unknown>() : found->second.object;
}

std::vector<com::Ptr<com::Unknown>> ExportTable::Release(uint64_t id, const std::string& borrower, uint32_t count) {
    const auto found = m_byId.find(id);
    if (found == m_byId.end()) return {};
    auto& references = found->second.references;
    const auto held = references.find(borrower);
    if (held == references.end()) return {};
    // Releasing 5 of 3 held references drops the borrower instead of wrapping the unsigned count.
    if (held->second <= count) references.erase(held);
    else held->second -= count;
    return Settle(id);
}

std::vector<com::Ptr<com::Unknown>> ExportTable::ReleaseBorrower(const std::string& borrower) {
    // Ids are collected first because Settle erases from m_byId, which would invalidate the loop's
    // iterator.
    std::vector<uint64_t> ids;
    for (auto& [id, loan] : m_byId)
        if (loan.references.erase(borrower)) ids.push_back(id);
    std::vector<com::Ptr<com::Unknown>> gone;
    for (const uint64_t id : ids)
        for (com::Ptr<com::Unknown>& object : Settle(id)) gone.push_back(std::move(object));
    return gone;
}

std::vector<com::Ptr<com::Unknown>> ExportTable::Settle(uint64_t id) {
    // Not checked against end(): callers pass an id they have just found in the table.
    const auto found = m_byId.find(id);
    if (!found->second.references.empty()) return {};
    std::vector<com::Ptr<com::Unknown>> gone{std::move(found->second.object)};
    m_idOf.erase(gone.front().Get());
    m_byId.erase(found);
    return gone;
}

}  // namespace remote
