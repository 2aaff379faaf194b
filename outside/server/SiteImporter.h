#pragma once
// Imports a JSON site description into the server's database as it reads it, all of it in one
// transaction: a site with any fault imports nothing, and the error names the file, the place and
// the fault.
//
//   { "server": { "guid", "name", "scope", "properties": { name: text } },
//     "nodes": [ node ], "users": [ { "guid", "accountPath", "isGroup" } ] }
//   node: { "guid", "name", "type" (a name of NodeTypeNames.h), "flags" (4), "rights" (-1: all),
//           "state", "approved", "lastModified" ("YYYY-MM-DDTHH:MM:SSZ", UTC), "mimeType",
//           "wellKnown" (a ServerUtility kind), "properties", "contents": [ { "name", "mimeType" } ],
//           "shortcutTo" (a GUID of the site), "children": [ node ] }
//
// Members may come in any order; other members are skipped. Nodes nest at most MaxNodeLevels
// deep and a site file has at most MaxFileBytes. The file is read as a stream, so memory grows
// with the number of nodes (their GUIDs) and the nesting, not with the text.

#include "json/JsonStream.h"

#include "sqlite/BatchInsert.h"
#include "sqlite/Statement.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <absl/container/flat_hash_set.h>

#include <unordered_set>
#include <vector>

namespace outside {

class ServerStore;

class SiteImporter final : private json::Stream {
public:
    static constexpr std::size_t MaxNodeLevels = 1000;
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1} << 30;
    // Told the share of the file read so far, in whole percent, each time it grows.
    using Progress = std::function<void(int percent)>;

    SiteImporter(ServerStore& store, json::Reporter reporter, Progress progress = {});
    ~SiteImporter() override;

    void ImportFile(const std::filesystem::path& file);
    void ImportText(std::string_view text);

private:
    // What a container of the file is to the importer (its tag).
    enum Part { Top, Root, Server, NodeList, Node, Properties, Contents, Content, Users, User };
    // The server, a node or a user being read: its members so far.
    struct Pending {
        std::string guid, name, scope, mimeType, shortcutTo, accountPath;
        bool hasName = false, hasAccountPath = false;
        std::optional<int32_t> type, wellKnown;
        std::optional<bool> isGroup;
        int32_t flags = 4, rights = -1, state = 0;
        bool approved = false;
        double modified = 0;
        std::string parent;       // the GUID of the parent, or the stand-in its siblings name
        std::string childParent;  // what its children name as their parent
        int64_t position = 0;
        std::vector<std::pair<std::string, std::string>> properties, contents;
        std::vector<int64_t> adoptees;  // the rows of its children written with its stand-in
        void Clear();
    };

    template <typename Reading>
    void Import(Reading read);
    int Open(bool array) override;
    void Value(json::Scalar& value) override;
    void Close() override;
    int OpenList(Pending& owner);
    void ReadNodeMember(Pending& record, json::Scalar& value);
    void ClaimGuid(Pending& record, json::Scalar& value);
    // Copied, not moved: the parser keeps its buffer for the next text.
    const std::string& Text(const json::Scalar& value) const;
    int32_t Int(const json::Scalar& value) const;
    bool Bool(const json::Scalar& value) const;
    double ParseUtc(const std::string& text) const;
    void Require(const Pending& record, bool node) const;
    void WriteServer();
    void WriteNode(const Pending& node);
    void WriteNamedValues(const Pending& node);
    void AdoptChildren(const Pending& owner);
    void CheckShortcuts();
    std::string NodePlace(const std::string& guid);
    void ReportProgress();
    Pending& Current();  // the innermost node open, or the server
    Pending& Owner();    // the node or server that holds the current node
    static void Run(sql::Statement& statement);

    ServerStore& m_store;
    Progress m_progress;
    int m_percent = -1;
    absl::flat_hash_set<std::string> m_guids;
    std::unordered_set<int32_t> m_wellKnown;
    Pending m_server;
    bool m_serverSeen = false;
    std::vector<Pending> m_pending;  // the nodes open, outermost first; kept for reuse
    std::size_t m_levels = 0;        // how many of them are open
    std::size_t m_standIns = 0;      // stand-ins handed out for parents whose GUID came late
    Pending m_user;
    std::optional<std::string> m_contentName, m_contentMime;
    int64_t m_nextRowId = 0;  // of the next node written
    sql::BatchInsert m_nodes, m_properties, m_contents;
    sql::Statement m_insertWellKnown, m_insertUser, m_adopt;
};

}  // namespace outside
