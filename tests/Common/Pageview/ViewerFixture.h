#pragma once
// The fixture of the viewer tests: a scripted user driver stands in for the person, report pages
// are files in a folder of the test's own, and the host objects are recording doubles.

#include "Doubles.h"

#include "controls/CommandButton.h"
#include "controls/Form.h"
#include "controls/ScriptedUserDriver.h"
#include "controls/TextBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pageview_test {

class ViewerTest : public ::testing::Test {
protected:
    ViewerTest();
    ~ViewerTest() override;

    // Writes the page into the test's folder and returns its file: address.
    std::string Page(const std::string& name, const std::string& html) const;
    std::string ReportPage() const;  // "Alpha beta alpha" in a paragraph

    // The "Source: " line of each error dialog shown so far, e.g. "frmPageview::mnuCopyItem_Click".
    std::vector<std::string> ReportedSources() const;

    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed{driver};
    com::Ptr<RecordingSession> session = com::Make<RecordingSession>();
    com::Ptr<InertServer> server = com::Make<InertServer>();

private:
    std::filesystem::path m_folder;
};

com::Ptr<controls::Control> FindControl(const std::vector<com::Ptr<controls::Control>>& controls,
                                        const std::string& name);

// The named control of a form, looked for among its children and theirs, as a T; nothing when
// there is no such control of that kind.
template <class T>
com::Ptr<T> ControlOf(const controls::Form& form, const std::string& name) {
    return com::Query<T>(FindControl(form.Children(), name));
}

// What the person does in the Find dialog.
inline com::Ptr<controls::TextBox> SearchBox(const controls::Form& form) {
    return ControlOf<controls::TextBox>(form, "txtSearchData");
}
inline void Click(const controls::Form& form, const std::string& button) {
    ControlOf<controls::CommandButton>(form, button)->UserClick();
}

}  // namespace pageview_test
