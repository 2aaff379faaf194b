/*
 * Shows an elastic frame as a painted panel with its children's views on top. Changes of the frame
 * or of its font both run Sync, which renews the font and child views and asks for a repaint;
 * paintEvent then reads the caption straight from the control.
 */
#include "qt/ElasticFrameWidget.h"

#include "qt/ControlBinding.h"
#include "qt/Look.h"

#include <QPainter>

namespace qtfront {

ElasticFrameWidget::ElasticFrameWidget(com::Ptr<controls::ElasticFrame> frame, QWidget* parent)
    : QWidget(parent), m_frame(std::move(frame)) {
    new ControlBinding(*this, m_frame);
    m_connections.Add(m_frame->Changed, [this] { Sync(); });
    m_connections.Add(m_frame->Font()->Changed, [this] { Sync(); });
    Sync();
}

void ElasticFrameWidget::Sync() {
    setFont(ToQFont(*m_frame->Font()));
    m_children.Sync(m_frame->Children());
    update();
}

void ElasticFrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Filled before the caption test, so a frame without a caption still gets its panel.
    painter.fillRect(rect(), ToQColor(controls::syscolor::ButtonFace));
    if (m_frame->Caption().empty()) return;
    painter.setPen(ToQColor(controls::syscolor::ButtonText));
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, PlainCaption(m_frame->Caption()));
}

}  // namespace qtfront
