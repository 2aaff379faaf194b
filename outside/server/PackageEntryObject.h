#pragma once
// One object carried by a package, with the entries below it.

#include "server/PackageEntryListObject.h"

namespace outside {

class PackageEntryObject final : public com::Object<PackageEntryObject, ox::PackageEntry> {
public:
    PackageEntryObject(std::string guid, std::string name, int32_t kind, com::Ptr<ox::PackageEntryList> children)
        : m_guid(std::move(guid)), m_name(std::move(name)), m_kind(kind), m_children(std::move(children)) {}

    std::string Guid() override { return m_guid; }
    const std::string& GuidText() const { return m_guid; }
    std::string Name() override { return m_name; }
    int32_t Kind() override { return m_kind; }
    com::Ptr<ox::PackageEntryList> Children() override { return m_children; }

    static const com::DispatchTable<PackageEntryObject>& Members() {
        static const com::DispatchTable<PackageEntryObject> table{
            com::Get(1, "Guid", &PackageEntryObject::Guid),
            com::Get(2, "Name", &PackageEntryObject::Name),
            com::Get(3, "Kind", &PackageEntryObject::Kind),
            com::Get(4, "Children", &PackageEntryObject::Children),
        };
        return table;
    }

private:
    std::string m_guid;
    std::string m_name;
    int32_t m_kind;
    com::Ptr<ox::PackageEntryList> m_children;
};

}  // namespace outside
