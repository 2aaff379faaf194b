#pragma once
// SampleSite: what a script needs around the widgets, from the substitutes: a content server
// over a site description (in memory), its session and server, a main window with its settings
// store, and display objects. While a site is open its headless person answers what would wait
// for someone: error dialogs are recorded and dismissed, anything else fails with a clear error.

#include "server/ContentServer.h"
#include "interfaces/MainWindow.h"

#include "controls/ScriptedUserDriver.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pyclient {

class SampleSite {
public:
    // The site description and the settings file of the main window (created when missing).
    SampleSite(const std::filesystem::path& site, const std::filesystem::path& settings);
    ~SampleSite();
    SampleSite(const SampleSite&) = delete;
    SampleSite& operator=(const SampleSite&) = delete;

    com::Ptr<ox::Session> Session() const { return m_content->Session(); }
    com::Ptr<ox::Server> Server() const { return m_content->Server(); }
    com::Ptr<ox::MainWindow> MainWindow() const { return m_mainWindow; }
    std::string Root() const;                 // the server node's GUID, the top of the tree
    com::Ptr<com::Unknown> Display() const;  // a new NameDisplay
    // A tree or list widget by ProgID, wired to the site's server with a new display object.
    com::Ptr<com::Unknown> Wire(const std::string& progId) const;
    // The error dialogs shown while the site was open, as (message, details).
    std::vector<std::pair<std::string, std::string>> ErrorDialogs() const;

private:
    std::unique_ptr<outside::ContentServer> m_content;
    com::Ptr<ox::MainWindow> m_mainWindow;
    controls::ScriptedUserDriver m_person;
};

}  // namespace pyclient
