#pragma once
// RowDelegate: draws items as usual, in rows of the control's own row height, so that a pixel
// position converted to twips lands in the same row the control's hit test finds.

#include <QStyledItemDelegate>

namespace qtfront {

class RowDelegate final : public QStyledItemDelegate {
public:
    RowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
    }

private:
    int m_rowHeight;
};

}  // namespace qtfront
