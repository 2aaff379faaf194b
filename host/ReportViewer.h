#pragma once
// ReportViewer: the host's side of the report viewer. A container's report is published by the
// content server and shown in "Pageview.CWebHosting", made through the registry and driven only
// late-bound, since the viewer may live in a process of its own. One viewer object serves every
// report, so a new report replaces the one shown; it is let go when the host closes.

#include "server/ContentServer.h"

#include "interfaces/MainWindow.h"

#include <optional>
#include <string>

namespace deskhost {

class ReportViewer {
public:
    static constexpr std::string_view kHelpFile = "deskhelp.chm";

    struct Shown {
        std::string caption;
        std::string address;
    };

    ReportViewer(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow);
    ~ReportViewer();  // closes the viewer's window
    ReportViewer(const ReportViewer&) = delete;
    ReportViewer& operator=(const ReportViewer&) = delete;

    // Publishes the container's report and shows it; a failure passes its error on and leaves
    // the last report as it was.
    void Show(const std::string& containerGuid);
    // What the viewer was last asked to show; nothing before the first report.
    const std::optional<Shown>& LastShown() const { return m_shown; }

private:
    const com::Ptr<com::Unknown>& Viewer();  // made on first use

    outside::ContentServer& m_content;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<com::Unknown> m_viewer;
    std::optional<Shown> m_shown;
};

}  // namespace deskhost
