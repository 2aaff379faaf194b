// The smallest host: opens the sample site in the content server substitute, creates the tree and
// the list by ProgID, fills both from CPopulateQuorvaneObjects and prints the first level.
//   minimal-host [site.json]

#include <deskclient/com/Faces.h>
#include <deskclient/controls/ListView.h>
#include <deskclient/controls/Node.h>
#include <deskclient/controls/TreeView.h>
#include <deskclient/hostframe/HostWindow.h>
#include <deskclient/hostkit/NameDisplay.h>
#include <deskclient/hostkit/ServerWidget.h>
#include <deskclient/interfaces/Node.h>
#include <deskclient/server/ContentServer.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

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

int Run(const std::filesystem::path& site) {
    const auto content = outside::ContentServer::OpenInMemory();
    content->ImportSite(site);
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / "minimal-host-settings.db";
    const com::Ptr<ox::MainWindow> mainWindow = outside::HostWindow::OpenMain(settings, site.parent_path());
    const auto display = com::Make<hostkit::NameDisplay>(content->Session(), content->Server());
    const hostkit::HostObjects host{content->Session(), content->Server(), mainWindow};
    const std::string root = com::Query<ox::Node>(content->Server())->Guid();  // the server is the root node

    // Each widget gets the display object, a provider over the server, its binder and Init, late-bound.
    const auto tree = hostkit::ServerWidget("Panelkit.QVTreeview", host, display);
    com::CallMethod(com::FaceOf(tree, "IWidget"), "Add", {com::Variant(root)});
    com::CallMethod(com::FaceOf(tree, "IQVTreeview"), "Expand", {com::Variant(root)});
    const auto list = hostkit::ServerWidget("Panelkit.QVListview", host, display);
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
