#pragma once
// ReportError: the one way a component shows an unexpected failure. It builds a message and a
// details text (the server's own error record when the session has one for the failure, else the
// failure's description and where it happened) and shows both through a new instance of the
// outside error dialog, created per report and released before returning.

#include "interfaces/Session.h"

#include "com/Error.h"

#include <string_view>

namespace OxCliCmn {

// Shown when the caller passes an empty message (every handler does).
inline constexpr std::string_view DefaultErrorMessage =
    "An unexpected error has occurred.\r\nPlease record and report details to the appropriate administrator.";

// Failures of the lookup, of the record or of the dialog leave towards the caller.
void ReportError(const com::Ptr<ox::Session>& session, const com::Error& error, std::string_view moduleName,
                 std::string_view procedureName, std::string_view message);

}  // namespace OxCliCmn
