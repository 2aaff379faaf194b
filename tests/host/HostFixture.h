/*
 * Each test opens a host from Options(), which names the site file and puts the database and
 * settings in the temporary folder, then drives it with script text through Run(). Tests can also
 * reach the host's models and the scripted driver between scripts, to queue dialog answers or read
 * the dialogs that were shown. Reopen() builds a new host on the same files, which shows what one
 * run keeps for the next.
 */
#pragma once
// deskhost on the sample site (or a site a derived fixture writes) in a folder of its own
// (database and settings), under the scripted user driver, with a script runner whose output a
// test reads.

#include "host/DeskHost.h"
#include "host/ScriptRunner.h"

#include "controls/ScriptedUserDriver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace host_test {

namespace fs = std::filesystem;

// Nodes of samples/site.json.
inline const std::string kNews = "{724B75ED-5B40-5C7F-82B9-F65068E6CBE3}";
inline const std::string kArchive = "{F5DFEF60-A24D-5252-9DA4-C6BC2A599378}";
inline const std::string kQuarterlyResults = "{C9488263-6E0D-5C43-B953-7C4F886178B3}";
inline const std::string kChannelsRecycler = "{216BC0AD-E850-5B2B-B4BD-CFAFEA56B903}";

using ::test::TempFolder;

class HostFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void SetUp() override { Open(); }

    deskhost::HostOptions Options() const {
        deskhost::HostOptions options;
        options.headless = true;
        options.site = m_site;
        options.database = m_folder.Path() / "data" / "site.db";
        options.settings = m_folder.Path() / "config" / "settings.db";
        return options;
    }
    void Open() {
        m_host = std::make_unique<deskhost::DeskHost>(Options());
        m_runner = std::make_unique<deskhost::ScriptRunner>(*m_host, m_driver, m_out, nullptr);
    }
    // The runner refers to the host, so it goes first. Both must be gone before Open(), which
    // constructs the new host before it would release an old one.
    void Reopen() {
        m_runner.reset();
        m_host.reset();
        Open();
    }

    // The output of the script's lines; every line must run.
    std::string Run(const std::string& script) {
        m_out.str("");
        std::istringstream lines(script);
        EXPECT_EQ(m_runner->Run(lines), 0) << m_out.str();
        return m_out.str();
    }
    deskhost::DeskHost& Host() { return *m_host; }
    std::vector<outside::DeliveredEvent> Events() const { return m_host->MainWindow()->Frame().EventLog(); }

    // Members are destroyed last to first: runner and host go before the driver they use and the
    // folder holding their files.
    TempFolder m_folder;
    fs::path m_site = fs::path(DESKHOST_SAMPLES) / "site.json";
    // Not replaced by Reopen(), so its dialog records span all hosts of a test.
    controls::ScriptedUserDriver m_driver;
    controls::ScopedUserDriver m_installed{m_driver};
    std::ostringstream m_out;
    std::unique_ptr<deskhost::DeskHost> m_host;
    std::unique_ptr<deskhost::ScriptRunner> m_runner;
};

inline outside::DeliveredEvent Event(std::string name, std::string path) {
    return {std::move(path), std::move(name), "DispatchEvent"};
}
inline std::string NodePath(const std::string& guid) { return "Database/" + guid + "/"; }
inline std::string LinkPath(const std::string& parent, const std::string& child) {
    return "Database/" + parent + "/Children." + child;
}

}  // namespace host_test
