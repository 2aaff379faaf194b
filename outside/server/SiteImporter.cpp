#include "server/SiteImporter.h"

#include "server/NodeTypeNames.h"
#include "server/ServerStore.h"
#include "sqlite/Transaction.h"

#include "interfaces/ServerUtility.h"

#include "com/Date.h"
#include "com/Guid.h"

#include <array>
#include <cstdio>

namespace outside {

namespace {
constexpr std::array kWellKnownKinds{1, 2, 3, 4, 5, 6, 7, 8, 10, 11};

bool IsWellKnownKind(int32_t kind) {
    for (int32_t k : kWellKnownKinds)
        if (k == kind) return true;
    return false;
}

double ParseUtc(const json::Field& field) {
    const std::string text = field.String();
    com::DateParts p;
    char zone = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &p.year, &p.month, &p.day, &p.hour, &p.minute,
                    &p.second, &zone) != 7 || zone != 'Z')
        field.Fail("expected a UTC time \"YYYY-MM-DDTHH:MM:SSZ\", found \"" + text + "\"");
    try {
        return com::Date::FromParts(p).Serial();
    } catch (const com::Error&) {
        field.Fail("\"" + text + "\" is not a valid date");
    }
}
}  // namespace

void SiteImporter::Import(const json::Document& site) {
    sql::Transaction transaction(m_store.Db());
    const json::Field root = site.Root();
    ImportServer(root.At("server"));
    const std::string rootGuid = root.At("server").At("guid").String();
    if (auto nodes = root.Find("nodes")) {
        int64_t position = 0;
        for (const json::Field& node : nodes->Items()) ImportNode(node, rootGuid, position++);
    }
    if (auto users = root.Find("users"))
        for (const json::Field& user : users->Items()) ImportUser(user);
    CheckShortcuts();
    transaction.Commit();
    m_store.ForgetRoot();
}

std::string SiteImporter::NewGuid(const json::Field& node) {
    const json::Field field = node.At("guid");
    const std::string guid = field.String();
    com::Guid parsed;
    if (!com::Guid::TryParse(guid, parsed)) field.Fail("\"" + guid + "\" is not a GUID");
    if (!m_guids.insert(guid).second || m_store.ReadNode(guid))
        field.Fail("the GUID " + guid + " is used twice");
    return guid;
}

void SiteImporter::ImportServer(const json::Field& server) {
    auto any = m_store.Db().Cached("SELECT 1 FROM nodes WHERE parent IS NULL");
    if (any->Step()) server.Fail("the server already holds a site");
    const std::string guid = NewGuid(server);
    auto insert = m_store.Db().Cached(
        "INSERT INTO nodes(guid, parent, position, name, type, flags, rights, scope, mime, state, approval, modified)"
        " VALUES(?1, NULL, 0, ?2, ?3, 4, -1, ?4, '', 0, 0, ?5)");
    insert->Bind(1, guid).Bind(2, server.At("name").String()).Bind(3, int64_t{ox::ntServerRoot});
    insert->Bind(4, server.StringOr("scope", "")).Bind(5, 401769.0);
    insert->Step();
    ImportNamedValues(guid, server);
}

void SiteImporter::ImportNode(const json::Field& node, const std::string& parent, int64_t position) {
    const std::string guid = NewGuid(node);
    const json::Field typeField = node.At("type");
    const auto type = NodeTypeByName(typeField.String());
    if (!type) typeField.Fail("unknown node type \"" + typeField.String() + "\"");
    const auto modified = node.Find("lastModified");
    auto insert = m_store.Db().Cached(
        "INSERT INTO nodes(guid, parent, position, name, type, flags, rights, scope, mime, state, approval, modified,"
        " target) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    insert->Bind(1, guid).Bind(2, parent).Bind(3, position).Bind(4, node.At("name").String());
    insert->Bind(5, int64_t{type->type}).Bind(6, int64_t{node.IntOr("flags", 4)}).Bind(7, int64_t{node.IntOr("rights", -1)});
    insert->Bind(8, node.StringOr("scope", "")).Bind(9, node.StringOr("mimeType", ""));
    insert->Bind(10, int64_t{node.IntOr("state", 0)}).Bind(11, int64_t{node.BoolOr("approved", false) ? 1 : 0});
    insert->Bind(12, modified ? ParseUtc(*modified) : 401769.0);
    if (auto target = node.Find("shortcutTo")) {
        insert->Bind(13, target->String());
        m_shortcuts.emplace_back(target->String(), *target);
    } else {
        insert->BindNull(13);
    }
    insert->Step();
    if (auto kind = node.Find("wellKnown")) {
        const int32_t k = kind->Int();
        if (!IsWellKnownKind(k)) kind->Fail("no well-known container kind " + std::to_string(k));
        if (!m_wellKnown.insert(k).second) kind->Fail("the well-known kind " + std::to_string(k) + " is given twice");
        auto known = m_store.Db().Cached("INSERT INTO well_known(kind, guid) VALUES(?1, ?2)");
        known->Bind(1, int64_t{k}).Bind(2, guid);
        known->Step();
    }
    ImportNamedValues(guid, node);
    if (auto children = node.Find("children")) {
        int64_t childPosition = 0;
        for (const json::Field& child : children->Items()) ImportNode(child, guid, childPosition++);
    }
}

void SiteImporter::ImportNamedValues(const std::string& guid, const json::Field& node) {
    if (auto properties = node.Find("properties")) {
        int64_t position = 0;
        for (const auto& [name, value] : properties->Members()) {
            auto insert =
                m_store.Db().Cached("INSERT INTO properties(guid, position, name, value) VALUES(?1, ?2, ?3, ?4)");
            insert->Bind(1, guid).Bind(2, position++).Bind(3, name).Bind(4, value.String());
            insert->Step();
        }
    }
    if (auto contents = node.Find("contents")) {
        int64_t position = 0;
        for (const json::Field& content : contents->Items()) {
            auto insert =
                m_store.Db().Cached("INSERT INTO contents(guid, position, name, mime) VALUES(?1, ?2, ?3, ?4)");
            insert->Bind(1, guid).Bind(2, position++).Bind(3, content.At("name").String());
            insert->Bind(4, content.At("mimeType").String());
            insert->Step();
        }
    }
}

void SiteImporter::ImportUser(const json::Field& user) {
    const json::Field guidField = user.At("guid");
    const std::string guid = guidField.String();
    com::Guid parsed;
    if (!com::Guid::TryParse(guid, parsed)) guidField.Fail("\"" + guid + "\" is not a GUID");
    if (!m_guids.insert(guid).second) guidField.Fail("the GUID " + guid + " is used twice");
    auto insert = m_store.Db().Cached("INSERT INTO users(guid, path, is_group) VALUES(?1, ?2, ?3)");
    insert->Bind(1, guid).Bind(2, user.At("accountPath").String()).Bind(3, int64_t{user.At("isGroup").Bool() ? 1 : 0});
    insert->Step();
}

void SiteImporter::CheckShortcuts() const {
    for (const auto& [target, place] : m_shortcuts)
        if (!m_guids.contains(target)) place.Fail("the shortcut names " + target + ", which is not in the site");
}

}  // namespace outside
