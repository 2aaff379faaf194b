#pragma once
// ContainerWidget: the view of a control the factory has no widget for (a component's user
// control): its place on the form and the views of its children.

#include "qt/ChildViews.h"
#include "controls/Connections.h"

namespace qtfront {

class ContainerWidget final : public QWidget {
public:
    ContainerWidget(com::Ptr<controls::Control> control, QWidget* parent = nullptr);

private:
    com::Ptr<controls::Control> m_control;
    ChildViews m_children{*this};
    controls::Connections m_connections;
};

}  // namespace qtfront
