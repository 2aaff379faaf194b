#include "qt/FormWindow.h"

#include "qt/Pictures.h"
#include "qt/ScreenPlacement.h"
#include "qt/Twips.h"

#include "controls/Menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace qtfront {

namespace {
// The windows alive now, so that no form gets two.
std::vector<FormWindow*>& LiveWindows() {
    static std::vector<FormWindow*> windows;
    return windows;
}

Qt::WindowFlags FlagsOf(const controls::Form& form) {
    if (form.Border() == controls::BorderStyle::None) return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
    if (form.MaxButton()) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}
}  // namespace

FormWindow::FormWindow(com::Ptr<controls::Form> form, QWidget* parent)
    : QWidget(parent, FlagsOf(*form)),
      m_form(std::move(form)),
      m_menuBar(new QMenuBar(this)),
      m_content(new QWidget(this)),
      m_binding(nullptr),
      m_children(*m_content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_content, 1);
    m_binding = new ControlBinding(*this, m_form, [this] { return BesidesClientArea(); });
    m_connections.Add(m_form->Changed, [this] { Sync(); });
    LiveWindows().push_back(this);
    Sync();
}

FormWindow::~FormWindow() { std::erase(LiveWindows(), this); }

FormWindow* FormWindow::Of(const controls::Form& form) {
    const auto found = std::ranges::find_if(LiveWindows(), [&form](FormWindow* window) { return window->m_form.Get() == &form; });
    return found == LiveWindows().end() ? nullptr : *found;
}

void FormWindow::Sync() {
    setWindowTitle(QString::fromStdString(m_form->Caption()));
    setWindowIcon(IconOf(m_form->Icon()));
    m_children.Sync(m_form->Children());
    SyncMenus();
    if (m_form->Visible() != isVisible()) setVisible(m_form->Visible());
}

// The bar is rebuilt only when what it shows changed, and never under a menu being used: the old
// menus go once the event that changed them has been handled.
void FormWindow::SyncMenus() {
    std::vector<com::Ptr<controls::Menu>> menus;
    std::string shown;
    for (const com::Ptr<controls::Control>& child : m_form->Children()) {
        const com::Ptr<controls::Menu> menu = com::Query<controls::Menu>(child);
        if (!menu) continue;
        menus.push_back(menu);
        shown += menu->Caption() + (menu->Visible() ? "\1" : "\2") + (menu->Enabled() ? "\1" : "\2");
        for (const std::string& item : menu->ItemCaptions()) shown += item + "\3";
    }
    if (m_shownMenus == shown) return;
    m_shownMenus = shown;
    m_menuConnections.DisconnectAll();
    for (QMenu* old : m_menuBar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    m_menuBar->clear();
    for (const com::Ptr<controls::Menu>& menu : menus) {
        m_menuConnections.Add(menu->Changed, [this] { SyncMenus(); });
        if (!menu->Visible()) continue;
        QMenu* qmenu = m_menuBar->addMenu(QString::fromStdString(menu->Caption()));
        qmenu->setEnabled(menu->Enabled());
        for (int16_t index = 0; index < menu->Count(); ++index)
            qmenu->addAction(QString::fromStdString(menu->ItemCaption(index)), this, [menu, index] { menu->UserClick(index); });
    }
    m_menuBar->setVisible(!m_menuBar->actions().isEmpty());
    m_binding->Apply();  // the window grows or shrinks by the bar
}

QMargins FormWindow::BesidesClientArea() const {
    if (m_menuBar->isHidden()) return {};
    const int height = m_menuBar->heightForWidth(ToPixels(m_form->Width()));
    return {0, 0, 0, height > 0 ? height : m_menuBar->sizeHint().height()};
}

void FormWindow::setVisible(bool visible) {
    if (visible && !std::exchange(m_placed, true)) PlaceAtStartUp();
    QWidget::setVisible(visible);
}

// Placed before it shows, the window system's frame not known yet: the window itself is centred.
void FormWindow::PlaceAtStartUp() {
    const QRect area = StartUpArea();
    if (area.isEmpty()) {
        // A place the form was given (kept from an earlier run) may lie off every screen now.
        if (const QRect shown = OnScreen(geometry()); shown != geometry()) setGeometry(shown);
        return;
    }
    QRect placed = geometry();
    placed.moveCenter(area.center());
    setGeometry(placed);
}

// A modal dialog left to the system's default opens centred on its owner, as desktops place a
// dialog over the window that asked for it.
QRect FormWindow::StartUpArea() const {
    const bool dialogDefault = m_form->IsModal() && m_form->StartUp() == controls::StartUpPosition::WindowsDefault;
    switch (dialogDefault ? controls::StartUpPosition::CenterOwner : m_form->StartUp()) {
        case controls::StartUpPosition::CenterOwner:
            if (const QWidget* owner = OwnerWindow()) return owner->geometry();
            [[fallthrough]];  // no owner shown: the screen
        case controls::StartUpPosition::CenterScreen: {
            const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
            return shownOn ? shownOn->availableGeometry() : QRect();
        }
        default: return {};
    }
}

// The window of the form given as owner, else the program's active window (the one the person
// asked from); nothing when neither is shown.
const QWidget* FormWindow::OwnerWindow() const {
    const com::Ptr<controls::Form> ownerForm = com::Query<controls::Form>(m_form->Owner());
    const QWidget* owner = ownerForm ? FormWindow::Of(*ownerForm) : QApplication::activeWindow();
    return owner && owner != this && owner->isVisible() ? owner : nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (m_form->Visible()) m_form->UserClose();
    if (m_form->Visible()) event->ignore();  // a QueryUnload or Unloading handler refused
    else event->accept();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return m_form->UserPressEnter();
        case Qt::Key_Escape: return m_form->UserPressEscape();
        default: QWidget::keyPressEvent(event);
    }
}

// The form decides whether an activation makes it the program's active form (an Activate) or
// only gives the program the focus back.
void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_form->UserActivate();
}

}  // namespace qtfront
