/*
 * Ties the parts of the content server to one shared ServerStore. The server object, the session
 * object and the short-lived importers and writers all work on that store, so they see the same
 * database, counters and planned faults. An import ends by dropping the server object's cache,
 * while the node writes go straight through a SiteWriter.
 */
#include "server/ContentServer.h"

#include "server/ServerObject.h"
#include "server/ServerStore.h"
#include "server/SessionObject.h"
#include "server/SiteImporter.h"
#include "server/SiteWriter.h"

#include "controls/RegularFile.h"


namespace outside {

namespace {
constexpr char kDatabaseSource[] = "OXInterfaces.Database";
constexpr char kSiteSource[] = "OXInterfaces.Site";
}  // namespace

// The store member is declared first in the class and so is initialised first. The other two must
// be built from m_store, because the parameter has been moved from by then.
ContentServer::ContentServer(std::shared_ptr<ServerStore> store)
    : m_store(std::move(store)), m_server(com::Make<ServerObject>(m_store)), m_session(com::Make<SessionObject>(m_store)) {}

// Defined here because ServerObject and ServerStore are complete types here, while the header just
// declares them.
ContentServer::~ContentServer() = default;

std::unique_ptr<ContentServer> ContentServer::OpenFile(const std::filesystem::path& database) {
    // A folder, pipe or device in its place would hang or fail deep inside the database.
    controls::RegularFile::RequireIfPresent(database, sql::DatabaseErrorNumber, kDatabaseSource);
    auto store = std::make_shared<ServerStore>(sql::Database::OpenFile(database, kDatabaseSource));
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<ContentServer>(new ContentServer(std::move(store)));
}

std::unique_ptr<ContentServer> ContentServer::OpenInMemory() {
    auto store = std::make_shared<ServerStore>(sql::Database::OpenInMemory(kDatabaseSource));
    return std::unique_ptr<ContentServer>(new ContentServer(std::move(store)));
}

// The root is the node without a parent, so a single row with a null parent is enough to prove
// that a site is there.
bool ContentServer::HasSite() const { return m_store->Db().Cached("SELECT 1 FROM nodes WHERE parent IS NULL")->Step(); }

void ContentServer::ImportSite(const std::filesystem::path& siteFile, const ImportProgress& progress) {
    // The reporter is given the file's path, which is how an import error can name the file.
    SiteImporter(*m_store, json::Reporter(siteFile.string(), server_err::BadSite, kSiteSource), progress)
        .ImportFile(siteFile);
    // Reached when the import did not throw; a failed import leaves the cache as it was.
    m_server->DropCache();
}

void ContentServer::ImportSiteText(std::string_view json, std::string name) {
    SiteImporter(*m_store, json::Reporter(std::move(name), server_err::BadSite, kSiteSource)).ImportText(json);
    m_server->DropCache();
}

com::Ptr<ox::Server> ContentServer::Server() const { return m_server; }

std::string ContentServer::CreateNode(const std::string& parentGuid, const std::string& name, int32_t type) {
    // The writer lives for this one call, so nothing but the store carries over to the next write.
    return SiteWriter(*m_store).CreateNode(parentGuid, name, type);
}
void ContentServer::Rename(const std::string& guid, const std::string& name) { SiteWriter(*m_store).Rename(guid, name); }
void ContentServer::Move(const std::string& guid, const std::string& newParentGuid) {
    SiteWriter(*m_store).Move(guid, newParentGuid);
}
void ContentServer::Delete(const std::string& guid) { SiteWriter(*m_store).Delete(guid); }
void ContentServer::Approve(const std::string& guid) { SiteWriter(*m_store).Approve(guid); }

CallCounter& ContentServer::Calls() { return m_store->Calls(); }
FaultPlan& ContentServer::Faults() { return m_store->Faults(); }
const std::vector<std::pair<std::string, std::string>>& ContentServer::OptionLog() const { return m_store->OptionLog(); }
void ContentServer::DropCache() { m_server->DropCache(); }
void ContentServer::EndReads() { m_store->EndReads(); }

}  // namespace outside
