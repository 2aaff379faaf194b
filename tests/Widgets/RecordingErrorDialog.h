#pragma once
// The error dialog of the test programs: registered as "OXCliDlg.OXCommonDlg", it records every
// message and details text that reaches it.

#include <string>
#include <vector>

namespace widgets_test {

struct ShownError {
    std::string message;
    std::string details;
    std::string Source() const;  // the text after "Source: " of the local details, e.g. "QVTreeview::Init()"
    std::string Error() const;   // the text after "Error: "
};

std::vector<ShownError>& ShownErrors();
std::vector<std::string> ShownSources();  // Source() of every error shown, in order

}  // namespace widgets_test
