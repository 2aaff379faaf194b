// The smallest host: opens the sample site in the content server substitute, creates the tree and
// the list by ProgID, fills both from CPopulateQuorvaneObjects and prints the first level.
//   minimal-host [site.json]

#include "HostDisplay.h"

#include <deskclient/com/Faces.h>
#include <deskclient/com/Registry.h>
#include <deskclient/controls/ListView.h>
#include <deskclient/controls/Node.h>
#include <deskclient/controls/TreeView.h>
#include <deskclient/hostframe/HostWindow.h>
#include <deskclient/interfaces/Node.h>
#include <deskclient/server/ContentServer.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

// The widget's control model of type T, found among its child controls at any depth.
template <class T>
com::Ptr<T> FindModel(const com::Ptr<controls::Control>& control) {
    for (const com::Ptr<controls::Control>& child : control->Children()) {
        if (auto* model = dynamic_cast<T*>(child.Get())) return com::Ptr<T>(model);
        if (com::Ptr<T> deeper = FindModel<T>(child)) return deeper;
    }
    return {};
}

template <class T>
com::Ptr<T> ModelOf(const com::Ptr<com::Unknown>& widget) {
    com::Ptr<T> model = FindModel<T>(com::Query<controls::Control>(widget));
    if (!model) throw com::Error::Runtime(com::err::ObjectRequired, "minimal-host", "no model in the widget");
    return model;
}

com::Ptr<com::Unknown> Provider(outside::ContentServer& content) {
    com::Ptr<com::Unknown> provider = com::Registry::Instance().CreateObject("Panelkit.CPopulateQuorvaneObjects");
    com::CallMethod(provider, "Init", {com::Variant(content.Session()), com::Variant(content.Server()), false});
    return provider;
}

// Display object, provider, Init: the order a widget expects; all late-bound through its faces.
com::Ptr<com::Unknown> Widget(const char* progId, const char* face, const char* displaySetter,
                              outside::ContentServer& content, const com::Ptr<HostDisplay>& display,
                              const com::Ptr<ox::MainWindow>& mainWindow) {
    com::Ptr<com::Unknown> widget = com::Registry::Instance().CreateObject(progId);
    com::SetProperty(com::FaceOf(widget, face), displaySetter, display);
    if (std::string_view(face) == "IQVListview") com::SetProperty(com::FaceOf(widget, face), "ListViewSort", display);
    const com::Ptr<com::Dispatch> asWidget = com::FaceOf(widget, "IWidget");
    com::SetProperty(asWidget, "Populate", Provider(content));
    com::SetProperty(asWidget, "BindWidgetAction", display);
    com::CallMethod(asWidget, "Init", {com::Variant(content.Session()), com::Variant(content.Server()),
                                       com::Variant(mainWindow), false});
    return widget;
}

int Run(const std::filesystem::path& site) {
    const auto content = outside::ContentServer::OpenInMemory();
    content->ImportSite(site);
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / "minimal-host-settings.db";
    const com::Ptr<ox::MainWindow> mainWindow = outside::HostWindow::OpenMain(settings, site.parent_path());
    const auto display = com::Make<HostDisplay>(content->Session(), content->Server());
    const std::string root = com::Query<ox::Node>(content->Server())->Guid();  // the server is the root node

    const auto tree = Widget("Panelkit.QVTreeview", "IQVTreeview", "TreeviewDisplay", *content, display, mainWindow);
    com::CallMethod(com::FaceOf(tree, "IWidget"), "Add", {com::Variant(root)});
    com::CallMethod(com::FaceOf(tree, "IQVTreeview"), "Expand", {com::Variant(root)});
    const auto list = Widget("Panelkit.QVListview", "IQVListview", "ListviewDisplay", *content, display, mainWindow);
    com::CallMethod(com::FaceOf(list, "IWidget"), "PopulateItems", {com::Variant(root)});

    const com::Ptr<controls::Node> top = ModelOf<controls::TreeView>(tree)->RootNodes().at(0);
    std::cout << "tree: " << top->Text() << "\n";
    top->VisitChildren([](const controls::Node& child) { std::cout << "  " << child.Text() << "\n"; });
    std::cout << "list:\n";
    for (const com::Ptr<controls::ListItem>& item : ModelOf<controls::ListView>(list)->Items())
        std::cout << "  " << item->Text() << "\n";

    com::CallMethod(com::FaceOf(tree, "IWidget"), "UnInit");
    com::CallMethod(com::FaceOf(list, "IWidget"), "UnInit");
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(MINIMAL_HOST_SAMPLES) / "site.json");
    } catch (const com::Error& error) {
        std::cerr << "minimal-host: " << error.Source() << " error " << error.Number() << ": " << error.Description() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "minimal-host: " << error.what() << "\n";
    }
    return EXIT_FAILURE;
}
