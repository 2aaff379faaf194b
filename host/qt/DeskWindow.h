#pragma once
// DeskWindow: the sample host's main window on the Qt front end: the server tree on the left and
// the container list on the right, each the front end's view of the widget control, in a splitter
// whose panes keep each widget's layout frame filling its pane (so its geometry is what CPersist
// keeps); the context menus of both; the File menu's commands; the package preview (its tree and
// users) in a dock below once a package is open; the busy state in the status bar.

#include "host/DeskHost.h"
#include "host/MenuCommands.h"

#include <QMainWindow>

class QDockWidget;
class QSplitter;

namespace deskhost {

class DeskWindow final : public QMainWindow, public MenuPresenter {
public:
    explicit DeskWindow(DeskHost& host);
    ~DeskWindow() override;

    void ShowMenu(const MenuState& state) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* PaneFor(const com::Ptr<com::Unknown>& widgetControl);
    void FitWidget(const com::Ptr<com::Unknown>& control, Panelkit::IWidget& widget, const QWidget& pane);
    static void Fit(const com::Ptr<com::Unknown>& control, Panelkit::IWidget& widget, float width, float height);
    void FitTree();
    void SizeFromGeometry();
    void AddFileMenu();
    void AddPackageDock();
    void Run(const MenuState& state, MenuCommand command);
    void ShowBusy(bool busy);

    DeskHost& m_host;
    QSplitter* m_split;
    QWidget* m_treePane;
    QWidget* m_listPane;
    QDockWidget* m_packageDock = nullptr;
};

}  // namespace deskhost
