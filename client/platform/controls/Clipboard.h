#pragma once
// Clipboard: the process's clipboard (the library is shared), text by format.

#include "controls/DataObject.h"
#include "controls/Signal.h"

#include <map>

namespace controls {

class Clipboard final : public com::Object<Clipboard> {
public:
    static Clipboard& Instance();

    void Clear();
    void SetText(std::string text, std::optional<int16_t> format = std::nullopt);  // default cf::Text
    std::string GetText(std::optional<int16_t> format = std::nullopt) const;      // empty when none
    bool GetFormat(int16_t format) const { return m_texts.contains(format); }

    Signal<> Changed;

    static const com::DispatchTable<Clipboard>& Members();

private:
    std::map<int16_t, std::string> m_texts;
};

}  // namespace controls
