#pragma once
// FormWindow: the window of a Form: caption, icon, menu bar (the form's Menu controls), and the
// views of its controls placed as the controls say. The form decides whether the window shows;
// the close box asks the form to unload (its handlers may refuse), Enter and Esc press the form's
// default and cancel buttons, and resizing the window resizes the form.

#include "qt/ChildViews.h"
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

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Sync();
    void SyncMenus();

    com::Ptr<controls::Form> m_form;
    QMenuBar* m_menuBar;
    QWidget* m_content;
    ChildViews m_children;
    std::optional<std::string> m_shownMenus;  // what the menu bar was built from
    controls::Connections m_menuConnections;
    controls::Connections m_connections;
};

}  // namespace qtfront
