#pragma once
// ITreeviewDisplay: the host's display object of a tree; it names nodes and gives their icons.

#include "ContractTypes.h"

namespace Panelkit {

class ITreeviewDisplay : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EAF-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<ITreeviewDisplay>& FaceMembers();  // its members, late-bound

    virtual void SetTreeNodeName(com::Ptr<controls::Node> pNode) = 0;  // the node's key names the item
    virtual void SetTreeNodeIcon(com::Ptr<controls::Node> pNode) = 0;  // image keys of ListImages
    virtual com::Ptr<controls::ListImages> ListImages() = 0;           // copied by the tree at Init

protected:
    ~ITreeviewDisplay() override = default;
};

}  // namespace Panelkit
