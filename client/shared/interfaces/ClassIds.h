#pragma once
// Identities of the outside classes: the creatable helpers of the server model (reached by class
// id through com::Registry), the host frame, the error dialog, the gallery controls and the
// editor manager (reached by ProgID or class id, their members late-bound).

#include "com/Guid.h"

namespace ox {

// Type libraries.
inline constexpr com::Guid LIBID_OXInterfaces = com::Guid::Literal("{0AD0D07D-EE7C-11D0-9D51-00A024E648AE}");
inline constexpr com::Guid LIBID_Hostframe = com::Guid::Literal("{592DC39F-35D2-11D1-886E-006097B58A00}");
inline constexpr com::Guid LIBID_OXCliDlg = com::Guid::Literal("{5E2A4C10-7F31-4E0B-9C1D-2B7A6E0D4C01}");
inline constexpr com::Guid LIBID_OXControls = com::Guid::Literal("{5E2A4C10-7F31-4E0B-9C1D-2B7A6E0D4C02}");

// Creatable helpers of the server model.
inline constexpr com::Guid CLSID_ServerUtility = com::Guid::Literal("{28800361-1CE2-11D2-88F6-006097B58A00}");
inline constexpr com::Guid CLSID_DateConverter = com::Guid::Literal("{9AEE0AE3-9722-11D3-A287-00C04F4D5E10}");
inline constexpr com::Guid CLSID_MimeIconSource = com::Guid::Literal("{8B9AF092-66A5-11D1-88BA-006097B58A00}");
inline constexpr com::Guid CLSID_DbEvent = com::Guid::Literal("{490EDCE6-E678-11D0-9D4C-00A024E648AE}");
inline constexpr com::Guid CLSID_NodeList = com::Guid::Literal("{F7DB452E-4E81-11D3-92A3-00C04F57E0C7}");
inline constexpr com::Guid CLSID_StringList = com::Guid::Literal("{88062A01-7043-11D3-BA99-00C04F4D5E2E}");

// The outside HTML editor manager.
inline constexpr com::Guid CLSID_EditorManager = com::Guid::Literal("{93FD50E1-BC96-11D2-AC4A-00C04FAE7019}");

// Reached by ProgID.
inline constexpr char PROGID_CommonDlg[] = "OXCliDlg.OXCommonDlg";
inline constexpr char PROGID_ResourceGallery[] = "OXControls.ResourceGallery";
inline constexpr char PROGID_ControlGallery[] = "OXControls.ControlGallery";

}  // namespace ox
