/*
 * Presents a vector of name and value pairs as two late-bound lists, one giving out properties and
 * the other contents. A list owns its vector, fixed at construction, so a later refresh of the
 * node does not change a list already handed out. Items are made on request: NamedValueAt checks
 * the index, and the pair found goes into a new object.
 */
#pragma once
// A node's property list and a resource's content list: snapshots of the values read with the
// node, looked up by exact name.

#include "server/NamedValueObject.h"

#include "interfaces/ContentList.h"
#include "interfaces/PropertyList.h"

#include <vector>

namespace outside {

// The 0-based position of the name, or -1.
int32_t IndexOfName(const std::vector<NamedValue>& values, const std::string& name);
// The value at index; out of range fails with error 9 naming the list.
const NamedValue& NamedValueAt(const std::vector<NamedValue>& values, int32_t index, const char* list);

class PropertyListObject final : public com::Object<PropertyListObject, ox::PropertyList> {
public:
    explicit PropertyListObject(std::vector<NamedValue> values) : m_values(std::move(values)) {}

    int32_t Count() override { return static_cast<int32_t>(m_values.size()); }
    // A missing name gives -1, which Item rejects with an error, so callers test the result before
    // using it.
    int32_t IndexOf(const std::string& name) override { return IndexOfName(m_values, name); }
    com::Ptr<ox::Property> Item(int32_t index) override {
        // The new object takes its own copy of the pair, so it may outlive this list.
        return com::Make<PropertyObject>(NamedValueAt(m_values, index, "PropertyList"));
    }

    static const com::DispatchTable<PropertyListObject>& Members() {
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

class ContentListObject final : public com::Object<ContentListObject, ox::ContentList> {
public:
    explicit ContentListObject(std::vector<NamedValue> values) : m_values(std::move(values)) {}

    int32_t Count() override { return static_cast<int32_t>(m_values.size()); }
    com::Ptr<ox::Content> Item(int32_t index) override {
        return com::Make<ContentObject>(NamedValueAt(m_values, index, "ContentList"));
    }
    com::Ptr<ox::Content> ItemByName(const std::string& name) override {
        const int32_t index = IndexOfName(m_values, name);
        // An unknown name gives null, while a bad index passed to Item throws. With duplicate
        // names the first entry is the one found.
        return index < 0 ? nullptr : Item(index);
    }

    static const com::DispatchTable<ContentListObject>& Members() {
        static const com::DispatchTable<ContentListObject> table{
            com::Get(1, "Count", &ContentListObject::Count),
            com::Get(0, "Item", &ContentListObject::Item),
            com::Method(2, "ItemByName", &ContentListObject::ItemByName),
        };
        return table;
    }

private:
    std::vector<NamedValue> m_values;
};

}  // namespace outside
