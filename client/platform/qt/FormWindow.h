#pragma once
// FormWindow: the window of a Form: caption, icon, menu bar (the form's Menu controls), and the
// views of its controls placed as the controls say. The form decides whether the window shows;
// the close box asks the form to unload (its handlers may refuse), Enter and Esc press the form's
// default and cancel buttons, and resizing the window resizes the form. The form's size is its
// client area, below the menu bar; the window first shows where the form's start-up position says.

#include "qt/ChildViews.h"
#include "qt/ControlBinding.h"
#include "controls/Connections.h"

#include "controls/Form.h"

#include <optional>
#include <string>

class QMenuBar;

namespace qtfront {

class FormWindow final : public QWidget {
public:
    explicit FormWindow(com::Ptr<controls::Form> form, QWidget* parent = nullptr);
    ~FormWindow() override;

    // The window showing the form, wherever it was made, or nullptr.
    static FormWindow* Of(const controls::Form& form);

    const com::Ptr<controls::Form>& Form() const { return m_form; }
    QWidget* Content() const { return m_content; }  // the parent of the controls' views
    QMenuBar* MenuBar() const { return m_menuBar; }

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Sync();
    void SyncMenus();
    QMargins BesidesClientArea() const;  // the menu bar
    void PlaceAtStartUp();
    QRect StartUpArea() const;  // what the window is centred on; empty: where the form says
    const QWidget* OwnerWindow() const;

    com::Ptr<controls::Form> m_form;
    QMenuBar* m_menuBar;
    QWidget* m_content;
    ControlBinding* m_binding;
    bool m_placed = false;  // shown once, at its start-up position
    ChildViews m_children;
    std::optional<std::string> m_shownMenus;  // what the menu bar was built from
    controls::Connections m_menuConnections;
    controls::Connections m_connections;
};

}  // namespace qtfront
