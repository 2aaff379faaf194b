/*
 * Shows the content of a package file in a tree and a user list without a container from the
 * server behind them. The controls, the file picker and the recent list are made once; Browse and
 * Open both lead to Show, which reads the package, closes the previous one and wires the controls
 * to the new one. A set m_package means that the widgets are wired, and m_file names the package
 * only once that has succeeded.
 */
#include "host/PackagePreview.h"

#include "host/PackageTreeDisplay.h"
#include "host/PackageUserDisplay.h"
#include "host/PackageUserSort.h"
#include "host/PreviewBinder.h"
#include "host/WidgetModels.h"

#include "contracts/IPopulate.h"

#include "OxCliCmn/ReportError.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

#include <filesystem>

namespace deskhost {

namespace {

constexpr int32_t kFileOpen = 0;  // eDIALOG_TYPE FileOpen

// Asks an object made by ProgID for a typed interface and fails with a type mismatch if it has
// none, so the members filled from it are not null.
template <class Face>
com::Ptr<Face> FaceOf(const com::Ptr<com::Unknown>& object) {
    com::Ptr<Face> face = com::Query<Face>(object);
    if (!face) throw com::Error::Runtime(com::err::TypeMismatch, "deskhost");
    return face;
}

}  // namespace

PackagePreview::PackagePreview(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow)
    : m_content(content), m_mainWindow(std::move(mainWindow)) {
    com::Registry& registry = com::Registry::Instance();
    m_recent = registry.CreateObject("Formwork.CPropGroupList");
    // The list reports a stored value it cannot read and loads the others; when that report cannot
    // be shown (headless, nobody to answer it) the host shows the failure and goes on with the list.
    try {
        com::CallMethod(m_recent, "Init",
                        {com::Variant(m_mainWindow), com::Variant(kRecentRoot), com::Variant(kRecentMax), false});
    } catch (const std::exception& failure) {
        OxCliCmn::ReportError(m_content.Session(), com::Error::From(failure), "deskhost", "LoadRecent", "");
    }
    // The control, widget, tree and model members are different faces of one tree control; the
    // users' members below are the same for the list.
    m_treeControl = registry.CreateObject("Panelkit.QVTreeview");
    m_treeWidget = FaceOf<Panelkit::IWidget>(m_treeControl);
    m_tree = FaceOf<Panelkit::IQVTreeview>(m_treeControl);
    m_treeModel = TreeViewOf(m_treeControl);
    m_usersControl = registry.CreateObject("Panelkit.QVListview");
    m_usersWidget = FaceOf<Panelkit::IWidget>(m_usersControl);
    m_users = FaceOf<Panelkit::IQVListview>(m_usersControl);
    m_usersModel = ListViewOf(m_usersControl);
    SetUpPicker();
}

PackagePreview::~PackagePreview() {
    // The widgets are closed while the picker and the main window are still there; the picker,
    // initialised once in the constructor, is ended last.
    Close();
    com::CallMethod(m_picker, "UnInit");
}

// In the order the control expects: its dialog options, then Init.
void PackagePreview::SetUpPicker() {
    m_picker = com::Registry::Instance().CreateObject("Panelkit.ctlItemSelect");
    com::LetProperty(m_picker, "Caption", "Package:");
    const com::Ptr<com::Unknown> dialog = com::GetProperty(m_picker, "Dialog").ToObject();
    com::LetProperty(dialog, "DisplayType", com::Variant(kFileOpen));
    com::LetProperty(dialog, "Title", "Open package");
    com::LetProperty(com::GetProperty(dialog, "File").ToObject(), "DefaulFileExtensions", "qop");
    com::CallMethod(m_picker, "Init",
                    {com::Variant(m_content.Session()), com::Variant(m_content.Server()), com::Variant(m_mainWindow), false});
}

void PackagePreview::Browse() {
    const std::vector<std::string> recent = Recent();
    // The picker starts in the folder of the first recent file; with no recent file its own
    // default stays.
    if (!recent.empty())
        com::LetProperty(m_picker, "txtDefaultDirectory", std::filesystem::path(recent.front()).parent_path().string());
    UserBrowse(m_picker);
    const std::string file = com::GetProperty(m_picker, "SelectedItemKey").ToString();
    // An empty key means that nothing was picked, and the file already shown is not loaded again.
    // The picker holds the new name itself, so unlike Open this need not set it.
    if (!file.empty() && file != m_file) Show(file);
}

void PackagePreview::Open(const std::string& file) {
    if (file == m_file) return;
    Show(file);
    // The picker gets the name only after Show has succeeded, so a file that fails to open is not
    // displayed as the selected one.
    com::LetProperty(m_picker, "SelectedItemKey", file);
}

// The package is read first, so a file that cannot be read leaves the shown package in place; a
// failure while the widgets are wired leaves them closed.
void PackagePreview::Show(const std::string& file) {
    const com::Ptr<ox::ObjectPackage> package = outside::OpenPackage(file);
    Close();
    // This must come before Wire, which hands the package to its helpers, and before any Close in
    // the handler below, which does nothing while m_package is null.
    m_package = package;
    try {
        Wire(file);
    } catch (...) {
        Close();
        throw;
    }
    // Setting the name last means that a file whose wiring failed can be tried again, and that
    // only packages that were shown join the recent list.
    m_file = file;
    com::CallMethod(m_recent, "Add", {com::Variant(file)});
}

// Both widgets are given their display, their source of items and their binder before Init, and
// are filled only after both are ready. The helpers that read the package are made anew for each
// one, since they are bound to it.
void PackagePreview::Wire(const std::string& file) {
    const com::Ptr<ox::Session>& session = m_content.Session();
    const com::Ptr<ox::Server>& server = m_content.Server();
    com::Registry& registry = com::Registry::Instance();
    const com::Ptr<com::Unknown> contents = registry.CreateObject("Panelkit.CPopulateImportPackage");
    com::CallMethod(contents, "Init",
                    {com::Variant(session), com::Variant(server), false, com::Variant(m_package), com::Variant(m_treeControl)});
    m_tree->SetTreeviewDisplay(com::Make<PackageTreeDisplay>(m_package, std::filesystem::path(file).filename().string()));
    m_treeWidget->SetPopulate(FaceOf<Panelkit::IPopulate>(contents));
    m_treeWidget->SetBindWidgetAction(com::Make<PreviewBinder>());
    m_treeWidget->Init(session, server, m_mainWindow, false);
    const com::Ptr<com::Unknown> users = registry.CreateObject("Panelkit.CPopulateImpUsr");
    com::CallMethod(users, "Init", {com::Variant(session), com::Variant(server), com::Variant(m_package)});
    m_users->SetListviewDisplay(com::Make<PackageUserDisplay>());
    m_users->SetListViewSort(com::Make<PackageUserSort>());
    m_usersWidget->SetPopulate(FaceOf<Panelkit::IPopulate>(users));
    m_usersWidget->SetBindWidgetAction(com::Make<PreviewBinder>());
    m_usersWidget->Init(session, server, m_mainWindow, false);
    // The file key stands for the package as a whole: the tree adds it as its top node and expands
    // it, and the user list is filled from the same key.
    const std::string fileKey(PackageTreeDisplay::kFileKey);
    m_treeWidget->Add(fileKey);
    m_tree->Expand(fileKey);
    m_usersWidget->PopulateItems(fileKey);
}

void PackagePreview::Close() {
    // Without a package there is nothing to undo, so Close can be called repeatedly, as Show and
    // the destructor do.
    if (!m_package) return;
    // The items go first, then the widgets let go of their helpers, and the package is released
    // last because those helpers work from it.
    m_treeWidget->Clear();
    m_usersWidget->Clear();
    m_treeWidget->UnInit();
    m_usersWidget->UnInit();
    m_package.Reset();
    m_file.clear();
}

std::vector<std::string> PackagePreview::Recent() const {
    std::vector<std::string> files;
    const int32_t count = com::GetProperty(m_recent, "Count").ToLong();
    // The recent list counts from 1, so the loop includes count itself; an empty list gives an
    // empty vector.
    for (int32_t i = 1; i <= count; ++i) files.push_back(com::GetProperty(m_recent, "Item", {com::Variant(i)}).ToString());
    return files;
}

}  // namespace deskhost
