/*
 * Shows a label's caption, alignment, colour and font, and enlarges the widget into free space
 * when the text needs more room. Sync copies the control's state and ends in FitText, which takes
 * its limits from FreeRight and FreeBottom. Resize and show events fit the text again, and palette
 * changes rerun Sync; m_fitting and the palette comparison keep these events from looping.
 */
#include "qt/LabelWidget.h"

#include "qt/ControlBinding.h"
#include "qt/Look.h"

#include <QEvent>

#include <QMouseEvent>

#include <algorithm>
#include <utility>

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
    // A negative value turns into a huge unsigned one, so it falls back to left just as 3 does.
    const auto alignment = static_cast<std::size_t>(m_label->Alignment());
    setAlignment((alignment < kAlignments.size() ? kAlignments[alignment] : Qt::AlignLeft) | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(m_label->ForeColor()));
    if (colours != palette()) setPalette(colours);  // unchanged: no PaletteChange to answer again
    setFont(ToQFont(*m_label->Font()));
    FitText();
}

// Grows the width first, then the height for the text wrapped at that width, and never shrinks
// either. With width 50, a one-line need of 120 and 100 pixels up to the next sibling, the width
// becomes 100 and the text wraps.
void LabelWidget::FitText() {
    if (m_fitting || !parentWidget() || text().isEmpty()) return;
    // The resize below can re-enter through resizeEvent; the flag makes that inner call return at
    // once.
    const bool wasFitting = std::exchange(m_fitting, true);
    const QMargins margins = contentsMargins();
    const int oneLine = fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2 * margin() + 1;
    const int newWidth = std::max(width(), std::min(oneLine, FreeRight() - x()));
    const int newHeight = std::max(height(), std::min(heightForWidth(newWidth), FreeBottom(newWidth) - y()));
    if (newWidth != width() || newHeight != height()) resize(newWidth, newHeight);
    m_fitting = wasFitting;
}

// Siblings count only if they share some of the label's rows and start at or past its right edge;
// one that already overlaps the label sets no limit.
int LabelWidget::FreeRight() const {
    int right = parentWidget()->width();
    for (const QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        const bool beside = other.top() < y() + height() && other.bottom() >= y() && other.left() >= x() + width();
        if (sibling != this && sibling->isVisibleTo(parentWidget()) && beside) right = std::min(right, other.left());
    }
    return right;
}

// Uses the new width because a widened label can reach above siblings it did not cover before.
int LabelWidget::FreeBottom(int newWidth) const {
    int bottom = parentWidget()->height();
    for (const QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        const bool below = other.left() < x() + newWidth && other.right() >= x() && other.top() >= y() + height();
        if (sibling != this && sibling->isVisibleTo(parentWidget()) && below) bottom = std::min(bottom, other.top());
    }
    return bottom;
}

void LabelWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    FitText();
}

void LabelWidget::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    FitText();  // the siblings are in place by now
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, after dragging off it, is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_label->UserClick();
}

void LabelWidget::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) Sync();
}

}  // namespace qtfront
