#include "qt/ControlBinding.h"

#include "qt/Twips.h"

#include <QEvent>
#include <QWidget>

namespace qtfront {

ControlBinding::ControlBinding(QWidget& widget, com::Ptr<controls::Control> control, std::function<QMargins()> around)
    : QObject(&widget), m_widget(widget), m_control(std::move(control)), m_around(std::move(around)) {
    m_connections.Add(m_control->Changed, [this] { Apply(); });
    widget.installEventFilter(this);
    Apply();
}

void ControlBinding::Apply() {
    const bool wasApplying = std::exchange(m_applying, true);
    // A control never given a size keeps the widget's own, so an unplaced control still shows.
    if (HasGeometry())
        m_widget.setGeometry(
            ToPixels(m_control->Left(), m_control->Top(), m_control->Width(), m_control->Height()).marginsAdded(Around()));
    m_widget.setEnabled(m_control->Enabled());
    if (!m_widget.isWindow()) m_widget.setVisible(m_control->Visible());
    m_applying = wasApplying;
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    const bool geometry = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (watched != &m_widget || !geometry || m_applying) return QObject::eventFilter(watched, event);
    const QRect rect = m_widget.geometry().marginsRemoved(Around());
    // Only a real change goes back: twips to pixels and back again would round the control's values.
    const QRect shown = ToPixels(m_control->Left(), m_control->Top(), m_control->Width(), m_control->Height());
    if (rect != shown) {
        const bool wasApplying = std::exchange(m_applying, true);
        m_control->Move(ToTwips(rect.x()), ToTwips(rect.y()), ToTwips(rect.width()), ToTwips(rect.height()));
        m_applying = wasApplying;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qtfront
