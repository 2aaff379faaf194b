#pragma once
// ElasticFrameWidget: the view of an ElasticFrame. The control sizes its children (the widget's
// resizes reach it through its binding, and the children's views follow their controls); the
// widget paints the frame's panel and caption behind them.

#include "qt/ChildViews.h"
#include "controls/Connections.h"

#include "controls/ElasticFrame.h"

namespace qtfront {

class ElasticFrameWidget final : public QWidget {
public:
    ElasticFrameWidget(com::Ptr<controls::ElasticFrame> frame, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Sync();

    com::Ptr<controls::ElasticFrame> m_frame;
    ChildViews m_children{*this};
    controls::Connections m_connections;
};

}  // namespace qtfront
