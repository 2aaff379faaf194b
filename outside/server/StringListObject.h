#pragma once
// A list of texts in the order added. The texts sit end to end in one buffer, so walking the
// list reads memory in order instead of one scattered heap block per entry.

#include "interfaces/StringList.h"

#include "com/Object.h"

#include <string>
#include <vector>

namespace outside {

class StringListObject final : public com::Object<StringListObject, ox::StringList> {
public:
    void Add(const std::string& text) override {
        m_ends.push_back(m_texts.size() + text.size());
        try {
            m_texts.append(text);
        } catch (...) {
            m_ends.pop_back();  // no entry without its text
            throw;
        }
    }
    int32_t Count() override { return static_cast<int32_t>(m_ends.size()); }
    std::string Item(int32_t index) override {
        if (index < 0 || static_cast<std::size_t>(index) >= m_ends.size())
            throw com::Error::Runtime(com::err::SubscriptOutOfRange, "StringList", "item " + std::to_string(index));
        const std::size_t end = m_ends[static_cast<std::size_t>(index)];
        const std::size_t start = index == 0 ? 0 : m_ends[static_cast<std::size_t>(index) - 1];
        return m_texts.substr(start, end - start);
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
    std::string m_texts;
    std::vector<std::size_t> m_ends;  // entry i ends at m_ends[i] in m_texts
};

}  // namespace outside
