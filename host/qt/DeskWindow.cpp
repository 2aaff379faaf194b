#include "host/qt/DeskWindow.h"

#include "OxCliCmn/NodeFetch.h"

#include "qt/Twips.h"
#include "qt/ViewFactory.h"

#include "interfaces/Node.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDockWidget>
#include <QEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include <utility>
#include <vector>

namespace deskhost {

namespace {
constexpr std::string_view kReady = "Ready";
constexpr std::string_view kBusy = "Working...";

// The commands that ask the person for a name first, with the prompt.
struct NamePrompt {
    MenuCommand command;
    const char* label;
};
constexpr NamePrompt kNamePrompts[]{
    {MenuCommand::Rename, "New name:"},
    {MenuCommand::NewChannel, "Name of the new channel:"},
    {MenuCommand::NewFolder, "Name of the new folder:"},
};
}  // namespace

DeskWindow::DeskWindow(DeskHost& host)
    : m_host(host), m_split(new QSplitter(this)), m_treePane(PaneFor(host.TreeControl(), m_split)),
      m_listPane(PaneFor(host.ListControl(), m_split)), m_memory(host.MainWindow()->Settings()) {
    setWindowTitle("deskhost");
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_treePane);
    m_split->addWidget(m_listPane);
    m_fitted.push_back({m_listPane, host.ListControl()});
    setCentralWidget(m_split);
    statusBar()->showMessage(QString::fromUtf8(kReady.data(), static_cast<int>(kReady.size())));
    AddPackageDock();
    AddFileMenu();
    SizeFromGeometry();
    // A dock the last run never showed kept no size worth taking back.
    m_dockSized = m_memory.Restore(*this) && !m_packageDock->isHidden();
    m_packageDock->setVisible(!m_host.Packages().ShownFile().empty());
    m_host.SetMenuPresenter(this);
    m_host.MainWindow()->Frame().ObserveBusy([window = QPointer<DeskWindow>(this)](bool busy) {
        if (window) window->ShowBusy(busy);
    });
}

DeskWindow::~DeskWindow() {
    KeepPlacement();
    m_host.SetMenuPresenter(nullptr);
}

void DeskWindow::KeepPlacement() {
    try {
        m_memory.Keep(*this);
    } catch (const std::exception& failure) {
        m_host.ReportFailure(failure, "KeepPlacement");
    }
}

// The pane holds the widget's view; the pane's resizes refit the widget's layout frame.
QWidget* DeskWindow::PaneFor(const com::Ptr<com::Unknown>& widgetControl, QWidget* parent) {
    auto* pane = new QWidget(parent);
    qtfront::CreateView(com::Query<controls::Control>(widgetControl), pane);
    pane->installEventFilter(this);
    return pane;
}

bool DeskWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == m_treePane) FitTree();
        for (const FittedPane& fitted : m_fitted)
            if (watched == fitted.pane) FitWidget(fitted.control, *com::Query<Panelkit::IWidget>(fitted.control), *fitted.pane);
    }
    return QMainWindow::eventFilter(watched, event);
}

// The user control and its layout frame both fill the pane, as a form's resize handler does.
void DeskWindow::FitWidget(const com::Ptr<com::Unknown>& control, Panelkit::IWidget& widget, const QWidget& pane) {
    Fit(control, widget, qtfront::ToTwips(pane.width()), qtfront::ToTwips(pane.height()));
}

void DeskWindow::Fit(const com::Ptr<com::Unknown>& control, Panelkit::IWidget& widget, float width, float height) {
    com::Query<controls::Control>(control)->Move(0, 0, width, height);
    widget.SetWidgetSizeUsingRegistry(0, static_cast<int32_t>(height), 0, static_cast<int32_t>(width));
}

// The captioned tree keeps its caption bar and inner tree where they were placed: stretched here
// to the frame's width, the inner tree down to the frame's bottom, whose own frame then fills it.
void DeskWindow::FitTree() {
    FitWidget(m_host.TreeControl(), m_host.TreeWidget(), *m_treePane);
    const com::Ptr<Panelkit::IWidget> inner = m_host.Tree().Widget();
    const com::Ptr<controls::Control> innerControl = com::Query<controls::Control>(inner);
    const com::Ptr<controls::Control> outer = com::Query<controls::Control>(m_host.TreeControl());
    for (const com::Ptr<controls::Control>& frame : outer->Children()) {
        for (const com::Ptr<controls::Control>& part : frame->Children()) {
            const bool isTree = part.SameObject(innerControl);
            const float height = isTree ? std::max(0.0f, frame->Height() - part->Top()) : part->Height();
            part->Move(part->Left(), part->Top(), frame->Width() - part->Left(), height);
        }
    }
    inner->SetWidgetSizeUsingRegistry(0, static_cast<int32_t>(innerControl->Height()), 0,
                                      static_cast<int32_t>(innerControl->Width()));
}

