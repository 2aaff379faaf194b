#include "Formwork/DialogRequest.h"

namespace Formwork {

namespace {
// A size holding Missing came through the C++ interface without a value: not passed.
bool Passed(const std::optional<com::Variant>& size) { return size && !size->IsMissing(); }
}  // namespace

void DialogRequest::WriteTo(ox::Settings& store) const {
    store.SetItem("MODAL_DIALOG_FRAMEOCX", progId);
    store.SetItem("MODAL_DIALOG_TILE", title);  // the definition reads this spelling
    if (Passed(height)) store.SetItem("MODAL_DIALOG_HEIGHT", *height);
    if (Passed(width)) store.SetItem("MODAL_DIALOG_WIDTH", *width);
    store.SetItemRef("MODAL_DIALOG_SESSION", session);
    store.SetItemRef("MODAL_DIALOG_SERVER", server);
    store.SetItemRef("MODAL_DIALOG_NODE", node);
    store.SetItemRef("MODAL_DIALOG_SUBOBJECT", subObject);
    store.SetItem("MODAL_DIALOG_READONLY", readOnly);
}

}  // namespace Formwork
