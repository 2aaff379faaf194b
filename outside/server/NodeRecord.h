#pragma once
// The rows the server keeps for a node.

#include <cstdint>
#include <string>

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

struct ChildEntry {
    std::string guid;
    int32_t type = 0;
};

struct NamedValue {
    std::string name;
    std::string value;  // a property's value or a content entry's MIME type
};

}  // namespace outside
