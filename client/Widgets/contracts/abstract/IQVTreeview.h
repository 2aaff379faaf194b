#pragma once
// The do-nothing class published beside the IQVTreeview contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IQVTreeview.h"
#include "controls/Picture.h"
#include "contracts/IWidget.h"
#include "contracts/ITreeviewDisplay.h"

namespace Panelkit::abstract {

class IQVTreeview final : public com::Object<IQVTreeview, Panelkit::IQVTreeview> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED2E-A438-11D3-B861-00C04F59224B}");

    void Expand(const std::string& /*strNodeGUID*/) override {}
    void SetTreeviewDisplay(com::Ptr<Panelkit::ITreeviewDisplay> /*display*/) override {}
    com::Ptr<Panelkit::IWidget> Widget() override { return {}; }
    void AddChild(const std::string& /*strParentKey*/, const std::string& /*strkeyChildKey*/) override {}
    void AddNewIconToImagList(int32_t /*i*/, const std::string& /*strKey*/, com::Ptr<controls::IPictureDisp> /*pPicture*/) override {}

    static const com::DispatchTable<Panelkit::IQVTreeview>& Members() { return Panelkit::IQVTreeview::FaceMembers(); }
};

}  // namespace Panelkit::abstract
