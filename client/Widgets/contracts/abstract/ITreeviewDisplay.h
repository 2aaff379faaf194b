#pragma once
// The do-nothing class published beside the ITreeviewDisplay contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/ITreeviewDisplay.h"
#include "controls/ImageList.h"
#include "controls/Node.h"

namespace Panelkit::abstract {

class ITreeviewDisplay final : public com::Object<ITreeviewDisplay, Panelkit::ITreeviewDisplay> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED2C-A438-11D3-B861-00C04F59224B}");

    void SetTreeNodeName(com::Ptr<controls::Node> /*pNode*/) override {}
    void SetTreeNodeIcon(com::Ptr<controls::Node> /*pNode*/) override {}
    com::Ptr<controls::ListImages> ListImages() override { return {}; }

    static const com::DispatchTable<Panelkit::ITreeviewDisplay>& Members() { return Panelkit::ITreeviewDisplay::FaceMembers(); }
};

}  // namespace Panelkit::abstract
