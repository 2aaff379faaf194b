/*
 * Builds the tree and list widgets over the content server and answers what their menus, keys and
 * binders ask for. The constructor goes from content, main window and tools to widgets, wiring and
 * geometry, then subscribes to events, and only then fills the views. A node's GUID is the key
 * shared by the tree, the list and the server. For a menu, MenuFor decides which commands suit a
 * key and RunMenuCommand carries one out, passing changes to the node operations. Failures caught
 * along the way all go through ReportFailure.
 */
#include "host/DeskHost.h"

#include "host/HostPaths.h"
#include "host/ListDisplay.h"
#include "host/ListMemory.h"
#include "host/ListSort.h"
#include "host/TreeDisplay.h"
#include "host/WidgetBinder.h"
#include "host/WidgetModels.h"

#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/ReportError.h"

#include "contracts/IPopulate.h"
#include "contracts/IQVUIPersist.h"
#include "interfaces/NodeTypeMask.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

#include <algorithm>
#include <filesystem>

namespace deskhost {

namespace {

constexpr std::string_view kModule = "deskhost";
constexpr std::string_view kTreeName = "tvServer";
constexpr std::string_view kListName = "lvContainer";
// Top, Height, Left, Width in twips of each layout frame within its own pane (the window puts the
// tree on the left and the list beside it).
constexpr std::array<int32_t, 4> kTreeGeometry{0, 7200, 0, 4200};
constexpr std::array<int32_t, 4> kListGeometry{0, 7200, 0, 8400};
// In the order of the geometry arrays: RestoreGeometry and KeepGeometry pair name i with number i.
constexpr std::array<std::string_view, 4> kGeometryValues{"Top", "Height", "Left", "Width"};

std::unique_ptr<outside::ContentServer> OpenContent(const HostOptions& options,
                                                    const outside::ContentServer::ImportProgress& progress) {
    // The folder has to exist before the database file is opened in it. A bare name such as
    // site.db has an empty parent path, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(options.database).parent_path());
    std::unique_ptr<outside::ContentServer> content = outside::ContentServer::OpenFile(options.database);
    if (!content->HasSite()) content->ImportSite(options.site, progress);
    return content;
}

// Turns a failed interface query into a TypeMismatch error, so callers can use the result without
// a null check.
template <class Face>
com::Ptr<Face> FaceOf(const com::Ptr<com::Unknown>& object) {
    com::Ptr<Face> face = com::Query<Face>(object);
    if (!face) throw com::Error::Runtime(com::err::TypeMismatch, std::string(kModule));
    return face;
}

// Which node types each New command and Approve act on.
struct CommandTypes {
    MenuCommand command;
    // A command for a single type repeats it to fill both places. These are types of the node the
    // command runs on, not of the node it makes: NewFolder is enabled on a folder and not on a
    // channel.
    int32_t types[2];
};
constexpr std::array kTypedCommands{
    CommandTypes{MenuCommand::NewChannel, {ox::ntChannel, ox::ntChannel}},
    CommandTypes{MenuCommand::NewFolder, {ox::ntFolder, ox::ntFolder}},
    CommandTypes{MenuCommand::Approve, {ox::ntPosting, ox::ntPage}},
};

}  // namespace

// The initialisers run in the order the members are declared. The content comes first because the
// tools and the root key are all made from it, and the main window comes before the tools that
// take it.
DeskHost::DeskHost(const HostOptions& options, const outside::ContentServer::ImportProgress& importProgress)
    : m_content(OpenContent(options, importProgress)),
      m_mainWindow(outside::HostWindow::OpenMain(options.settings, SamplesFolder())),
      m_operations(std::make_unique<NodeOperations>(*m_content, m_mainWindow)),
      m_reports(std::make_unique<ReportViewer>(*m_content, m_mainWindow)),
      m_packages(std::make_unique<PackagePreview>(*m_content, m_mainWindow)),
      m_editor(std::make_unique<HtmlEditor>(*m_content, m_mainWindow)),
      m_channels(std::make_unique<ChannelPicker>(*m_content, m_mainWindow)),
      m_rootKey(FaceOf<ox::Node>(m_content->Server())->Guid()) {
    // Has to come before PressedNode and HostKeys, which are given the control models set here.
    CreateWidgets();
    m_pressed = std::make_unique<PressedNode>(*m_treeModel);
    m_keys = std::make_unique<HostKeys>(*this);
    WireTree();
    WireList();
    RestoreGeometry(*m_treeWidget, kTreeName, kTreeGeometry);
    RestoreGeometry(*m_listWidget, kListName, kListGeometry);
    m_sync = std::make_shared<ViewSync>(*this);
    // The subscription holds the ViewSync weakly: an event that arrives after m_sync is gone locks
    // nothing and is dropped. A shared pointer here could keep the ViewSync alive past the host it
    // was made for.
    m_mainWindow->Frame().Subscribe([sync = std::weak_ptr<ViewSync>(m_sync)](const outside::DeliveredEvent& event) {
        if (const auto alive = sync.lock()) alive->OnEvent(event);
    });
    m_treeWidget->Add(m_rootKey);
    m_tree->Expand(m_rootKey);
    ShowContainer(m_rootKey);
    // Has to follow ShowContainer, since it turns round the order of a list that is already
    // filled.
    RestoreSort();
}

DeskHost::~DeskHost() {
    // Saved while the widgets are still initialised, before UnInit. An exception leaving a
    // destructor would end the program, so a failure is reported and both UnInit calls still run;
    // the saves after the failed one are skipped.
    try {
        KeepGeometry(*m_treeWidget);
        KeepGeometry(*m_listWidget);
        m_listMemory->Keep(*m_listModel, m_sort->SortedColumn(), m_sort->Descending());
    } catch (const std::exception& failure) {
        ReportFailure(failure, "KeepGeometry");
    }
    m_treeWidget->UnInit();
    m_listWidget->UnInit();
}

// Each control is created once and then held through several interfaces, so m_treeWidget, m_tree
// and m_treeModel all lead to the same tree, and likewise for the list.
void DeskHost::CreateWidgets() {
    com::Registry& registry = com::Registry::Instance();
    m_treeControl = registry.CreateObject("Panelkit.QVTreeviewWithCaption");
    m_treeWidget = FaceOf<Panelkit::IWidget>(m_treeControl);
    m_tree = FaceOf<Panelkit::IQVTreeview>(m_treeControl);
    m_treeModel = TreeViewOf(m_treeControl);
    m_listControl = registry.CreateObject("Panelkit.QVListview");
    m_listWidget = FaceOf<Panelkit::IWidget>(m_listControl);
    m_list = FaceOf<Panelkit::IQVListview>(m_listControl);
    m_listModel = ListViewOf(m_listControl);
}

// Makes a new provider at each call, so the tree and the list have one each. Init is called by
// name, so a wrong name or argument list shows only at run time.
com::Ptr<com::Unknown> DeskHost::NewProvider() const {
    com::Ptr<com::Unknown> provider = com::Registry::Instance().CreateObject("Panelkit.CPopulateQuorvaneObjects");
    com::CallMethod(provider, "Init", {com::Variant(m_content->Session()), com::Variant(m_content->Server()), false});
    return provider;
}

void DeskHost::WireTree() {
    m_treeDisplay = com::Make<TreeDisplay>(m_content->Session(), m_content->Server());
    // One binder takes the bind action, the context menu and drag and drop for its widget; the
    // side tells it which of the two views it serves.
    m_treeBinder = com::Make<WidgetBinder>(*this, Side::Tree);
    m_tree->SetTreeviewDisplay(m_treeDisplay);
    m_treeWidget->SetPopulate(FaceOf<Panelkit::IPopulate>(NewProvider()));
    m_treeWidget->SetBindWidgetAction(m_treeBinder);
    m_treeWidget->SetContextMenu(m_treeBinder);
    m_treeWidget->SetOLEDragDrop(m_treeBinder);
    m_treeWidget->Init(m_content->Session(), m_content->Server(), m_mainWindow, false);
    com::LetProperty(m_treeControl, "Caption", FaceOf<ox::Node>(m_content->Server())->Name());
}

void DeskHost::WireList() {
    // Made first because the column widths and the sort column set below are read from it.
    m_listMemory = std::make_unique<ListMemory>(m_mainWindow->Settings());
    m_listDisplay = com::Make<ListDisplay>(m_content->Session(), m_content->Server());
    m_listDisplay->SetList(m_list.Get());
    m_listDisplay->SetColumnWidths(m_listMemory->Widths());
    m_sort = com::Make<ListSort>(m_content->Server());
    m_sort->SetList(m_list.Get());
    m_sort->SetDefaultColumn(m_listMemory->SortColumn());
    m_listBinder = com::Make<WidgetBinder>(*this, Side::List);
    m_list->SetListviewDisplay(m_listDisplay);
    m_list->SetListViewSort(m_sort);
    m_listWidget->SetPopulate(FaceOf<Panelkit::IPopulate>(NewProvider()));
    m_listWidget->SetBindWidgetAction(m_listBinder);
    m_listWidget->SetContextMenu(m_listBinder);
    m_listWidget->SetOLEDragDrop(m_listBinder);
    m_listWidget->Init(m_content->Session(), m_content->Server(), m_mainWindow, false);
    m_list->ShowFullDetail();
}

// Also creates the widget's persist object, through which KeepGeometry saves at the end, so each
// widget has to pass through here before the destructor runs.
void DeskHost::RestoreGeometry(Panelkit::IWidget& widget, std::string_view name, const std::array<int32_t, 4>& defaults) {
    widget.CreatePersistObject(std::string(kFormName), std::string(name), defaults[0], defaults[1], defaults[2],
                               defaults[3], m_content->Session(), m_mainWindow);
    const com::Ptr<Panelkit::IQVUIPersist> store = widget.Persist();
    std::array<int32_t, 4> values = defaults;
    // A kept geometry that cannot be read (not four numbers, Null) is reported and the widget
    // starts at its default size.
    try {
        store->ReadRegistryData();
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = com::GetProperty(store, kGeometryValues[i]).ToLong();
    } catch (const std::exception& failure) {
        ReportFailure(failure, "RestoreGeometry");
        // The loop may have replaced some numbers before it failed, for example a good Top
        // followed by an unreadable Height, so all four go back to the defaults rather than mixing
        // kept and default values.
        values = defaults;
    }
    widget.SetWidgetSizeUsingRegistry(values[0], values[1], values[2], values[3]);
}

// The counterpart of RestoreGeometry: copies the widget's present size into its persist object
// under the same names, then writes it out. Failures are left to the caller.
void DeskHost::KeepGeometry(Panelkit::IWidget& widget) {
    std::array<int32_t, 4> values{};
    widget.GetWidgetSizeFromWidget(values[0], values[1], values[2], values[3]);
    const com::Ptr<Panelkit::IQVUIPersist> store = widget.Persist();
    for (std::size_t i = 0; i < values.size(); ++i) com::LetProperty(store, kGeometryValues[i], com::Variant(values[i]));
    store->SaveRegistryData();
}

// The first fill sorted by the kept column in its first direction; a second click on the column,
// as the person gave it, turns it round.
void DeskHost::RestoreSort() {
    // If the kept order was not descending, the first fill already stands as wanted and a click
    // would reverse it.
    if (!m_listMemory->SortDescending()) return;
    for (const com::Ptr<controls::ColumnHeader>& column : m_listModel->Columns())
        if (column->Key() == m_listMemory->SortColumn()) m_listModel->UserColumnClick(column);
}

// Asks the tree's provider for keys from the list too, so both views go by the same answer.
bool DeskHost::IsContainer(const std::string& key) const { return m_treeWidget->Populate()->IsContainer(key); }

// A key that is not a container leaves the list as it was.
void DeskHost::ShowContainer(const std::string& key) {
    try {
        if (IsContainer(key)) m_listWidget->PopulateItems(key);
    } catch (const std::exception& failure) {
        ReportFailure(failure, "ShowContainer");
    }
}

std::string DeskHost::CurrentKey(Side side) const {
    if (side == Side::Tree) {
        const com::Ptr<controls::Node> node = m_treeModel->SelectedItem();
        return node ? node->Key() : std::string();
    }
    const com::Ptr<controls::ListItem> item = m_listModel->SelectedItem();
    return item ? item->Key() : std::string();
}

MenuState DeskHost::MenuFor(Side side, bool forItem) const {
    MenuState state;
    state.side = side;
    // Without an item, the list's menu acts on the container it shows, while the tree's has no key
    // at all.
    state.key = forItem ? CurrentKey(side) : side == Side::List ? m_list->CurrentContainerKey() : std::string();
    const auto enable = [&](MenuCommand command, bool on) { state.enabled[static_cast<std::size_t>(command)] = on; };
    // Set before the test for an empty key because refreshing needs no node.
    enable(MenuCommand::Refresh, true);
    if (state.key.empty()) return state;
    // Rename and Delete need a selected node other than the root. A list menu opened for its
    // container has a key too, but leaves both off.
    const bool isItem = forItem && state.key != m_rootKey;
    enable(MenuCommand::Rename, isItem);
    enable(MenuCommand::Delete, isItem);
    const int32_t type = m_content->Server()->GetNodeByGuid(state.key, true)->Type();
    // A channel is found only in the NewChannel row, so NewFolder and Approve are turned off; a
    // posting or a page turns on Approve alone.
    for (const CommandTypes& typed : kTypedCommands)
        enable(typed.command, std::ranges::find(typed.types, type) != std::end(typed.types));
    enable(MenuCommand::Report, IsContainer(state.key));
    return state;
}

void DeskHost::ShowMenu(const MenuState& state) {
    if (m_presenter) m_presenter->ShowMenu(state);
}

// Empty keys and a node dropped on itself are refused before the provider is asked. A failure of
// the provider is reported and counts as no.
bool DeskHost::CanDrop(const std::string& dragged, const std::string& target) {
    if (dragged.empty() || target.empty() || dragged == target) return false;
    try {
        return IsContainer(target);
    } catch (const std::exception& failure) {
        ReportFailure(failure, "CanDrop");
        return false;
    }
}

// From makes a com::Error of any standard exception, so callers can catch the base class and pass
// it on as it is.
void DeskHost::ReportFailure(const std::exception& failure, std::string_view procedure) {
    OxCliCmn::ReportError(m_content->Session(), com::Error::From(failure), kModule, procedure, "");
}

void DeskHost::Idle() {
    try {
        m_content->EndReads();
    } catch (const std::exception& failure) {
        ReportFailure(failure, "Idle");
    }
}

void DeskHost::RefreshViews() {
    // Clicking the replacement first gives the tree a node it still holds to refresh from; when
    // there is none to click, it refreshes as it stands. Both refreshes share one try, so a
    // failure in the tree leaves the list unrefreshed.
    try {
        // The tree refreshes from the pressed node, which a change may have taken out of the tree.
        if (const com::Ptr<controls::Node> start = m_pressed->Replacement()) m_treeModel->UserClick(start);
        m_treeWidget->Refresh();
        m_listWidget->Refresh();
    } catch (const std::exception& failure) {
        ReportFailure(failure, "Refresh");
    }
}

void DeskHost::ShowReport(const std::string& key) {
    Guarded("ShowReport", [&] { m_reports->Show(key); });
}

// Without a presenter there is nobody to ask, so the delete goes ahead. When the node cannot be
// fetched, the question shows its key in place of the name.
bool DeskHost::ConfirmDelete(const std::string& key) {
    if (!m_presenter) return true;
    std::string unused;
    const com::Ptr<ox::Node> node = OxCliCmn::TryGetNodeByGuid(m_content->Server(), key, true, unused);
    return m_presenter->ConfirmDelete(node ? node->Name() : key);
}

// The body has finished by the time this returns, so the lambdas given to it may capture the
// caller's parameters by reference.
void DeskHost::Guarded(std::string_view procedure, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        ReportFailure(failure, procedure);
    }
}

