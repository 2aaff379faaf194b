#pragma once
// The rows the server keeps for a node.

#include <cstdint>
#include <string>
#include <string_view>

namespace outside {

struct NodeRecord {
    std::string guid;
    std::string parent;  // empty for the server root
    std::string name;
    int32_t type = 0;
    int32_t flags = 4;
    int32_t rights = -1;
    std::string scope;
    std::string mimeType;  // of a template
    int32_t state = 0;     // workflow state
    int32_t approval = 0;
    double lastModified = 401769.0;  // UTC automation date; 1 January 3000 means none
    std::string target;    // the node a shortcut stands for
};

// How error descriptions name a node: by the name a person sees, with the GUID that tells apart
// nodes of the same name ("Channels" ({...})).
inline std::string Described(const NodeRecord& node) {
    return node.name.empty() ? node.guid : "\"" + node.name + "\" (" + node.guid + ")";
}

// A node's row over texts held elsewhere: a statement's current row, or the rows a store keeps.
struct NodeRow {
    std::string_view guid, parent, name, scope, mimeType, target;
    int32_t type = 0, flags = 0, rights = 0, state = 0, approval = 0;
    double lastModified = 0;

    static NodeRow Of(const NodeRecord& r) {
        return {r.guid, r.parent, r.name, r.scope, r.mimeType, r.target, r.type, r.flags, r.rights, r.state, r.approval,
                r.lastModified};
    }
    NodeRecord Record() const {
        return {std::string(guid), std::string(parent), std::string(name), type,  flags,
                rights,            std::string(scope),  std::string(mimeType), state, approval,
                lastModified,      std::string(target)};
    }
};

struct NamedValue {
    std::string name;
    std::string value;  // a property's value or a content entry's MIME type
};

}  // namespace outside
