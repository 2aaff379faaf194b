/*
 * Publishes the binder's callbacks by number and name for late-bound callers; the table is a
 * function static, built on the first call and shared by later ones.
 */
#include "host/PreviewBinder.h"

namespace deskhost {

const com::DispatchTable<PreviewBinder>& PreviewBinder::Members() {
    static const com::DispatchTable<PreviewBinder> table{
        com::Method(1, "Click", &PreviewBinder::Click),
        com::Method(2, "DblClick", &PreviewBinder::DblClick),
        com::Method(3, "BeforeLabelEdit", &PreviewBinder::BeforeLabelEdit),
        com::Method(4, "AfterLabelEdit", &PreviewBinder::AfterLabelEdit),
        com::Method(5, "GetToolTipText", &PreviewBinder::GetToolTipText),
    };
    return table;
}

}  // namespace deskhost
