#pragma once
// A server over an in-memory database holding samples/site.json, and the GUIDs the tests use
// (computed the way the sample names them is not needed: they are looked up by name).

#include "server/ContentServer.h"

#include "interfaces/Node.h"

#include <filesystem>
#include <memory>
#include <string>

namespace outside::test {

inline std::filesystem::path SamplesDir() { return OUTSIDE_SAMPLES_DIR; }

inline std::unique_ptr<ContentServer> OpenSampleSite() {
    auto server = ContentServer::OpenInMemory();
    server->ImportSite(SamplesDir() / "site.json");
    return server;
}

// The GUID of the child named `name` of the node `parent` (unfiltered).
std::string ChildNamed(ox::Server& server, const std::string& parent, const std::string& name);
// The GUID at the end of a path of names from the server root ("Channels/News").
std::string GuidAt(ox::Server& server, const std::string& path);

}  // namespace outside::test
