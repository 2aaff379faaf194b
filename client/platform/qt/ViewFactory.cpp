/*
 * Finds the view for a control by asking it, through com::Query, for one model type after another
 * and building the widget paired with the first that answers. Controls that match no entry fall
 * through to the plain container.
 */
#include "qt/ViewFactory.h"

#include "qt/BrowserView.h"
#include "qt/ButtonWidget.h"
#include "qt/ContainerWidget.h"
#include "qt/ElasticFrameWidget.h"
#include "qt/FrameWidget.h"
#include "qt/IndexTabWidget.h"
#include "qt/LabelWidget.h"
#include "qt/ListViewWidget.h"
#include "qt/TextBoxWidget.h"
#include "qt/TreeViewWidget.h"

#include "controls/Menu.h"

#include <array>

namespace qtfront {

namespace {

template <class Model, class View>
QWidget* Make(const com::Ptr<controls::Control>& control, QWidget* parent) {
    const com::Ptr<Model> model = com::Query<Model>(control);
    return model ? new View(model, parent) : nullptr;
}

using Maker = QWidget* (*)(const com::Ptr<controls::Control>&, QWidget*);
// Searched from the front, so the earlier entry wins for a control that answers to two models. The
// size must match the entries: a larger one would leave null makers for CreateView to call.
constexpr std::array<Maker, 9> kMakers{
    &Make<controls::TreeView, TreeViewWidget>,    &Make<controls::ListView, ListViewWidget>,
    &Make<controls::Label, LabelWidget>,          &Make<controls::TextBox, TextBoxWidget>,
    &Make<controls::CommandButton, ButtonWidget>, &Make<controls::Frame, FrameWidget>,
    &Make<controls::ElasticFrame, ElasticFrameWidget>, &Make<controls::IndexTab, IndexTabWidget>,
    &Make<controls::WebBrowser, BrowserView>,
};

}  // namespace

QWidget* CreateView(const com::Ptr<controls::Control>& control, QWidget* parent) {
    if (!control || com::Query<controls::Menu>(control)) return nullptr;
    for (Maker make : kMakers)
        if (QWidget* view = make(control, parent)) return view;
    return new ContainerWidget(control, parent);
}

}  // namespace qtfront
