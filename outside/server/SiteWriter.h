#pragma once
// The writes of the sample host, each one transaction, each making the touched nodes' next
// reads come from the database.

#include <cstdint>
#include <string>

namespace outside {

class ServerStore;
struct NodeRecord;

class SiteWriter {
public:
    explicit SiteWriter(ServerStore& store) : m_store(store) {}

    std::string CreateNode(const std::string& parentGuid, const std::string& name, int32_t type);
    void Rename(const std::string& guid, const std::string& name);
    void Move(const std::string& guid, const std::string& newParentGuid);
    void Delete(const std::string& guid);
    void Approve(const std::string& guid);

private:
    NodeRecord Require(const std::string& guid);
    void RequireContainer(const NodeRecord& parent, const NodeRecord& child);
    void PlaceUnder(const std::string& guid, const std::string& parentGuid);
    void RemoveForGood(const std::string& guid);
    bool IsWellKnown(const std::string& guid);
    bool IsInside(const std::string& guid, const std::string& ancestor);
    [[noreturn]] void Refuse(const std::string& what, const std::string& guid);

    ServerStore& m_store;
};

}  // namespace outside
