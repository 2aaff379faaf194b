#pragma once
// FrameWidget: the view of a Frame: a captioned group box around its children's views.

#include "qt/ChildViews.h"
#include "controls/Connections.h"

#include "controls/Frame.h"

#include <QGroupBox>

namespace qtfront {

class FrameWidget final : public QGroupBox {
public:
    FrameWidget(com::Ptr<controls::Frame> frame, QWidget* parent = nullptr);

private:
    void Sync();

    com::Ptr<controls::Frame> m_frame;
    ChildViews m_children{*this};
    controls::Connections m_connections;
};

}  // namespace qtfront
