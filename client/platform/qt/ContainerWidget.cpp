/*
 * Binds the widget to its control and syncs the child views at construction and again whenever the
 * control signals Changed.
 */
#include "qt/ContainerWidget.h"

#include "qt/ControlBinding.h"

namespace qtfront {

ContainerWidget::ContainerWidget(com::Ptr<controls::Control> control, QWidget* parent)
    : QWidget(parent), m_control(std::move(control)) {
    new ControlBinding(*this, m_control);
    m_connections.Add(m_control->Changed, [this] { m_children.Sync(m_control->Children()); });
    m_children.Sync(m_control->Children());
}

}  // namespace qtfront
