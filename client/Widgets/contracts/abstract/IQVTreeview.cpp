#include "contracts/abstract/IQVTreeview.h"

#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
const com::ClassRegistration registration({"Panelkit.IQVTreeview", IQVTreeview::CLSID, Panelkit::IQVTreeview::IID, kTypeLibrary, false,
                                           nullptr});
}  // namespace

const com::DispatchTable<IQVTreeview>& IQVTreeview::Members() {
    static const com::DispatchTable<IQVTreeview> table{
        com::Method(1, "Expand", &IQVTreeview::Expand),
        com::Set(2, "TreeviewDisplay", &IQVTreeview::SetTreeviewDisplay),
        com::Get(3, "Widget", &IQVTreeview::Widget),
        com::Method(4, "AddChild", &IQVTreeview::AddChild),
        com::Method(5, "AddNewIconToImagList", &IQVTreeview::AddNewIconToImagList),
    };
    return table;
}

}  // namespace Panelkit::abstract
