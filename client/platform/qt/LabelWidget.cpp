#include "qt/LabelWidget.h"

#include "qt/ControlBinding.h"
#include "qt/Look.h"

#include <QEvent>

#include <QMouseEvent>

#include <array>

namespace qtfront {

namespace {
constexpr std::array<Qt::Alignment, 3> kAlignments{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};  // 0, 1, 2
}

LabelWidget::LabelWidget(com::Ptr<controls::Label> label, QWidget* parent) : QLabel(parent), m_label(std::move(label)) {
    setWordWrap(true);
    new ControlBinding(*this, m_label);
    m_connections.Add(m_label->Changed, [this] { Sync(); });
    m_connections.Add(m_label->Font()->Changed, [this] { Sync(); });
    Sync();
}

void LabelWidget::Sync() {
    setText(PlainCaption(m_label->Caption()));
    const auto alignment = static_cast<std::size_t>(m_label->Alignment());
    setAlignment((alignment < kAlignments.size() ? kAlignments[alignment] : Qt::AlignLeft) | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(m_label->ForeColor()));
    if (colours != palette()) setPalette(colours);  // unchanged: no PaletteChange to answer again
    setFont(ToQFont(*m_label->Font()));
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_label->UserClick();
}

void LabelWidget::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) Sync();
}

}  // namespace qtfront
