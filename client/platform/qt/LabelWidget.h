#pragma once
// LabelWidget: the view of a Label: caption, alignment, colour and font; a click is the person's.
// Forms were laid out for narrower fonts than Linux desktops use, so a caption that does not fit
// grows the label, rightwards and then downwards, into free room only (up to its parent's edge
// or the next sibling), never below the size it was given; the control learns the new size.

#include "controls/Connections.h"

#include "controls/Label.h"

#include <QLabel>

namespace qtfront {

class LabelWidget final : public QLabel {
public:
    LabelWidget(com::Ptr<controls::Label> label, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;  // a new desktop palette recolours the system colours
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Sync();
    void FitText();
    int FreeRight() const;              // where the room to the right ends, in the parent
    int FreeBottom(int width) const;    // where the room below ends, for that width

    bool m_fitting = false;

    com::Ptr<controls::Label> m_label;
    controls::Connections m_connections;
};

}  // namespace qtfront