void DeskHost::OpenPackage() {
    Guarded("OpenPackage", [this] { m_packages->Browse(); });
}

void DeskHost::OpenRecentPackage(const std::string& file) {
    Guarded("OpenPackage", [&] { m_packages->Open(file); });
}

void DeskHost::ChooseEditor() {
    Guarded("ChooseEditor", [this] { m_editor->Choose(); });
}

void DeskHost::ShowGalleries() {
    Guarded("ShowGalleries", [this] { m_editor->ShowGalleries(); });
}

void DeskHost::PickChannel() {
    Guarded("PickChannel", [this] {
        // An empty key means there is nothing to show, and the list stays as it is.
        if (const std::string picked = m_channels->Pick(); !picked.empty()) ShowContainer(picked);
    });
}

// Does not test whether the command is enabled; a caller asks MenuFor first, as HostKeys does for
// Delete. Refresh ignores the key, and only Rename and the New commands use the name. RefreshViews
// and ShowReport report their own failures, while anything an operation throws goes on to the
// caller.
void DeskHost::RunMenuCommand(MenuCommand command, const std::string& key, const std::string& name) {
    switch (command) {
    case MenuCommand::Refresh: RefreshViews(); return;
    case MenuCommand::Rename: m_operations->Rename(key, name); return;
    case MenuCommand::Delete:
        if (ConfirmDelete(key)) m_operations->Delete(key);
        return;
    case MenuCommand::NewChannel: m_operations->Create(key, name, ox::ntChannel); return;
    case MenuCommand::NewFolder: m_operations->Create(key, name, ox::ntFolder); return;
    case MenuCommand::Approve: m_operations->Approve(key); return;
    case MenuCommand::Report: ShowReport(key); return;
    }
}

}  // namespace deskhost
