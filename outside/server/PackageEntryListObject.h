/*
 * Gives late-bound callers indexed access to a fixed set of package entries. An entry holds its
 * children as a list of the same interface, so a package's tree is walked by going from list to
 * entry to list.
 */
#pragma once
// A list of package entries, in package order.

#include "interfaces/PackageEntry.h"
#include "interfaces/PackageEntryList.h"

#include "com/Object.h"

#include <vector>

namespace outside {

class PackageEntryListObject final : public com::Object<PackageEntryListObject, ox::PackageEntryList> {
public:
    explicit PackageEntryListObject(std::vector<com::Ptr<ox::PackageEntry>> entries) : m_entries(std::move(entries)) {}

    int32_t Count() override { return static_cast<int32_t>(m_entries.size()); }
    com::Ptr<ox::PackageEntry> Item(int32_t index) override {
        // The negative test comes before the cast to an unsigned type. An empty list rejects every
        // index, 0 included.
        if (index < 0 || static_cast<std::size_t>(index) >= m_entries.size())
            throw com::Error::Runtime(com::err::SubscriptOutOfRange, "PackageEntryList", "item " + std::to_string(index));
        // Hands out the stored entry itself, so repeated calls give the same object.
        return m_entries[static_cast<std::size_t>(index)];
    }

    static const com::DispatchTable<PackageEntryListObject>& Members() {
        static const com::DispatchTable<PackageEntryListObject> table{
            com::Get(1, "Count", &PackageEntryListObject::Count),
            com::Get(0, "Item", &PackageEntryListObject::Item),
        };
        return table;
    }

private:
    std::vector<com::Ptr<ox::PackageEntry>> m_entries;
};

}  // namespace outside
