#pragma once
// The do-nothing class published beside the IQVTextDisplay contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IQVTextDisplay.h"

namespace Panelkit::abstract {

class IQVTextDisplay final : public com::Object<IQVTextDisplay, Panelkit::IQVTextDisplay> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{2AA3554D-068E-11D4-92C6-00C04F8F3914}");

    void SetCaption(const std::string& /*caption*/) override {}
    std::string Caption() override { return {}; }
    void GetDataValue(const std::string& /*strDataField*/, std::string& /*strDataValue*/) override {}
    void SetDataValue() override {}

    static const com::DispatchTable<Panelkit::IQVTextDisplay>& Members() { return Panelkit::IQVTextDisplay::FaceMembers(); }
};

}  // namespace Panelkit::abstract
