#pragma once
// A list of texts in the order added.

#include "interfaces/StringList.h"

#include "com/Object.h"

#include <vector>

namespace outside {

class StringListObject final : public com::Object<StringListObject, ox::StringList> {
public:
    void Add(const std::string& text) override { m_items.push_back(text); }
    int32_t Count() override { return static_cast<int32_t>(m_items.size()); }
    std::string Item(int32_t index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= m_items.size())
            throw com::Error::Runtime(com::err::SubscriptOutOfRange, "StringList", "item " + std::to_string(index));
        return m_items[static_cast<std::size_t>(index)];
    }

    static const com::DispatchTable<StringListObject>& Members() {
        static const com::DispatchTable<StringListObject> table{
            com::Method(1, "Add", &StringListObject::Add),
            com::Get(2, "Count", &StringListObject::Count),
            com::Get(0, "Item", &StringListObject::Item),
        };
        return table;
    }

private:
    std::vector<std::string> m_items;
};

}  // namespace outside
