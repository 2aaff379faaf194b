#pragma once
// A frame window's own value store: in memory, any value including object references, names
// compared without regard to case.

#include "interfaces/Settings.h"

#include "com/Object.h"
#include "com/TextFold.h"

#include <unordered_map>

namespace outside {

class WindowProperties final : public com::Object<WindowProperties, ox::Settings> {
public:
    bool Exists(const std::string& name) override { return m_values.contains(com::FoldCase(name)); }
    com::Variant Item(const std::string& name) override {
        const auto found = m_values.find(com::FoldCase(name));
        return found == m_values.end() ? com::Variant() : found->second;
    }
    void SetItem(const std::string& name, const com::Variant& value) override { m_values[com::FoldCase(name)] = value; }
    void SetItemRef(const std::string& name, const com::Variant& value) override {
        if (!value.IsObject() && !value.IsEmpty())
            throw com::Error::Runtime(com::err::ObjectRequired, "Hostframe.Properties", "\"" + name + "\"");
        m_values[com::FoldCase(name)] = value;
    }
    void Clear() { m_values.clear(); }  // a closed window lets go of the objects it was given

    static const com::DispatchTable<WindowProperties>& Members() {
        static const com::DispatchTable<WindowProperties> table{
            com::Method(1, "Exists", &WindowProperties::Exists),
            com::Get(0, "Item", &WindowProperties::Item),
            com::Let(0, "Item", &WindowProperties::SetItem),
            com::Set(0, "Item", &WindowProperties::SetItemRef),
        };
        return table;
    }

private:
    std::unordered_map<std::string, com::Variant> m_values;
};

}  // namespace outside
