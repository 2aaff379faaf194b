/*
 * Mirrors a frame's caption, font and children onto a group box, running the whole Sync again at
 * each change the control reports.
 */
#include "qt/FrameWidget.h"

#include "qt/ControlBinding.h"
#include "qt/Look.h"

namespace qtfront {

FrameWidget::FrameWidget(com::Ptr<controls::Frame> frame, QWidget* parent) : QGroupBox(parent), m_frame(std::move(frame)) {
    new ControlBinding(*this, m_frame);
    m_connections.Add(m_frame->Changed, [this] { Sync(); });
    Sync();
}

void FrameWidget::Sync() {
    setTitle(QString::fromStdString(m_frame->Caption()));
    setFont(ToQFont(*m_frame->Font()));
    m_children.Sync(m_frame->Children());
}

}  // namespace qtfront
