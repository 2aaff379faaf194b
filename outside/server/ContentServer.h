#pragma once
// The entry point of the content server substitute for hosts and tests: opens a server over a
// database file (created when missing) or an in-memory database, imports a site description,
// and hands out its session and server. Writes for the sample host run one transaction each.
// The test aids (call counter, fault plan, option log) are reached here too.

#include "server/CallCounter.h"
#include "server/FaultPlan.h"

#include "interfaces/ObjectPackage.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace outside {

class ServerObject;
class ServerStore;

class ContentServer {
public:
    static std::unique_ptr<ContentServer> OpenFile(const std::filesystem::path& database);
    static std::unique_ptr<ContentServer> OpenInMemory();
    ~ContentServer();

    bool HasSite() const;  // a server holds one site; importing a second one fails
    // Told the share of the site file read so far, in whole percent, each time it grows.
    using ImportProgress = std::function<void(int percent)>;
    // A site with any fault imports nothing; the error names the file, the place and the fault.
    void ImportSite(const std::filesystem::path& siteFile, const ImportProgress& progress = {});
    void ImportSiteText(std::string_view json, std::string name);

    com::Ptr<ox::Session> Session() const { return m_session; }
    com::Ptr<ox::Server> Server() const;

    // Writes. Each names nodes by GUID and fails with a server error when one is unknown.
    std::string CreateNode(const std::string& parentGuid, const std::string& name, int32_t type);
    void Rename(const std::string& guid, const std::string& name);
    void Move(const std::string& guid, const std::string& newParentGuid);
    void Delete(const std::string& guid);  // into its recycler; from a recycler, for good
    void Approve(const std::string& guid);

    CallCounter& Calls();
    FaultPlan& Faults();
    const std::vector<std::pair<std::string, std::string>>& OptionLog() const;
    void DropCache();  // every node's next fetch reads the database
    // The host waits for its user: rows kept from a fill are let go and the read snapshot of a
    // database file ends, so that other programs may write the file meanwhile.
    void EndReads();

private:
    explicit ContentServer(std::shared_ptr<ServerStore> store);

    std::shared_ptr<ServerStore> m_store;
    com::Ptr<ServerObject> m_server;
    com::Ptr<ox::Session> m_session;
};

// An object package read from a ".qop" file (at most 1 GiB, entries nested at most 1000 levels);
// a faulty file fails naming the place and the fault.
com::Ptr<ox::ObjectPackage> OpenPackage(const std::filesystem::path& file);

}  // namespace outside
