#pragma once
// Builds the objects of a package from its JSON text, read as a stream; any fault fails naming
// the place. Entries nest at most MaxEntryLevels deep and a package file has at most
// MaxFileBytes. Members may come in any order; other members are skipped.
//
//   { "pages" | "postings" | "resources" | "templates" | "userRights": [ entry ],
//     "users": [ { "guid", "accountPath", "isGroup" } ] }
//   entry: { "guid", "name", "kind" (a name of kPackageKinds), "children": [ entry ] }

#include "server/PackageContentsObject.h"

#include "interfaces/ObjectPackage.h"

#include "json/JsonStream.h"

#include <absl/container/flat_hash_set.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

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

class PackageReader final : private json::Stream {
public:
    static constexpr std::size_t MaxEntryLevels = 1000;
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1} << 30;

    explicit PackageReader(json::Reporter reporter) : json::Stream(std::move(reporter)) {}

    com::Ptr<ox::ObjectPackage> ReadFile(const std::filesystem::path& file);

private:
    enum Part { Top, Root, EntryList, Entry, Users, User };
    // An entry or a user being read: its members so far, and the entries read below it.
    struct Pending {
        std::string guid, name, accountPath;
        bool hasName = false, hasAccountPath = false;
        int32_t kind = 0;
        std::optional<bool> isGroup;
        std::vector<com::Ptr<ox::PackageEntry>> children;
        void Clear();
    };

    int Open(bool array) override;
    void Value(json::Scalar& value) override;
    void Close() override;
    void ReadMember(Pending& record, json::Scalar& value);
    // Copied, not moved: the parser keeps its buffer for the next text.
    const std::string& Text(const json::Scalar& value) const;
    void CloseEntry();
    void CloseUser();
    com::Ptr<ox::ObjectPackage> Build();

    std::array<std::optional<std::vector<com::Ptr<ox::PackageEntry>>>, PackageContentsObject::GroupCount> m_groups;
    std::size_t m_group = 0;        // the group being read
    std::vector<Pending> m_pending;  // the entries open, outermost first; kept for reuse
    std::size_t m_levels = 0;
    Pending m_user;
    PackageContentsObject::EntryIndex m_entries;  // the entries read whole
    absl::flat_hash_set<std::string> m_openGuids;  // those of the entries open, so a repeat is seen at once
    std::vector<com::Ptr<ox::UserNode>> m_users;
    com::Ptr<ox::PackageEntryList> m_noChildren;
};

}  // namespace outside
