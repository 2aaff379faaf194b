#include "qt/RowDelegate.h"

#include "qt/LabelEdits.h"

namespace qtfront {

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return m_rowHeight > 0 ? QSize(size.width(), m_rowHeight) : size;
}

QWidget* RowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (m_labelEdits && !m_labelEdits->BeginLabelEdit(index)) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void RowDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // After a commit the edit has ended already; otherwise (Escape, focus lost) it ends unchanged.
    if (m_labelEdits) m_labelEdits->CancelLabelEdit();
    QStyledItemDelegate::destroyEditor(editor, index);
}

}  // namespace qtfront
