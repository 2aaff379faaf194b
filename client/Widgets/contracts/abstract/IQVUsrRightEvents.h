#pragma once
// The do-nothing class published beside the IQVUsrRightEvents contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IQVUsrRightEvents.h"

namespace Panelkit::abstract {

class IQVUsrRightEvents final : public com::Object<IQVUsrRightEvents, Panelkit::IQVUsrRightEvents> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{2AA35551-068E-11D4-92C6-00C04F8F3914}");

    void ClickEvent(int32_t /*lIndex*/) override {}

    static const com::DispatchTable<Panelkit::IQVUsrRightEvents>& Members() { return Panelkit::IQVUsrRightEvents::FaceMembers(); }
};

}  // namespace Panelkit::abstract
