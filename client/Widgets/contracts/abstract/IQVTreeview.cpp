/*
 * Lists the IQVTreeview contract and its do-nothing class for lookup as static objects are
 * constructed, and supplies the contract's dispatch table, which that class hands out through its
 * own Members.
 */
#include "contracts/abstract/IQVTreeview.h"

#include "com/Faces.h"
#include "com/Registry.h"

namespace Panelkit::abstract {

namespace {
// The false flag and null factory go together: the class has an entry, but nothing can be created
// through it.
const com::ClassRegistration registration({"Panelkit.IQVTreeview", IQVTreeview::CLSID, Panelkit::IQVTreeview::IID, kTypeLibrary, false,
                                           nullptr});
const com::FaceRegistration<Panelkit::IQVTreeview> face("IQVTreeview");
}  // namespace

}  // namespace Panelkit::abstract

namespace Panelkit {

const com::DispatchTable<IQVTreeview>& IQVTreeview::FaceMembers() {
    static const com::DispatchTable<IQVTreeview> table{
        com::Method(1, "Expand", &IQVTreeview::Expand),
        com::Set(2, "TreeviewDisplay", &IQVTreeview::SetTreeviewDisplay),
        com::Get(3, "Widget", &IQVTreeview::Widget),
        com::Method(4, "AddChild", &IQVTreeview::AddChild),
        com::Method(5, "AddNewIconToImagList", &IQVTreeview::AddNewIconToImagList),
    };
    return table;
}

}  // namespace Panelkit
