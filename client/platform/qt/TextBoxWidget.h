#pragma once
// TextBoxWidget: the view of a TextBox. What the person types reaches the control as its user
// typing (one change per character, Backspace, a paste or other replacement as one change), so the
// control raises Change exactly as in headless use.

#include "controls/Connections.h"

#include "controls/TextBox.h"

#include <QLineEdit>

namespace qtfront {

class TextBoxWidget final : public QLineEdit {
public:
    TextBoxWidget(com::Ptr<controls::TextBox> box, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;  // a new desktop palette recolours the system colours
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Sync();
    void OnEdited(const QString& text);

    com::Ptr<controls::TextBox> m_box;
    bool m_syncing = false;
    controls::Connections m_connections;
};

}  // namespace qtfront
