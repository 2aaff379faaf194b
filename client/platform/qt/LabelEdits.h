#pragma once
// LabelEdits: what an item model offers a delegate for renaming in place: the control's label
// edit begins when an editor would open (the control may refuse it) and ends unchanged when the
// editor goes without a commit (a commit ends it through setData).

#include <QModelIndex>

namespace qtfront {

class LabelEdits {
public:
    virtual bool BeginLabelEdit(const QModelIndex& index) = 0;  // false: no editor opens
    virtual void CancelLabelEdit() = 0;

protected:
    ~LabelEdits() = default;
};

}  // namespace qtfront
