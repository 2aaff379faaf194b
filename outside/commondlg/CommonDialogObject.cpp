/*
 * Registers the error dialog class through a static object and carries out its one method, which
 * logs the two texts and then passes them to the user driver. The log is a single list shared by
 * every instance.
 */
#include "commondlg/CommonDialogObject.h"

#include "interfaces/ClassIds.h"

#include "controls/UserDriver.h"

#include "com/Registry.h"

namespace outside {

namespace {
std::vector<ErrorMessageCall>& Log() {
    static std::vector<ErrorMessageCall> calls;
    return calls;
}

const com::ClassRegistration registration({ox::PROGID_CommonDlg,
                                           com::Guid::Literal("{5E2A4C12-7F31-4E0B-9C1D-2B7A6E0D4C01}"),
                                           ICommonDialog::IID, ox::LIBID_OXCliDlg, true,
                                           com::FactoryOf<CommonDialogObject>()});
}  // namespace

void CommonDialogObject::ShowErrorMsg(std::string& message, std::string& details) {
    // Logged before the driver is asked for, so the call stays on record even if showing the
    // dialog throws.
    Log().push_back({message, details});
    controls::RequireUserDriver("the error dialog").ErrorDialog({message, details});
}

// This is the live list, so later calls and ClearCalls show through the reference.
const std::vector<ErrorMessageCall>& CommonDialogObject::Calls() { return Log(); }
void CommonDialogObject::ClearCalls() { Log().clear(); }

const com::DispatchTable<CommonDialogObject>& CommonDialogObject::Members() {
    static const com::DispatchTable<CommonDialogObject> table{
        com::Method(1, "ShowErrorMsg", &CommonDialogObject::ShowErrorMsg)};
    return table;
}

}  // namespace outside