void DeskWindow::AddFileMenu() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("Open package...", this, [this] {
        m_host.OpenPackage();
        ShowPackageDock();
    });
    QMenu* recent = file->addMenu("Open &Recent");
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecent(*recent); });
    file->addAction("Choose HTML editor...", this, [this] { m_host.ChooseEditor(); });
    file->addAction("Galleries...", this, [this] { m_host.ShowGalleries(); });
    file->addAction("Pick channel...", this, [this] { m_host.PickChannel(); });
    file->addSeparator();
    file->addAction("&Close", this, &QWidget::close);
}

// The recent packages, most recent first, each opened by name.
void DeskWindow::FillRecent(QMenu& recent) {
    recent.clear();
    const std::vector<std::string> files = m_host.Packages().Recent();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString file = QString::fromStdString(files[i]);
        recent.addAction(QString("&%1 %2").arg(i + 1).arg(file), this, [this, path = files[i]] {
            m_host.OpenRecentPackage(path);
            ShowPackageDock();
        });
    }
    if (files.empty()) recent.addAction(tr("No recent packages"))->setEnabled(false);
}

// The package tree and its users side by side, shown while a package is open; the views follow
// the widgets' models, each widget filling its pane.
void DeskWindow::AddPackageDock() {
    auto* dock = m_packageDock = new QDockWidget("Package", this);
    dock->setObjectName("packageDock");
    auto* split = new QSplitter(dock);
    split->setChildrenCollapsible(false);
    for (const com::Ptr<com::Unknown>& control : {m_host.Packages().TreeControl(), m_host.Packages().UsersControl()}) {
        QWidget* pane = PaneFor(control, split);
        split->addWidget(pane);
        m_fitted.push_back({pane, control});
    }
    dock->setWidget(split);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
}

// The first time in a run without a kept size, the dock takes two fifths of the window's height.
void DeskWindow::ShowPackageDock() {
    if (m_host.Packages().ShownFile().empty()) return;
    m_packageDock->show();
    if (std::exchange(m_dockSized, true)) return;
    resizeDocks({m_packageDock}, {height() * 2 / 5}, Qt::Vertical);
}

// The window opens at the size the widgets kept: the two widths side by side, the taller height.
void DeskWindow::SizeFromGeometry() {
    int32_t treeTop = 0, treeHeight = 0, treeLeft = 0, treeWidth = 0;
    int32_t listTop = 0, listHeight = 0, listLeft = 0, listWidth = 0;
    m_host.TreeWidget().GetWidgetSizeFromWidget(treeTop, treeHeight, treeLeft, treeWidth);
    m_host.ListWidget().GetWidgetSizeFromWidget(listTop, listHeight, listLeft, listWidth);
    const int tree = qtfront::ToPixels(static_cast<float>(treeWidth));
    const int list = qtfront::ToPixels(static_cast<float>(listWidth));
    const int height = qtfront::ToPixels(static_cast<float>(std::max(treeHeight, listHeight)));
    m_split->setSizes({tree, list});
    resize(tree + list + m_split->handleWidth(),
           height + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

// The chosen command runs once the mouse event that opened the menu is over, so that the
// widget under the pointer is not changed from inside its own event handler.
void DeskWindow::ShowMenu(const MenuState& state) {
    QMenu menu(this);
    std::vector<std::pair<QAction*, MenuCommand>> actions;
    for (const MenuEntry& entry : kMenuEntries) {
        QAction* action = menu.addAction(QString::fromUtf8(entry.caption.data(), static_cast<int>(entry.caption.size())));
        action->setEnabled(state.Enabled(entry.command));
        actions.emplace_back(action, entry.command);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    for (const auto& [action, command] : actions)
        if (action == chosen) QTimer::singleShot(0, this, [this, state, command = command] { Run(state, command); });
}

void DeskWindow::Run(const MenuState& state, MenuCommand command) {
    std::string name;
    for (const NamePrompt& prompt : kNamePrompts) {
        if (prompt.command != command) continue;
        bool ok = false;
        // A rename starts from the current name, as in-place editing does (none for a node gone).
        std::string unused;
        const com::Ptr<ox::Node> node =
            command == MenuCommand::Rename ? OxCliCmn::TryGetNodeByGuid(m_host.Content().Server(), state.key, true, unused) : nullptr;
        const QString current = node ? QString::fromStdString(node->Name()) : QString();
        const QString text = QInputDialog::getText(this, windowTitle(), prompt.label, QLineEdit::Normal, current, &ok);
        if (!ok || text.trimmed().isEmpty()) return;
        name = text.trimmed().toStdString();
    }
    m_host.RunMenuCommand(command, state.key, name);
}

bool DeskWindow::ConfirmDelete(const std::string& name) {
    const QString text = tr("Delete \"%1\"?").arg(QString::fromStdString(name));
    return QMessageBox::question(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

// The work that follows the busy state holds the event loop, so the state is painted at once.
void DeskWindow::ShowBusy(bool busy) {
    const std::string_view text = busy ? kBusy : kReady;
    statusBar()->showMessage(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    if (busy) statusBar()->repaint();
}

}  // namespace deskhost
