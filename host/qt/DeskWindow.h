#pragma once
// DeskWindow: the sample host's main window on the Qt front end: the server tree on the left and
// the container list on the right, each the front end's view of the widget control, in a splitter
// whose panes keep each widget's layout frame filling its pane (so its geometry is what CPersist
// keeps); the context menus of both; the File menu's commands, with the recent packages; the
// package preview (its tree and users, each filling its pane) in a dock below once a package is
// open; the busy state in the status bar. Its place and docks are kept between runs.

#include "host/DeskHost.h"
#include "host/MenuCommands.h"
#include "host/qt/WindowMemory.h"

#include <QMainWindow>

#include <vector>

class QDockWidget;
class QMenu;
class QSplitter;

namespace deskhost {

class DeskWindow final : public QMainWindow, public MenuPresenter {
public:
    explicit DeskWindow(DeskHost& host);
    ~DeskWindow() override;

    void ShowMenu(const MenuState& state) override;
    bool ConfirmDelete(const std::string& name) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FittedPane {
        QWidget* pane;
        com::Ptr<com::Unknown> control;
    };

    QWidget* PaneFor(const com::Ptr<com::Unknown>& widgetControl, QWidget* parent);
    void FitWidget(const com::Ptr<com::Unknown>& control, Panelkit::IWidget& widget, const QWidget& pane);
    static void Fit(const com::Ptr<com::Unknown>& control, Panelkit::IWidget& widget, float width, float height);
    void FitTree();
    void SizeFromGeometry();
    void AddFileMenu();
    void AddPackageDock();
    void ShowPackageDock();
    void FillRecent(QMenu& recent);
    void KeepPlacement();
    void Run(const MenuState& state, MenuCommand command);
    void ShowBusy(bool busy);

    DeskHost& m_host;
    QSplitter* m_split;
    QWidget* m_treePane;
    QWidget* m_listPane;
    QDockWidget* m_packageDock = nullptr;
    std::vector<FittedPane> m_fitted;  // the panes whose widget fills them, but the tree's
    WindowMemory m_memory;
    bool m_dockSized = false;  // the dock has its size: kept from the last run or given once
};

}  // namespace deskhost
