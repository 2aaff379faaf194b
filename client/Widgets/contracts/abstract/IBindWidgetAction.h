#pragma once
// The do-nothing class published beside the IBindWidgetAction contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IBindWidgetAction.h"

namespace Panelkit::abstract {

class IBindWidgetAction final : public com::Object<IBindWidgetAction, Panelkit::IBindWidgetAction> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED23-A438-11D3-B861-00C04F59224B}");

    void Click(const std::string& /*strKey*/) override {}
    bool DblClick(const std::string& /*strKey*/) override { return {}; }
    void BeforeLabelEdit(const std::string& /*strKey*/, int16_t& /*cancel*/) override {}
    void AfterLabelEdit(int16_t& /*cancel*/, const std::string& /*NewString*/) override {}
    std::string GetToolTipText(const std::string& /*strKey*/) override { return {}; }

    static const com::DispatchTable<Panelkit::IBindWidgetAction>& Members() { return Panelkit::IBindWidgetAction::FaceMembers(); }
};

}  // namespace Panelkit::abstract
