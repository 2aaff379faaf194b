/*
 * Serves a fixed list of name and value pairs, moved in at construction. IndexOf turns a name into
 * an index and Item turns an index into a property; both leave the search and the range check to
 * the shared lookup helpers.
 */
#pragma once
// A node's properties as read with the node, looked up by exact name.

#include "server/NamedValueLookup.h"
#include "server/PropertyObject.h"

#include "interfaces/PropertyList.h"

#include <vector>

namespace outside {

class PropertyListObject final : public com::Object<PropertyListObject, ox::PropertyList> {
public:
    explicit PropertyListObject(std::vector<NamedValue> values) : m_values(std::move(values)) {}

    int32_t Count() override { return static_cast<int32_t>(m_values.size()); }
    int32_t IndexOf(const std::string& name) override { return IndexOfName(m_values, name); }
    // Makes a new object per call with its own copy of the pair, so it can outlive the list.
    com::Ptr<ox::Property> Item(int32_t index) override {
        return com::Make<PropertyObject>(NamedValueAt(m_values, index, "PropertyList"));
    }

    static const com::DispatchTable<PropertyListObject>& Members() {
        // Item has id 0, which COM automation keeps for the default member.
        static const com::DispatchTable<PropertyListObject> table{
            com::Get(1, "Count", &PropertyListObject::Count),
            com::Method(2, "IndexOf", &PropertyListObject::IndexOf),
            com::Get(0, "Item", &PropertyListObject::Item),
        };
        return table;
    }

private:
    std::vector<NamedValue> m_values;
};

}  // namespace outside
