#include "server/NodeMembers.h"

#include "server/ContentListObject.h"
#include "server/PropertyListObject.h"
#include "server/RightsObject.h"
#include "server/StatusObject.h"

#include "interfaces/NodeTypeMask.h"

namespace outside {

com::Ptr<ox::NodeStatus> NodeMembers::Status() { return com::Make<StatusObject>(SharedState()); }

com::Ptr<ox::NodeRights> NodeMembers::Rights() { return com::Make<RightsObject>(State().Record().rights); }

com::Ptr<ox::PropertyList> NodeMembers::Properties() { return com::Make<PropertyListObject>(State().Properties()); }

com::Ptr<ox::ContentList> NodeMembers::Contents() { return com::Make<ContentListObject>(State().Contents()); }

bool NodeMembers::AnswersOwnFace(const com::Guid& iid) const {
    auto& self = const_cast<NodeMembers&>(*this);  // reading the type may refresh the node
    if (iid == ox::ResourceNode::IID) return self.Type() == ox::ntResource;
    if (iid == ox::TemplateNode::IID) return self.Type() == ox::ntTemplate;
    return false;
}

}  // namespace outside
