#pragma once
// Builds the objects of a package from its JSON text; any fault fails naming the place.

#include "server/PackageContentsObject.h"

#include "interfaces/ObjectPackage.h"

#include "json/JsonDocument.h"

#include <unordered_map>

namespace outside {

// The kind codes of package entries, by the names package files use.
struct PackageKind {
    const char* name;
    int32_t code;
};
inline constexpr std::array kPackageKinds{
    PackageKind{"Channel", 1},          PackageKind{"Posting", 2},   PackageKind{"Folder", 3},
    PackageKind{"Page", 4},             PackageKind{"Template Gallery", 6}, PackageKind{"Template", 7},
    PackageKind{"Resource Gallery", 8}, PackageKind{"Resource", 9},  PackageKind{"Group Rights Gallery", 11},
    PackageKind{"Group Rights", 12},
};

class PackageReader {
public:
    com::Ptr<ox::ObjectPackage> Read(const json::Document& file);

private:
    com::Ptr<ox::PackageEntryList> ReadList(const json::Field& list);
    com::Ptr<ox::PackageEntry> ReadEntry(const json::Field& entry);
    com::Ptr<ox::PackageUserData> ReadUsers(const json::Field& root);

    std::unordered_map<std::string, com::Ptr<ox::PackageEntry>> m_entries;
};

}  // namespace outside
