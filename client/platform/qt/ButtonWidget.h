#pragma once
// ButtonWidget: the view of a CommandButton; a click is the person's.

#include "controls/Connections.h"

#include "controls/CommandButton.h"

#include <QPushButton>

namespace qtfront {

class ButtonWidget final : public QPushButton {
public:
    ButtonWidget(com::Ptr<controls::CommandButton> button, QWidget* parent = nullptr);

private:
    void Sync();

    com::Ptr<controls::CommandButton> m_button;
    controls::Connections m_connections;
};

}  // namespace qtfront
