#pragma once
// Imports a JSON site description into the server's database, all of it in one transaction: a
// site with any fault imports nothing, and the error names the file, the place and the fault.
//
//   { "server": { "guid", "name", "scope", "properties": { name: text } },
//     "nodes": [ node ], "users": [ { "guid", "accountPath", "isGroup" } ] }
//   node: { "guid", "name", "type" (a name of NodeTypeNames.h), "flags" (4), "rights" (-1: all),
//           "state", "approved", "lastModified" ("YYYY-MM-DDTHH:MM:SSZ", UTC), "mimeType",
//           "wellKnown" (a ServerUtility kind), "properties", "contents": [ { "name", "mimeType" } ],
//           "shortcutTo" (a GUID of the site), "children": [ node ] }

#include "json/JsonDocument.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace outside {

class ServerStore;

class SiteImporter {
public:
    explicit SiteImporter(ServerStore& store) : m_store(store) {}

    void Import(const json::Document& site);

private:
    void ImportServer(const json::Field& server);
    void ImportNode(const json::Field& node, const std::string& parent, int64_t position);
    void ImportNamedValues(const std::string& guid, const json::Field& node);
    void ImportUser(const json::Field& user);
    std::string NewGuid(const json::Field& field);
    void CheckShortcuts() const;

    ServerStore& m_store;
    std::unordered_set<std::string> m_guids;
    std::unordered_set<int32_t> m_wellKnown;
    std::vector<std::pair<std::string, json::Field>> m_shortcuts;  // target, place
};

}  // namespace outside
