#pragma once
// ControlBinding: keeps a widget where its control says (geometry in twips, visible, enabled), and
// tells the control when the widget is moved or resized by Qt (a layout, the person resizing a
// window), so the control's geometry and any elastic layout below it follow. A widget may be larger
// than the control's area (a window holds its menu bar besides the form's client area): `around`
// says by how much.

#include "controls/Control.h"

#include "controls/Connections.h"

#include <QMargins>
#include <QObject>

#include <functional>

class QWidget;

namespace qtfront {

class ControlBinding final : public QObject {
public:
    // Owned by the widget.
    ControlBinding(QWidget& widget, com::Ptr<controls::Control> control, std::function<QMargins()> around = {});

    const com::Ptr<controls::Control>& Control() const { return m_control; }
    void Apply();  // the control's state onto the widget

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HasGeometry() const { return m_control->Width() > 0 && m_control->Height() > 0; }
    QMargins Around() const { return m_around ? m_around() : QMargins(); }

    QWidget& m_widget;
    com::Ptr<controls::Control> m_control;
    std::function<QMargins()> m_around;
    bool m_applying = false;
    controls::Connections m_connections;
};

}  // namespace qtfront
