#pragma once
// One object carried by a package, with the entries below it. The GUID's text is held in the
// object itself (a package may hold a million entries; the reader lets only the braced form in).

#include "server/PackageEntryListObject.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace outside {

class PackageEntryObject final : public com::Object<PackageEntryObject, ox::PackageEntry> {
public:
    static constexpr std::size_t GuidLength = 38;  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"

    PackageEntryObject(std::string_view guid, std::string name, int32_t kind, com::Ptr<ox::PackageEntryList> children)
        : m_name(std::move(name)), m_kind(kind), m_children(std::move(children)) {
        if (guid.size() != GuidLength)
            throw com::Error::Runtime(com::err::InvalidArgument, "PackageEntry", "\"" + std::string(guid) + "\" is not a GUID");
        std::copy_n(guid.begin(), GuidLength, m_guid.begin());
    }

    std::string Guid() override { return std::string(GuidText()); }
    std::string_view GuidText() const { return {m_guid.data(), m_guid.size()}; }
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
    std::array<char, GuidLength> m_guid{};
    std::string m_name;
    int32_t m_kind;
    com::Ptr<ox::PackageEntryList> m_children;
};

}  // namespace outside
