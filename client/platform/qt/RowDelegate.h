#pragma once
// RowDelegate: draws items as usual, in rows of the control's own row height (0 keeps the
// style's height), so that a pixel position converted to twips lands in the same row the
// control's hit test finds. Given a model's label edits, it opens an in-place editor only when
// the control's label edit begins (the host may refuse it before anything is typed), and ends
// the edit when the editor goes without a commit.

#include <QStyledItemDelegate>

namespace qtfront {

class LabelEdits;

class RowDelegate final : public QStyledItemDelegate {
public:
    RowDelegate(int rowHeight, QObject* parent, LabelEdits* labelEdits = nullptr)
        : QStyledItemDelegate(parent), m_rowHeight(rowHeight), m_labelEdits(labelEdits) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

private:
    int m_rowHeight;
    LabelEdits* m_labelEdits;
};

}  // namespace qtfront
