/*
 * Builds the objects a node hands out for its status, children, rights, properties and contents.
 * Each of these members calls Read first, which counts the call, fails it when planned and
 * refreshes a stale record, so a planned failure comes before anything is built.
 */
#include "server/NodeMembers.h"

#include "server/ContentListObject.h"
#include "server/PropertyListObject.h"
#include "server/RightsObject.h"
#include "server/ServerStore.h"
#include "server/StatusObject.h"

#include "interfaces/NodeTypeMask.h"

namespace outside {

NodeMembers::~NodeMembers() = default;

com::Ptr<ox::NodeStatus> NodeMembers::Status() {
    Read("Node.Status");
    const std::shared_ptr<NodeState>& state = SharedState();
    // The kept status object serves again only while it belongs to the present state; otherwise a
    // new one replaces it.
    if (!m_status || !m_status->Of(*state)) m_status = com::Make<StatusObject>(state);
    return m_status;
}

com::Ptr<ox::NodeCollection> NodeMembers::Children() {
    Read("Node.Children");
    return State().Children();
}

com::Ptr<ox::NodeRights> NodeMembers::Rights() { return com::Make<RightsObject>(Read("Node.Rights").rights); }

com::Ptr<ox::PropertyList> NodeMembers::Properties() {
    Read("Node.Properties");
    // The list gets a copy, which survives a refresh that drops the state's own values.
    return com::Make<PropertyListObject>(State().Properties());
}

com::Ptr<ox::ContentList> NodeMembers::Contents() {
    Read("Node.Contents");
    return com::Make<ContentListObject>(State().Contents());
}

// Asking for a face is no member call: it is not counted and never planned to fail.
bool NodeMembers::AnswersOwnFace(const com::Guid& iid) const {
    auto& self = const_cast<NodeMembers&>(*this);  // reading the type may refresh the node
    if (iid == ox::ResourceNode::IID) return self.State().Record().type == ox::ntResource;
    if (iid == ox::TemplateNode::IID) return self.State().Record().type == ox::ntTemplate;
    return false;
}

}  // namespace outside
