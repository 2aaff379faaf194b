#pragma once
// The do-nothing class published beside the IBindOLEDragDrop contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IBindOLEDragDrop.h"
#include "controls/DataObject.h"

namespace Panelkit::abstract {

class IBindOLEDragDrop final : public com::Object<IBindOLEDragDrop, Panelkit::IBindOLEDragDrop> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED1F-A438-11D3-B861-00C04F59224B}");

    void OLECompleteDrag(int32_t& /*Effect*/) override {}
    void OLEDragDrop(com::Ptr<controls::DataObject>& /*Data*/, int32_t& /*Effect*/, int16_t& /*Button*/, int16_t& /*Shift*/, const std::string& /*strItemDroppedOnKey*/) override {}
    void OLEDragOver(com::Ptr<controls::DataObject>& /*Data*/, int32_t& /*Effect*/, int16_t& /*Button*/, int16_t& /*Shift*/, const std::string& /*strItemOverKey*/, int16_t& /*State*/, bool /*bControlIsDragging*/) override {}
    void OLEGiveFeedback(int32_t& /*Effect*/, bool& /*DefaultCursors*/) override {}
    void OLESetData(com::Ptr<controls::DataObject>& /*Data*/, int16_t& /*DataFormat*/) override {}
    void OLEStartDrag(com::Ptr<controls::DataObject>& /*Data*/, int32_t& /*AllowedEffects*/) override {}

    static const com::DispatchTable<Panelkit::IBindOLEDragDrop>& Members() { return Panelkit::IBindOLEDragDrop::FaceMembers(); }
};

}  // namespace Panelkit::abstract
