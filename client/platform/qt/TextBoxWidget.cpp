/*
 * Keeps a line edit and its control in step in both directions. Sync copies the control's text and
 * look into the view, and OnEdited turns an edit by the person into one of the control's user
 * calls, then syncs back so that the control's answer is what stays on screen.
 */
#include "qt/TextBoxWidget.h"

#include "qt/ControlBinding.h"
#include "qt/Look.h"

#include <QEvent>

namespace qtfront {

TextBoxWidget::TextBoxWidget(com::Ptr<controls::TextBox> box, QWidget* parent) : QLineEdit(parent), m_box(std::move(box)) {
    new ControlBinding(*this, m_box);
    m_connections.Add(m_box->Changed, [this] { Sync(); });
    m_connections.Add(m_box->Change, [this] { Sync(); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { OnEdited(text); });
    Sync();
}

void TextBoxWidget::Sync() {
    // The old value is put back at the end, because setPalette can call Sync again through
    // changeEvent and the inner call must not clear the outer one's flag.
    const bool wasSyncing = std::exchange(m_syncing, true);
    const QString text = QString::fromStdString(m_box->Text());
    if (this->text() != text) setText(text);
    setReadOnly(m_box->Locked());
    setFrame(m_box->BorderStyle() != 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ToQColor(m_box->BackColor()));
    colours.setColor(QPalette::Text, ToQColor(m_box->ForeColor()));
    if (colours != palette()) setPalette(colours);  // unchanged: no PaletteChange to answer again
    if (m_box->Font()) setFont(ToQFont(*m_box->Font()));
    m_syncing = wasSyncing;
}

void TextBoxWidget::OnEdited(const QString& edited) {
    if (m_syncing) return;
    const std::string now = edited.toStdString();
    const std::string& before = m_box->Text();
    // From "ab", "abc" types "c", "a" is a Backspace and "xab" a paste. The Backspace test counts
    // QString units, since one character may take several UTF-8 bytes.
    if (now.size() > before.size() && now.compare(0, before.size(), before) == 0)
        m_box->UserType(std::string_view(now).substr(before.size()));
    else if (now.size() < before.size() && before.compare(0, now.size(), now) == 0 && QString::fromStdString(before).size() == edited.size() + 1)
        m_box->UserBackspace();
    else
        m_box->UserPaste(now);
    Sync();  // the control may have refused the typing
}

void TextBoxWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_box->UserLeave();
}

void TextBoxWidget::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) Sync();
}

}  // namespace qtfront
