#include "qt/ButtonWidget.h"

#include "qt/ControlBinding.h"

namespace qtfront {

ButtonWidget::ButtonWidget(com::Ptr<controls::CommandButton> button, QWidget* parent)
    : QPushButton(parent), m_button(std::move(button)) {
    setAutoDefault(false);  // Enter goes to the form, which presses the control's default button
    new ControlBinding(*this, m_button);
    m_connections.Add(m_button->Changed, [this] { Sync(); });
    connect(this, &QPushButton::clicked, this, [this] { m_button->UserClick(); });
    Sync();
}

void ButtonWidget::Sync() {
    setText(QString::fromStdString(m_button->Caption()));  // Qt reads the access-key mark alike
    setDefault(m_button->Default());
}

}  // namespace qtfront
