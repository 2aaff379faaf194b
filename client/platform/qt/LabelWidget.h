#pragma once
// LabelWidget: the view of a Label: caption, alignment, colour and font; a click is the person's.

#include "controls/Connections.h"

#include "controls/Label.h"

#include <QLabel>

namespace qtfront {

class LabelWidget final : public QLabel {
public:
    LabelWidget(com::Ptr<controls::Label> label, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;  // a new desktop palette recolours the system colours
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Sync();

    com::Ptr<controls::Label> m_label;
    controls::Connections m_connections;
};

}  // namespace qtfront
