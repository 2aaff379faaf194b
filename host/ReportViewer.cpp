/*
 * Publishes a container's report, then has one late-bound viewer object show it: Init hands over
 * the session, server, main window and address, CaptionString sets the title and ShowURL comes
 * last. The viewer is created on first use and kept for later reports.
 */
#include "host/ReportViewer.h"

#include "server/ContainerReport.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

namespace deskhost {

namespace {
constexpr int32_t kNoParentWindow = 0;  // the viewer's window stands on its own
}  // namespace

ReportViewer::ReportViewer(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow)
    : m_content(content), m_mainWindow(std::move(mainWindow)) {}

ReportViewer::~ReportViewer() {
    if (m_viewer) com::CallMethod(m_viewer, "UnInit");
}

const com::Ptr<com::Unknown>& ReportViewer::Viewer() {
    if (!m_viewer) m_viewer = com::Registry::Instance().CreateObject("Pageview.CWebHosting");
    return m_viewer;
}

void ReportViewer::Show(const std::string& containerGuid) {
    const com::Ptr<ox::Server>& server = m_content.Server();
    // Name and address are worked out before the viewer is touched, so a failure here leaves it
    // alone.
    Shown shown{"Report: " + server->GetNodeByGuid(containerGuid, true)->Name(),
                outside::PublishContainerReport(server, containerGuid)};
    const com::Ptr<com::Unknown>& viewer = Viewer();
    com::CallMethod(viewer, "Init",
                    {com::Variant(m_content.Session()), com::Variant(server), com::Variant(m_mainWindow),
                     com::Variant(kHelpFile), com::Variant(shown.address), com::Variant(kNoParentWindow)});
    com::LetProperty(viewer, "CaptionString", com::Variant(shown.caption));
    com::CallMethod(viewer, "ShowURL");
    // Set last, so a throwing call above keeps the earlier entry.
    m_shown = std::move(shown);
}

}  // namespace deskhost
