/*
 * Turns a message, a dialog number and button flags into one message box request for the user
 * driver, and returns the driver's answer.
 */
#include "Mishap/GlobalError.h"

#include "com/Registry.h"
#include "controls/UserDriver.h"

namespace Mishap {

namespace {
constexpr std::string_view kTitlePrefix = "Calvenne Quorvane ";

const com::ClassRegistration registration({"Mishap.GlobalError", GlobalError::CLSID, IGlobalError::IID, kTypeLibrary,
                                           true, com::FactoryOf<GlobalError>()});
}  // namespace

const com::DispatchTable<GlobalError>& GlobalError::Members() {
    static const com::DispatchTable<GlobalError> table{
        com::Get(1, "MishapDisplay", &GlobalError::MishapDisplay),
        com::Method(2, "ShowErrorMessage", &GlobalError::ShowErrorMessage),
    };
    return table;
}

com::Ptr<GlobalError> GlobalError::Global() {
    // A function-local static is built once, on the first call, and its reference keeps the shared
    // object alive until the program ends.
    static const com::Ptr<GlobalError> instance = com::Make<GlobalError>();
    return instance;
}

com::Ptr<GlobalError> GlobalError::MishapDisplay() { return com::Ptr<GlobalError>(this); }

int32_t GlobalError::ShowErrorMessage(std::string strMsg, eQUORVANE_DIALOGS eCurrentDlg, int32_t lRequiredButtons) {
    // Or-ing keeps the caller's button bits and adds the icon bits; no separator is added to the
    // title because the prefix ends in a space.
    const controls::MessageBoxRequest request{std::move(strMsg), lRequiredButtons | controls::mb::Critical,
                                              std::string(kTitlePrefix) + std::string(TitleText(eCurrentDlg))};
    return controls::RequireUserDriver("the error message box").MessageBox(request);
}

}  // namespace Mishap
