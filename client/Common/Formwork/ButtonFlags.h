#pragma once
// ButtonFlags: the answers of the up to three buttons of the last dialog a host showed. A flag
// keeps its value until a dialog writes the matching answer.

#include "interfaces/Settings.h"

#include <array>
#include <string>

namespace Formwork {

class ButtonFlags {
public:
    explicit ButtonFlags(std::string source) : m_source(std::move(source)) {}

    // Index 0 to 2 for buttons 1 to 3; above 2 gives false; a negative index fails with error 9.
    bool Clicked(int32_t lIndex) const;
    // Takes every answer the dialog wrote; when one does not convert, no flag changes.
    void ReadAnswers(ox::Settings& store);

private:
    std::string m_source;
    std::array<bool, 3> m_clicked{};
};

}  // namespace Formwork
