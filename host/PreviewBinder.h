#pragma once
// The action binder of the package preview's tree and users list: a preview is read only, so it
// refuses every rename, opens nothing on a double click and has no tooltips.

#include "contracts/IBindWidgetAction.h"

namespace deskhost {

class PreviewBinder final : public com::Object<PreviewBinder, Panelkit::IBindWidgetAction> {
public:
    void Click(const std::string&) override {}
    bool DblClick(const std::string&) override { return false; }
    void BeforeLabelEdit(const std::string&, int16_t& cancel) override { cancel = com::Variant::True; }
    void AfterLabelEdit(int16_t& cancel, const std::string&) override { cancel = com::Variant::True; }
    std::string GetToolTipText(const std::string&) override { return {}; }

    static const com::DispatchTable<PreviewBinder>& Members();
};

}  // namespace deskhost
