#pragma once
// ChildViews: the views of a container's child controls inside the container's widget, made by
// the view factory when a child first appears and stacked in the controls' Z order.

#include "controls/Control.h"

#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace qtfront {

class ChildViews {
public:
    explicit ChildViews(QWidget& host) : m_host(host) {}

    void Sync(const std::vector<com::Ptr<controls::Control>>& children);
    QWidget* ViewOf(const controls::Control& child) const;  // nullptr when it has none

private:
    QWidget& m_host;
    std::unordered_map<const controls::Control*, QPointer<QWidget>> m_views;
};

}  // namespace qtfront
