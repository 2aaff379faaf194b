/*
 * Gives each test a small world of its own: a content server held in memory and filled from a JSON
 * text, a main window opened on a settings file in a temporary folder, and a scripted driver
 * installed for the life of the fixture. Tests fetch session, server and nodes through the
 * accessors, hand them to the object under test, and then read what happened from the gallery call
 * log and the driver's error dialogs. The log and the faults live outside the fixture, so they are
 * cleared around each test.
 */
#pragma once
// The outside world of the controls' tests: a small content server (a resource, a control and a
// template in their galleries, and a channel), the host's main window, the recording galleries and
// editor manager, and a scripted user driver that records every error dialog.

#include "galleries/GalleryCallLog.h"
#include "hostframe/HostWindow.h"
#include "server/ContentServer.h"

#include "controls/ScriptedUserDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace markupdesk_test {

// Both guids must stay equal to those of "Article" and "News" in the site text, because NodeOf
// finds the nodes by them.
inline constexpr char kTemplateGuid[] = "{00000000-0000-0000-0000-000000000031}";
inline constexpr char kChannelGuid[] = "{00000000-0000-0000-0000-000000000040}";

inline constexpr char kSite[] = R"({"server": {"guid": "{00000000-0000-0000-0000-000000000001}", "name": "Server"},
  "nodes": [
    {"guid": "{00000000-0000-0000-0000-000000000010}", "name": "Resources", "type": "Resource Gallery",
     "wellKnown": 5, "children": [{"guid": "{00000000-0000-0000-0000-000000000011}", "name": "logo.png",
                                   "type": "Resource", "mimeType": "image/png"}]},
    {"guid": "{00000000-0000-0000-0000-000000000020}", "name": "Controls", "type": "Control Gallery",
     "wellKnown": 10, "children": [{"guid": "{00000000-0000-0000-0000-000000000021}", "name": "Calendar",
                                    "type": "Control"}]},
    {"guid": "{00000000-0000-0000-0000-000000000030}", "name": "Templates", "type": "Template Gallery",
     "wellKnown": 7, "children": [{"guid": "{00000000-0000-0000-0000-000000000031}", "name": "Article",
                                   "type": "Template"}]},
    {"guid": "{00000000-0000-0000-0000-000000000040}", "name": "News", "type": "Channel", "wellKnown": 3}]})";

class OutsideFixture : public testing::Test {
protected:
    // The members below are already built when this body runs. The folder has to exist before
    // OpenMain gets a settings path inside it.
    OutsideFixture() {
        std::filesystem::create_directories(m_folder);
        m_content->ImportSiteText(kSite, "markupdesk-site.json");
        m_mainWindow = outside::HostWindow::OpenMain(m_folder / "settings.db", m_folder);
        outside::GalleryCalls().clear();
        outside::GalleryFaults().clear();
    }
    // The window goes before the folder that holds its settings file. Left to member destruction,
    // it would be released after the folder was gone.
    ~OutsideFixture() override {
        outside::GalleryFaults().clear();
        m_mainWindow.Reset();
        std::filesystem::remove_all(m_folder);
    }

    com::Ptr<ox::Session> Session() const { return m_content->Session(); }
    com::Ptr<ox::Server> Server() const { return m_content->Server(); }
    com::Ptr<ox::Node> NodeOf(const std::string& guid) const { return Server()->GetNodeByGuid(guid, true); }

    // The details an error dialog shows for a failure with no server record.
    static std::string LocalDetails(const std::string& description, const std::string& clientSource) {
        // Tabs and the CR LF are part of the compared text, so a dialog matches only when its
        // layout does too.
        return "Error: \t\t\t" + description + "\r\nSource: \t\t\t" + clientSource;
    }
    // Keeps the driver's order, so back() is the latest failure.
    std::vector<std::string> ErrorDetails() const {
        std::vector<std::string> details;
        for (const auto& dialog : m_driver.ErrorDialogs()) details.push_back(dialog.details);
        return details;
    }

    // The process id keeps test programs running side by side apart. Tests within one process
    // reuse the name one after another.
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("markupdesk-test-" + std::to_string(::getpid()));
    std::unique_ptr<outside::ContentServer> m_content = outside::ContentServer::OpenInMemory();
    com::Ptr<ox::MainWindow> m_mainWindow;
    controls::ScriptedUserDriver m_driver;
    // Declared after the driver, so it is destroyed first and the driver outlives its
    // installation.
    controls::ScopedUserDriver m_installed{m_driver};
};

}  // namespace markupdesk_test
