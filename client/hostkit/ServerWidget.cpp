/*
 * Creates a widget by ProgID and wires it late-bound to a host's objects. KindOf probes the widget
 * for the faces in kKinds, and the matching row says which property takes the display object and
 * whether it is also set as sort object. The provider and action binder then go in through
 * IWidget, and Init comes last.
 */
#include "hostkit/ServerWidget.h"

#include "com/Faces.h"
#include "com/Registry.h"

#include <string>

namespace hostkit {

namespace {
// The face that names a widget's kind and the property its display object goes into.
struct WidgetKind {
    std::string_view face;
    std::string_view displayProperty;
    bool sorts;
};
// Rows are tried in order, so a widget answering both faces is wired as a tree.
constexpr WidgetKind kKinds[] = {
    {"IQVTreeview", "TreeviewDisplay", false},
    {"IQVListview", "ListviewDisplay", true},
};

// A face name that Find does not know counts as not answered, because the null result is tested
// before bind is used.
bool Answers(const com::Ptr<com::Unknown>& object, std::string_view faceName) {
    const com::FaceInfo* face = com::Faces::Instance().Find(faceName);
    return face && face->bind(object);
}

const WidgetKind& KindOf(const com::Ptr<com::Unknown>& widget, std::string_view progId) {
    for (const WidgetKind& kind : kKinds)
        if (Answers(widget, kind.face)) return kind;
    throw com::Error::Runtime(com::err::TypeMismatch, "hostkit", "'" + std::string(progId) + "' is no tree or list widget");
}

// The provider gets its own Init here, before the widget receives it.
com::Ptr<com::Unknown> ServerProvider(const HostObjects& host) {
    com::Ptr<com::Unknown> provider = com::Registry::Instance().CreateObject("Panelkit.CPopulateQuorvaneObjects");
    com::CallMethod(provider, "Init", {com::Variant(host.session), com::Variant(host.server), false});
    return provider;
}
}  // namespace

com::Ptr<com::Unknown> ServerWidget(std::string_view progId, const HostObjects& host, const com::Ptr<com::Unknown>& display) {
    com::Ptr<com::Unknown> widget = com::Registry::Instance().CreateObject(progId);
    const WidgetKind& kind = KindOf(widget, progId);
    const com::Ptr<com::Dispatch> own = com::FaceOf(widget, kind.face);
    com::SetProperty(own, kind.displayProperty, display);
    if (kind.sorts) com::SetProperty(own, "ListViewSort", display);
    const com::Ptr<com::Dispatch> asWidget = com::FaceOf(widget, "IWidget");
    com::SetProperty(asWidget, "Populate", ServerProvider(host));
    com::SetProperty(asWidget, "BindWidgetAction", display);
    com::CallMethod(asWidget, "Init", {com::Variant(host.session), com::Variant(host.server), com::Variant(host.mainWindow), false});
    return widget;
}

}  // namespace hostkit
