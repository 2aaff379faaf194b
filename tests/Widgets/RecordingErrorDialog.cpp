/*
 * Registers a dialog class under the common dialog's ProgID during static initialisation, so code
 * that creates the dialog through the registry has its texts stored instead of shown. Late-bound
 * calls reach ShowErrorMsg through the dispatch table, and instances append to the one list that
 * ShownErrors returns. Source and Error cut labelled lines out of the stored details when asked.
 */
#include "RecordingErrorDialog.h"

#include "interfaces/ClassIds.h"

#include "com/Object.h"
#include "com/Registry.h"

namespace widgets_test {

namespace {
class IRecordingErrorDialog : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{5A1D7E00-0000-4000-8000-00000000E001}");
};

class RecordingErrorDialog final : public com::Object<RecordingErrorDialog, IRecordingErrorDialog> {
public:
    void ShowErrorMsg(std::string& message, std::string& details) { ShownErrors().push_back({message, details}); }

    static const com::DispatchTable<RecordingErrorDialog>& Members() {
        static const com::DispatchTable<RecordingErrorDialog> table{
            com::Method(1, "ShowErrorMsg", &RecordingErrorDialog::ShowErrorMsg)};
        return table;
    }
};

const com::ClassRegistration registration({ox::PROGID_CommonDlg,
                                           com::Guid::Literal("{5A1D7E00-0000-4000-8000-00000000E002}"),
                                           IRecordingErrorDialog::IID, ox::LIBID_OXCliDlg, true,
                                           com::FactoryOf<RecordingErrorDialog>()});

// The text of the line that starts with the label, up to its line end.
std::string LineAfter(const std::string& details, const std::string& label) {
    const std::size_t start = details.find(label);
    if (start == std::string::npos) return {};
    const std::size_t from = start + label.size();
    // Without a line end, find gives npos; the length is then far larger than what is left, and
    // substr stops at the end of the text.
    return details.substr(from, details.find("\r\n", from) - from);
}
}  // namespace

std::string ShownError::Source() const { return LineAfter(details, "Source: \t\t\t"); }
std::string ShownError::Error() const { return LineAfter(details, "Error: \t\t\t"); }

std::vector<ShownError>& ShownErrors() {
    // Built on first use, so it exists whichever file's static objects ask first, and it is shared
    // by the whole test program until a test clears it.
    static std::vector<ShownError> shown;
    return shown;
}

std::vector<std::string> ShownSources() {
    std::vector<std::string> sources;
    for (const ShownError& shown : ShownErrors()) sources.push_back(shown.Source());
    return sources;
}

}  // namespace widgets_test
