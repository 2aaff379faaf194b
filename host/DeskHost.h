#pragma once
// DeskHost: the sample host's main form without its window. It opens the content server (a site
// imported into a database on first use) and the host frame's main window with its settings
// store, places the captioned server tree and the container list, made by ProgID and wired in the
// order the widgets rely on (display and sort objects, provider and binders, Init), restores
// their geometry through CPersist, and keeps both views in step with the database-change events
// the node operations send. Windowed and headless modes drive the same object.

#include "host/ChannelPicker.h"
#include "host/CommandLine.h"
#include "host/MenuCommands.h"
#include "host/HostKeys.h"
#include "host/HtmlEditor.h"
#include "host/NodeOperations.h"
#include "host/PackagePreview.h"
#include "host/PressedNode.h"
#include "host/ReportViewer.h"
#include "host/ViewSync.h"

#include "hostframe/HostWindow.h"
#include "server/ContentServer.h"

#include "contracts/IQVListview.h"
#include "contracts/IQVTreeview.h"
#include "contracts/IWidget.h"

#include "controls/ListView.h"
#include "controls/TreeView.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace deskhost {

class ListDisplay;
class ListMemory;
class ListSort;
class TreeDisplay;
class WidgetBinder;

class DeskHost {
public:
    static constexpr std::string_view kFormName = "frmDeskhost";  // the widgets' geometry names start so

    // `importProgress` is told how far the import of the site has come when the database holds no
    // site yet.
    explicit DeskHost(const HostOptions& options, const outside::ContentServer::ImportProgress& importProgress = {});
    ~DeskHost();  // keeps the widgets' geometry, then releases everything
    DeskHost(const DeskHost&) = delete;
    DeskHost& operator=(const DeskHost&) = delete;

    outside::ContentServer& Content() { return *m_content; }
    const com::Ptr<outside::HostWindow>& MainWindow() const { return m_mainWindow; }
    NodeOperations& Operations() { return *m_operations; }
    ReportViewer& Reports() { return *m_reports; }
    PackagePreview& Packages() { return *m_packages; }
    HtmlEditor& Editor() { return *m_editor; }
    ChannelPicker& Channels() { return *m_channels; }
    const std::string& RootKey() const { return m_rootKey; }

    // The widgets as made by ProgID, their faces and the control models inside them.
    const com::Ptr<com::Unknown>& TreeControl() const { return m_treeControl; }
    const com::Ptr<com::Unknown>& ListControl() const { return m_listControl; }
    Panelkit::IWidget& TreeWidget() const { return *m_treeWidget; }
    Panelkit::IQVTreeview& Tree() const { return *m_tree; }
    Panelkit::IWidget& ListWidget() const { return *m_listWidget; }
    Panelkit::IQVListview& List() const { return *m_list; }
    controls::TreeView& TreeModel() const { return *m_treeModel; }
    controls::ListView& ListModel() const { return *m_listModel; }

    // For the binders.
    void ShowContainer(const std::string& key);  // the tree's current node, in the list
    std::string CurrentKey(Side side) const;     // the selected node or item; empty when none
    MenuState MenuFor(Side side, bool forItem) const;
    void ShowMenu(const MenuState& state);       // nothing without a presenter
    bool CanDrop(const std::string& dragged, const std::string& target);
    bool IsContainer(const std::string& key) const;
    void ReportFailure(const std::exception& failure, std::string_view procedure);
    // The host waits for the person: the server lets go of its read snapshot, so that other
    // programs may write the database meanwhile.
    void Idle();

    void SetMenuPresenter(MenuPresenter* presenter) { m_presenter = presenter; }  // not owned
    // Runs a menu command on the key; the new name of Rename and the New commands is given.
    void RunMenuCommand(MenuCommand command, const std::string& key, const std::string& name = {});
    // The window's File menu commands; failures are shown through ReportError.
    void OpenPackage();
    void OpenRecentPackage(const std::string& file);
    void ChooseEditor();
    void ShowGalleries();
    void PickChannel();  // a picked channel is shown in the list

private:
    void CreateWidgets();
    void WireTree();
    void WireList();
    void RestoreGeometry(Panelkit::IWidget& widget, std::string_view name, const std::array<int32_t, 4>& defaults);
    void KeepGeometry(Panelkit::IWidget& widget);
    void RestoreSort();
    com::Ptr<com::Unknown> NewProvider() const;
    void RefreshViews();
    void ShowReport(const std::string& key);
    bool ConfirmDelete(const std::string& key);
    void Guarded(std::string_view procedure, const std::function<void()>& body);  // reports a failure

    std::unique_ptr<outside::ContentServer> m_content;
    com::Ptr<outside::HostWindow> m_mainWindow;
    std::unique_ptr<NodeOperations> m_operations;
    std::unique_ptr<ReportViewer> m_reports;
    std::unique_ptr<PackagePreview> m_packages;
    std::unique_ptr<HtmlEditor> m_editor;
    std::unique_ptr<ChannelPicker> m_channels;
    std::string m_rootKey;

    com::Ptr<com::Unknown> m_treeControl;
    com::Ptr<Panelkit::IWidget> m_treeWidget;
    com::Ptr<Panelkit::IQVTreeview> m_tree;
    com::Ptr<controls::TreeView> m_treeModel;
    com::Ptr<com::Unknown> m_listControl;
    com::Ptr<Panelkit::IWidget> m_listWidget;
    com::Ptr<Panelkit::IQVListview> m_list;
    com::Ptr<controls::ListView> m_listModel;

    com::Ptr<TreeDisplay> m_treeDisplay;
    com::Ptr<ListDisplay> m_listDisplay;
    com::Ptr<ListSort> m_sort;
    std::unique_ptr<ListMemory> m_listMemory;
    com::Ptr<WidgetBinder> m_treeBinder;
    com::Ptr<WidgetBinder> m_listBinder;
    std::unique_ptr<PressedNode> m_pressed;  // after the tree model, so it goes first
    std::unique_ptr<HostKeys> m_keys;
    std::shared_ptr<ViewSync> m_sync;
    MenuPresenter* m_presenter = nullptr;
};

}  // namespace deskhost
