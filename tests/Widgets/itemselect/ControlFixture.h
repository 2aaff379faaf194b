#pragma once
// One item-selection control on the sample site, with its events and change reports recorded.

#include "ItemSelectFixture.h"

#include "itemselect/ctlItemSelect.h"

namespace itemselect_test {

class ControlFixture : public ItemSelectFixture {
protected:
    ControlFixture() {
        control->OnSelectedItemKeyChanged.Connect([this](const std::string& key) { events.push_back(key); });
        control->PropertyChanged.Connect([this](const std::string& name) { changes.push_back(name); });
    }

    void InitControl() { control->Init(site->Session(), site->Server(), window, false); }
    void UseMode(Panelkit::eDIALOG_TYPE type) { control->Dialog()->SetDisplayType(type); }

    com::Ptr<Panelkit::ctlItemSelect> control = com::Make<Panelkit::ctlItemSelect>();
    std::vector<std::string> events;   // OnSelectedItemKeyChanged, in order
    std::vector<std::string> changes;  // properties reported as changed to the container
};

}  // namespace itemselect_test
