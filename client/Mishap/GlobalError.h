#pragma once
// GlobalError: shows an error or warning text in the system message box, titled with the product
// and the dialog the message arises in, with the caller's buttons and always the stop icon.
// A global class: Global() is the predeclared instance whose members a host uses without creating
// an object; hosts may also create their own.

#include "Mishap/eQUORVANE_DIALOGS.h"
#include "com/Object.h"

#include <string>

namespace Mishap {

inline constexpr com::Guid kTypeLibrary = com::Guid::Literal("{F695E77F-A1E8-11D3-84F6-00C04F4D5DD6}");

// The default interface _GlobalError.
class IGlobalError : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{3F9E9D42-A2D8-11D3-84F6-00C04F4D5DD6}");
};

class GlobalError final : public com::Object<GlobalError, IGlobalError> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{F695E781-A1E8-11D3-84F6-00C04F4D5DD6}");

    static com::Ptr<GlobalError> Global();  // the predeclared instance, made on first use

    com::Ptr<GlobalError> MishapDisplay();  // the object it is called on
    // The message box result of the button the user chose.
    int32_t ShowErrorMessage(std::string strMsg, eQUORVANE_DIALOGS eCurrentDlg, int32_t lRequiredButtons);

    static const com::DispatchTable<GlobalError>& Members();
};

}  // namespace Mishap
