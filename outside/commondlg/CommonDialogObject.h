#pragma once
// "OXCliDlg.OXCommonDlg": the error dialog. ShowErrorMsg(message, details), both by reference,
// shows the two texts through the user driver (a message with a details pane) and returns when the
// person has dismissed it. Every call is recorded, in order, for the process.

#include "com/Object.h"

#include <string>
#include <vector>

namespace outside {

class ICommonDialog : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{5E2A4C11-7F31-4E0B-9C1D-2B7A6E0D4C01}");
};

struct ErrorMessageCall {
    std::string message;
    std::string details;
    friend bool operator==(const ErrorMessageCall&, const ErrorMessageCall&) = default;
};

class CommonDialogObject final : public com::Object<CommonDialogObject, ICommonDialog> {
public:
    void ShowErrorMsg(std::string& message, std::string& details);

    static const std::vector<ErrorMessageCall>& Calls();
    static void ClearCalls();

    static const com::DispatchTable<CommonDialogObject>& Members();
};

}  // namespace outside
