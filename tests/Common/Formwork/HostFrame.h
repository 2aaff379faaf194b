#pragma once
// The fixture of the tests that need the host: a real main window of the host frame over a
// settings file and a host folder of its own (both in a fresh temporary folder), and the scripted
// user driver, which must have used every answer a test queued.

#include "controls/ScriptedUserDriver.h"
#include "hostframe/HostWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace formwork_test {

class HostFrameTest : public ::testing::Test {
protected:
    // The host's files in a folder of the test's own, or in the given one.
    explicit HostFrameTest(std::filesystem::path hostFolder = {}) {
        std::string folder = (std::filesystem::temp_directory_path() / "formwork-XXXXXX").string();
        if (!::mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
        m_folder = folder;
        m_hostFolder = hostFolder.empty() ? m_folder / "host" : std::move(hostFolder);
        std::filesystem::create_directories(m_hostFolder);
        Reopen();
    }
    ~HostFrameTest() override {
        m_main.Reset();
        std::filesystem::remove_all(m_folder);
    }
    void TearDown() override { EXPECT_TRUE(m_user.AllAnswersUsed()); }

    const com::Ptr<outside::HostWindow>& Main() const { return m_main; }
    ox::Settings& Settings() const { return *m_main->Frame().Settings(); }
    controls::ScriptedUserDriver& User() { return m_user; }
    const std::filesystem::path& HostFolder() const { return m_hostFolder; }
    void WriteHostFile(const std::string& name, const std::string& text) const {
        std::ofstream(HostFolder() / name) << text;
    }
    // A new main window over the same settings file, as the host's next run sees it.
    void Reopen() { m_main = outside::HostWindow::OpenMain(m_folder / "settings.db", HostFolder()); }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_hostFolder;
    controls::ScriptedUserDriver m_user;
    controls::ScopedUserDriver m_installed{m_user};
    com::Ptr<outside::HostWindow> m_main;
};

}  // namespace formwork_test
