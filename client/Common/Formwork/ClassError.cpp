/*
 * Builds the error for use before Init and turns a caught exception into a message box for the
 * user.
 */
#include "Formwork/ClassError.h"

#include "controls/UserDriver.h"

namespace Formwork {

com::Error NotInitialized(std::string source) {
    return com::Error(kNotInitialized, std::move(source), "ERROR: Object not initialized.");
}

void ShowFailure(std::string_view className, std::string_view operation, const std::exception& failure) {
    // Converting first gives any standard exception a number and description to show; the error's
    // source is left out of the text.
    const com::Error error = com::Error::From(failure);
    const controls::MessageBoxRequest request{"ERROR " + std::string(className) + "::" + std::string(operation) + " " +
                                                  std::to_string(error.Number()) + " " + error.Description(),
                                              controls::mb::OkOnly, "Calvenne Quorvane"};
    controls::RequireUserDriver("a failure message box").MessageBox(request);
}

}  // namespace Formwork
