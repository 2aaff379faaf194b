#pragma once
// One node of the content tree. The server hands out one object per GUID while it is
// cached. Resources and templates answer their own faces (ResourceNode, TemplateNode) too.

#include "interfaces/NodeCollection.h"
#include "interfaces/NodeRights.h"
#include "interfaces/NodeStatus.h"
#include "interfaces/PropertyList.h"
#include "com/Date.h"

#include <cstdint>
#include <string>

namespace ox {

class Node : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{B6BAB858-4A50-11D1-9945-00A024E64816}");

    // The date the server gives for "no date": 1 January 3000, 00:00:00.
    static constexpr com::Date NoDate{401769.0};
    static constexpr int32_t Approved = 1;  // ApprovalStatus of an approved node

    virtual std::string Guid() = 0;
    virtual std::string Name() = 0;
    virtual std::string ParentGuid() = 0;  // empty for the server root
    virtual std::string ScopeText() = 0;
    virtual int32_t Type() = 0;  // a NodeTypeMask value
    virtual com::Ptr<NodeStatus> Status() = 0;
    virtual com::Ptr<NodeCollection> Children() = 0;  // the same object on every call
    virtual com::Ptr<NodeRights> Rights() = 0;
    virtual com::Ptr<PropertyList> Properties() = 0;
    virtual com::Date LastModified() = 0;  // UTC; NoDate when none
    virtual int32_t ApprovalStatus() = 0;

protected:
    ~Node() override = default;
};

}  // namespace ox
