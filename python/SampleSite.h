#pragma once
// SampleSite: what a script needs around the widgets, from the substitutes: a content server
// over a site description (in memory), its session and server, a main window with its settings
// store, and display objects.

#include "server/ContentServer.h"
#include "interfaces/MainWindow.h"

#include <filesystem>
#include <memory>
#include <string>

namespace pyclient {

class SampleSite {
public:
    // The site description and the settings file of the main window (created when missing).
    SampleSite(const std::filesystem::path& site, const std::filesystem::path& settings);

    com::Ptr<ox::Session> Session() const { return m_content->Session(); }
    com::Ptr<ox::Server> Server() const { return m_content->Server(); }
    com::Ptr<ox::MainWindow> MainWindow() const { return m_mainWindow; }
    std::string Root() const;                 // the server node's GUID, the top of the tree
    com::Ptr<com::Unknown> Display() const;  // a new NameDisplay

private:
    std::unique_ptr<outside::ContentServer> m_content;
    com::Ptr<ox::MainWindow> m_mainWindow;
};

}  // namespace pyclient
