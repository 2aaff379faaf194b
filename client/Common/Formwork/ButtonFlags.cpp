/*
 * Looks up a button's flag by index and refreshes the three flags from a settings store, where a
 * name that is missing leaves its flag alone.
 */
#include "Formwork/ButtonFlags.h"

#include "com/Error.h"

namespace Formwork {

namespace {
constexpr std::array<const char*, 3> kAnswerNames{"MODAL_DIALOG_BUTTON1_CLICKED", "MODAL_DIALOG_BUTTON2_CLICKED",
                                                  "MODAL_DIALOG_BUTTON3_CLICKED"};
}  // namespace

bool ButtonFlags::Clicked(int32_t lIndex) const {
    if (lIndex < 0) throw com::Error::Runtime(com::err::SubscriptOutOfRange, m_source);
    // Index 3 fails the size test first, so the array is not read past its end.
    return lIndex < static_cast<int32_t>(m_clicked.size()) && m_clicked[static_cast<std::size_t>(lIndex)];
}

void ButtonFlags::ReadAnswers(ox::Settings& store) {
    // The copy takes the new answers, so a throw partway leaves m_clicked whole.
    std::array<bool, 3> clicked = m_clicked;
    for (std::size_t i = 0; i < kAnswerNames.size(); ++i)
        if (store.Exists(kAnswerNames[i])) clicked[i] = store.Item(kAnswerNames[i]).ToBool();
    m_clicked = clicked;
}

}  // namespace Formwork
