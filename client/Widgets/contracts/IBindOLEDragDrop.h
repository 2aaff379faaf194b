#pragma once
// IBindOLEDragDrop: the host's drag-and-drop binder. Each member forwards the platform's drag event
// of the same name; the by-reference arguments carry the binder's changes back to the platform.

#include "ContractTypes.h"

namespace Panelkit {

class IBindOLEDragDrop : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EA6-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IBindOLEDragDrop>& FaceMembers();  // its members, late-bound

    virtual void OLECompleteDrag(int32_t& Effect) = 0;
    virtual void OLEDragDrop(com::Ptr<controls::DataObject>& Data, int32_t& Effect, int16_t& Button, int16_t& Shift,
                             const std::string& strItemDroppedOnKey) = 0;
    virtual void OLEDragOver(com::Ptr<controls::DataObject>& Data, int32_t& Effect, int16_t& Button, int16_t& Shift,
                             const std::string& strItemOverKey, int16_t& State, bool bControlIsDragging) = 0;
    virtual void OLEGiveFeedback(int32_t& Effect, bool& DefaultCursors) = 0;
    virtual void OLESetData(com::Ptr<controls::DataObject>& Data, int16_t& DataFormat) = 0;
    virtual void OLEStartDrag(com::Ptr<controls::DataObject>& Data, int32_t& AllowedEffects) = 0;

protected:
    ~IBindOLEDragDrop() override = default;
};

}  // namespace Panelkit
