/*
 * Gives each viewer test a randomly named temporary folder, removed with the fixture, and writes
 * pages there that are passed on as file: addresses. It also reads back what the error dialogs
 * showed and finds controls by name.
 */
#include "ViewerFixture.h"

#include <fstream>
#include <random>

namespace pageview_test {

ViewerTest::ViewerTest()
    : m_folder(std::filesystem::temp_directory_path() /
               ("pageview-test-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(m_folder);
}

ViewerTest::~ViewerTest() { std::filesystem::remove_all(m_folder); }

std::string ViewerTest::Page(const std::string& name, const std::string& html) const {
    const std::filesystem::path file = m_folder / name;
    // The temporary stream closes at the end of this statement, so the page is complete before its
    // address is returned.
    std::ofstream(file) << html;
    return "file://" + file.string();
}

std::string ViewerTest::ReportPage() const {
    return Page("report.html", "<html><head><title>Report</title></head><body><p>Alpha beta alpha</p></body></html>");
}

std::vector<std::string> ViewerTest::ReportedSources() const {
    static const std::string label = "Source: \t\t\t";
    std::vector<std::string> sources;
    for (const controls::ErrorDialogRequest& shown : driver.ErrorDialogs()) {
        const std::size_t at = shown.details.find(label);
        // A dialog without the label adds an empty string, which keeps the positions in step with
        // the dialogs.
        sources.push_back(at == std::string::npos ? std::string() : shown.details.substr(at + label.size()));
    }
    return sources;
}

com::Ptr<controls::Control> FindControl(const std::vector<com::Ptr<controls::Control>>& controls,
                                        const std::string& name) {
    // Depth first: a control is tested before its children, and the first match wins.
    for (const com::Ptr<controls::Control>& control : controls) {
        if (control->Name() == name) return control;
        if (com::Ptr<controls::Control> inner = FindControl(control->Children(), name)) return inner;
    }
    return {};
}

}  // namespace pageview_test
