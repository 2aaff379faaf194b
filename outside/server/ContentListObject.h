/*
 * Presents a fixed set of name and value pairs as a collection that can be counted, read by index
 * or searched by name. The pairs are taken over at construction, and nothing here changes them
 * later. Both lookups end in Item, which makes a new ContentObject per call, so reading one entry
 * twice gives two separate objects.
 */
#pragma once
// A resource's content entries as read with the node, looked up by exact name.

#include "server/ContentObject.h"
#include "server/NamedValueLookup.h"

#include "interfaces/ContentList.h"

#include <vector>

namespace outside {

class ContentListObject final : public com::Object<ContentListObject, ox::ContentList> {
public:
    explicit ContentListObject(std::vector<NamedValue> values) : m_values(std::move(values)) {}

    int32_t Count() override { return static_cast<int32_t>(m_values.size()); }
    com::Ptr<ox::Content> Item(int32_t index) override {
        return com::Make<ContentObject>(NamedValueAt(m_values, index, "ContentList"));
    }
    com::Ptr<ox::Content> ItemByName(const std::string& name) override {
        // A negative index is the sign for an unknown name and is turned into null here, so a
        // caller of ItemByName must test the result before using it.
        const int32_t index = IndexOfName(m_values, name);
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
