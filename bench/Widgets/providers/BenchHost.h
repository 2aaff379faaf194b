#pragma once
// What the providers' benchmarks host a tree in: the host's main window over a settings file of
// the run's own (removed at the end) and an in-memory content server holding the given site.

#include "hostframe/HostWindow.h"
#include "server/ContentServer.h"

#include "ScratchFolder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace providers_test {

struct BenchHost {
    BenchHost(const std::string& name, const std::string& siteText)
        : settings(bench::ScratchFolder() / (name + ".db")),
          mainWindow(outside::HostWindow::OpenMain(settings, settings.parent_path())),
          content(outside::ContentServer::OpenInMemory()) {
        content->ImportSiteText(siteText, "generated");
    }
    ~BenchHost() {
        mainWindow.Reset();
        std::filesystem::remove(settings);
    }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    std::filesystem::path settings;
    com::Ptr<outside::HostWindow> mainWindow;
    std::unique_ptr<outside::ContentServer> content;
};

}  // namespace providers_test
