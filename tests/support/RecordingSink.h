#pragma once
// A host's event sink for late-bound tests: it hears any event, by name (or, made ByIdOnly, by
// dispatch id alone, as a sink built on an events interface's ids), and writes
// "label:Event(arg, ...)" into a log shared by several sinks, so one log shows the order across
// them. OnEvent, when set, runs after the record: to cancel through a by-reference argument,
// fail, or release what raised the event.

#include "com/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test {

class RecordingSink final : public com::Object<RecordingSink> {
public:
    enum class Binding { ByName, ByIdOnly };

    RecordingSink(std::vector<std::string>& log, std::string label, Binding binding = Binding::ByName)
        : m_log(log), m_label(std::move(label)), m_binding(binding) {}

    std::function<void(std::span<com::Variant>)> OnEvent;

    com::DispId IdOfName(std::string_view name) const override {
        if (m_binding == Binding::ByIdOnly) throw com::Error::Runtime(com::err::NotSupported);
        const auto known = m_ids.try_emplace(std::string(name), static_cast<com::DispId>(m_ids.size() + 1)).first;
        return known->second;
    }

    com::Variant Invoke(com::DispId id, com::CallKind, std::span<com::Variant> args) override {
        std::string entry = m_label + ":" + NameOf(id) + "(";
        for (std::size_t i = 0; i < args.size(); ++i) entry += (i ? ", " : "") + args[i].ToString();
        m_log.push_back(entry + ")");
        if (OnEvent) OnEvent(args);
        return {};
    }

private:
    std::string NameOf(com::DispId id) const {
        for (const auto& [name, known] : m_ids)
            if (known == id) return name;
        return "#" + std::to_string(id);
    }

    std::vector<std::string>& m_log;
    std::string m_label;
    Binding m_binding;
    mutable std::map<std::string, com::DispId> m_ids;
};

}  // namespace test
