#pragma once
// The content server over its database. It is also the root node: fetching the root's GUID gives
// the server object itself. Every other node is one object per GUID while it is cached.

#include "server/NodeMembers.h"
#include "server/NodeObject.h"

#include "interfaces/Server.h"

#include "com/Object.h"

#include <array>
#include <memory>
#include <string>
#include <absl/container/flat_hash_map.h>

namespace outside {

class ServerStore;

class ServerObject final : public com::Object<ServerObject, ox::Server, NodeMembers> {
public:
    explicit ServerObject(std::shared_ptr<ServerStore> store);
    ~ServerObject() override;

    com::Ptr<ox::Node> GetNodeByGuid(const std::string& guid, bool flag) override;
    com::Ptr<ox::UserNode> GetUserNodeByGuid(const std::string& guid) override;
    void SetQuery(const std::string& name) override;
    void SetQueryParameter(const std::string& name, const com::Variant& value, bool flag) override;
    com::Ptr<ox::GuidList> RunQuery() override;

    const std::shared_ptr<NodeState>& SharedState() override;  // the root's
    void DropCache();  // the next fetch of every node reads the database
    const std::shared_ptr<ServerStore>& Store() const { return m_store; }

    // Late binding answers the server's members and the root node's.
    com::DispId IdOfName(std::string_view name) const override;
    com::Variant Invoke(com::DispId id, com::CallKind kind, std::span<com::Variant> args) override;
    bool HasEntry(com::DispId id, com::CallKind kind) const override;

private:
    static const com::DispatchTable<ServerObject>& ServerTable();
    [[noreturn]] void FailQuery(const std::string& what);

    std::shared_ptr<ServerStore> m_store;
    std::shared_ptr<NodeState> m_root;
    NodeObject* Cached(const std::string& guid);  // a node fetched lately, or nothing
    void Remember(NodeObject* node);

    absl::flat_hash_map<std::string, com::Ptr<NodeObject>> m_nodes;
    // The nodes fetched last, in m_nodes: a fill fetches each child several times in a row, and
    // its container in between.
    std::array<NodeObject*, 2> m_recent{};
    std::size_t m_older = 0;  // the entry of m_recent the next new node replaces
    std::string m_query;
    std::string m_queryNode;  // the "GuidOfNode" parameter
};

}  // namespace outside
