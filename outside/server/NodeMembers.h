#pragma once
// The members of a node, shared by node objects and the server object (which is the root node).
// A node answers ResourceNode only when it is a resource and TemplateNode only when it is a
// template.

#include "server/NodeState.h"
#include "server/ServerStore.h"
#include "server/StatusObject.h"

#include "interfaces/ResourceNode.h"
#include "interfaces/TemplateNode.h"

#include "com/DispatchTable.h"

#include <memory>
#include <type_traits>

namespace outside {

class NodeMembers : public virtual ox::ResourceNode, public virtual ox::TemplateNode {
public:
    static constexpr com::Guid IID = ox::Node::IID;
    using BaseFace = ox::Node;

    std::string Guid() override { return Read("Node.Guid").guid; }
    std::string Name() override { return Read("Node.Name").name; }
    std::string ParentGuid() override { return Read("Node.ParentGuid").parent; }
    std::string ScopeText() override { return Read("Node.ScopeText").scope; }
    int32_t Type() override { return Read("Node.Type").type; }
    com::Ptr<ox::NodeStatus> Status() override;
    com::Ptr<ox::NodeCollection> Children() override;
    com::Ptr<ox::NodeRights> Rights() override;
    com::Ptr<ox::PropertyList> Properties() override;
    com::Date LastModified() override { return com::Date(Read("Node.LastModified").lastModified); }
    int32_t ApprovalStatus() override { return Read("Node.ApprovalStatus").approval; }
    com::Ptr<ox::ContentList> Contents() override;
    std::string MimeType() override { return Read("Node.MimeType").mimeType; }

    virtual const std::shared_ptr<NodeState>& SharedState() = 0;
    NodeState& State() { return *SharedState(); }

    // The late-bound members of a node, for the class C that holds them.
    template <class C>
    static const com::DispatchTable<C>& NodeTable();

protected:
    bool AnswersOwnFace(const com::Guid& iid) const;
    // The entry of every member: counted, failing when planned, then the node's (fresh) data.
    // Inline: a fill reads members of every node several times.
    const NodeRecord& Read(std::string_view member) {
        NodeState& state = State();
        state.Store().EnterMember(member);
        return state.Record();
    }
    ~NodeMembers() override;

private:
    com::Ptr<StatusObject> m_status;  // handed out again while the node keeps its state
};

template <class C>
const com::DispatchTable<C>& NodeMembers::NodeTable() {
    using N = NodeMembers;
    auto as = [](auto fn) { return static_cast<std::invoke_result_t<decltype(fn), N&> (C::*)()>(fn); };
    static const com::DispatchTable<C> table{
        com::Get(1, "Guid", as(&N::Guid)),
        com::Get(2, "Name", as(&N::Name)),
        com::Get(3, "ParentGuid", as(&N::ParentGuid)),
        com::Get(4, "ScopeText", as(&N::ScopeText)),
        com::Get(5, "Type", as(&N::Type)),
        com::Get(6, "Status", as(&N::Status)),
        com::Get(7, "Children", as(&N::Children)),
        com::Get(8, "Rights", as(&N::Rights)),
        com::Get(9, "Properties", as(&N::Properties)),
        com::Get(10, "LastModified", as(&N::LastModified)),
        com::Get(11, "ApprovalStatus", as(&N::ApprovalStatus)),
        com::Get(12, "Contents", as(&N::Contents)),
        com::Get(13, "MimeType", as(&N::MimeType)),
    };
    return table;
}

}  // namespace outside
