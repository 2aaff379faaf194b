#pragma once
// The objects of a package in their five groups, and every entry (at any depth) by its GUID.

#include "interfaces/PackageContents.h"

#include "com/Object.h"

#include <absl/container/flat_hash_map.h>

#include <array>
#include <string>
#include <string_view>

namespace outside {

class PackageContentsObject final : public com::Object<PackageContentsObject, ox::PackageContents> {
public:
    enum Group { PagesGroup, PostingsGroup, ResourcesGroup, TemplatesGroup, UserRightsGroup, GroupCount };
    // Keyed by a view of each entry's own GUID text, which lives as long as the entry.
    using EntryIndex = absl::flat_hash_map<std::string_view, com::Ptr<ox::PackageEntry>>;

    PackageContentsObject(std::array<com::Ptr<ox::PackageEntryList>, GroupCount> groups,
                          EntryIndex entries)
        : m_groups(std::move(groups)), m_entries(std::move(entries)) {}

    com::Ptr<ox::PackageEntryList> UserRights() override { return m_groups[UserRightsGroup]; }
    com::Ptr<ox::PackageEntryList> Resources() override { return m_groups[ResourcesGroup]; }
    com::Ptr<ox::PackageEntryList> Templates() override { return m_groups[TemplatesGroup]; }
    com::Ptr<ox::PackageEntryList> Pages() override { return m_groups[PagesGroup]; }
    com::Ptr<ox::PackageEntryList> Postings() override { return m_groups[PostingsGroup]; }
    com::Ptr<ox::PackageEntry> Entry(const std::string& key) override;

    static const com::DispatchTable<PackageContentsObject>& Members();

private:
    std::array<com::Ptr<ox::PackageEntryList>, GroupCount> m_groups;
    EntryIndex m_entries;
};

}  // namespace outside
