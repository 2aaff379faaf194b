/*
 * Answers questions about a site: the GUID of a well-known container, the workflow state of a
 * node, and whether a node lies below a recycler. Each question takes the ServerStore from the
 * server it is given and enters an Operation there, so that it is counted and a planned failure
 * strikes before a table is read. A foreign server or node throws a plain com::Error, while a
 * refusal that comes from the data goes through the store and leaves an error record.
 */
#include "server/ServerUtilityObject.h"

#include "server/NodeMembers.h"
#include "server/NodeTypeNames.h"
#include "server/ServerObject.h"
#include "server/ServerStore.h"

namespace outside {

namespace {
constexpr char kSource[] = "OXInterfaces.ServerUtility";

// Raise keeps the record in the store, so a session can look the failure up by the description of
// the thrown error.
[[noreturn]] void Refuse(ServerStore& store, const std::string& what, const char* operation) {
    ErrorRecord error;
    error.number = server_err::BadRequest;
    error.description = what;
    error.sourceText2 = operation;
    store.Raise(std::move(error));
}

NodeMembers& NodeOf(const com::Ptr<ox::Node>& node) {
    auto* ours = dynamic_cast<NodeMembers*>(node.Get());
    if (!ours) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "not a node of this server");
    return *ours;
}
}  // namespace

ServerStore& ServerUtilityObject::StoreOf(const com::Ptr<ox::Server>& server) {
    auto* ours = dynamic_cast<ServerObject*>(server.Get());
    if (!ours) throw com::Error::Runtime(com::err::InvalidArgument, kSource, "not a server of this substitute");
    return *ours->Store();
}

std::string ServerUtilityObject::WellKnownGuid(const com::Ptr<ox::Session>&, const com::Ptr<ox::Server>& server,
                                               int32_t kind) {
    ServerStore& store = StoreOf(server);
    store.Enter(Operation::WellKnownGuid);
    auto select = store.Db().Cached("SELECT guid FROM well_known WHERE kind = ?1");
    select->Bind(1, int64_t{kind});
    if (!select->Step())
        Refuse(store, "The server has no well-known container of kind " + std::to_string(kind) + ".", "WellKnownGuid");
    return select->Text(0);
}

int32_t ServerUtilityObject::StateOf(const com::Ptr<ox::Server>& server, const com::Ptr<ox::Node>& node,
                                     int32_t type, const char* kind) {
    ServerStore& store = StoreOf(server);
    // The three state calls all count as WorkflowState. One on a foreign node counts too, because
    // NodeOf runs after Enter.
    store.Enter(Operation::WorkflowState);
    const NodeRecord& record = NodeOf(node).State().Record();
    if (record.type != type) Refuse(store, "The node " + Described(record) + " is not a " + kind + ".", "WorkflowState");
    return record.state;
}

int32_t ServerUtilityObject::PageState(const com::Ptr<ox::Session>&, const com::Ptr<ox::Server>& server,
                                       const com::Ptr<ox::Node>& node) {
    return StateOf(server, node, ox::ntPage, "page");
}

int32_t ServerUtilityObject::PostingState(const com::Ptr<ox::Session>&, const com::Ptr<ox::Server>& server,
                                          const com::Ptr<ox::Node>& node) {
    return StateOf(server, node, ox::ntPosting, "posting");
}

int32_t ServerUtilityObject::TemplateState(const com::Ptr<ox::Session>&, const com::Ptr<ox::Server>& server,
                                           const com::Ptr<ox::Node>& node) {
    return StateOf(server, node, ox::ntTemplate, "template");
}

bool ServerUtilityObject::IsInRecycler(const com::Ptr<ox::Session>&, const com::Ptr<ox::Server>& server,
                                       const com::Ptr<ox::Node>& node) {
    ServerStore& store = StoreOf(server);
    store.Enter(Operation::IsInRecycler);
    const auto& recyclers = store.Recyclers();
    // The walk starts at the parent, so a recycler is not in itself. For a node in folder F, with
    // F in recycler R, F is not in the set, its row gives R, and R ends the walk before its own
    // row is read.
    std::string ancestor = NodeOf(node).State().Record().parent;
    while (!ancestor.empty()) {
        if (recyclers.contains(ancestor)) return true;
        const auto record = store.ReadNode(ancestor);
        // The root's NULL parent reads as an empty string and a missing ancestor gives one too;
        // both end the walk with false.
        ancestor = record ? record->parent : std::string();
    }
    return false;
}

const com::DispatchTable<ServerUtilityObject>& ServerUtilityObject::Members() {
    using U = ServerUtilityObject;
    static const com::DispatchTable<U> table{
        com::Method(1, "WellKnownGuid", &U::WellKnownGuid), com::Method(2, "PageState", &U::PageState),
        com::Method(3, "PostingState", &U::PostingState),   com::Method(4, "TemplateState", &U::TemplateState),
        com::Method(5, "IsInRecycler", &U::IsInRecycler),
    };
    return table;
}

}  // namespace outside
