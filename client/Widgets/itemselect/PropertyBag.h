#pragma once
// PropertyBag: a property bag in memory, for hosts that keep a form's saved properties themselves
// (and for tests). Values keep the order they were first written in and the type they were
// written with; writing a name again replaces its value in place.

#include "itemselect/IPropertyBag.h"

#include <utility>
#include <vector>

namespace Panelkit {

class PropertyBag final : public com::Object<PropertyBag, IPropertyBag> {
public:
    using Entry = std::pair<std::string, com::Variant>;

    com::Variant ReadProperty(const std::string& name, const com::Variant& defaultValue) override;
    void WriteProperty(const std::string& name, const com::Variant& value) override;

    const std::vector<Entry>& Entries() const { return m_entries; }  // in the order first written

    static const com::DispatchTable<PropertyBag>& Members();

private:
    ~PropertyBag() override = default;
    Entry* Find(const std::string& name);

    std::vector<Entry> m_entries;
};

}  // namespace Panelkit
