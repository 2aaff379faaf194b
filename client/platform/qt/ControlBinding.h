#pragma once
// ControlBinding: keeps a widget where its control says (geometry in twips, visible, enabled), and
// tells the control when the widget is moved or resized by Qt (a layout, the person resizing a
// window), so the control's geometry and any elastic layout below it follow.

#include "controls/Control.h"

#include "controls/Connections.h"

#include <QObject>

class QWidget;

namespace qtfront {

class ControlBinding final : public QObject {
public:
    ControlBinding(QWidget& widget, com::Ptr<controls::Control> control);  // owned by the widget

    const com::Ptr<controls::Control>& Control() const { return m_control; }
    void Apply();  // the control's state onto the widget

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HasGeometry() const { return m_control->Width() > 0 && m_control->Height() > 0; }

    QWidget& m_widget;
    com::Ptr<controls::Control> m_control;
    bool m_applying = false;
    controls::Connections m_connections;
};

}  // namespace qtfront
