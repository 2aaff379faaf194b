#pragma once
// QtUserDriver: the user driver that shows the real thing: modal forms as application-modal
// windows with their own event loop, message boxes with the style's icon, buttons and default
// button, file dialogs with the filter and flags, the error dialog as a message with a Details
// section, help in a viewer window, the browser's print dialog (printing the shown page) and save
// dialog, and framed dialogs around a hosted control. While installed it also shows the busy
// state and the hourglass as the wait cursor, and puts the controls' clipboard text on the
// system clipboard.

#include "controls/Connections.h"
#include "qt/WaitCursor.h"

#include "controls/UserDriver.h"

#include <QPointer>
#include <QPrinter>

#include <memory>

#include <QTextBrowser>

namespace qtfront {

class QtUserDriver final : public controls::UserDriver {
public:
    QtUserDriver();
    ~QtUserDriver() override;

    WaitCursor& Cursor() { return m_cursor; }  // SetBusy with the host's busy indication
    // Where pages print: set up by the print dialog, or beforehand (a PDF file) for printing
    // without one.
    QPrinter& Printer() { return *m_printer; }
    QTextBrowser* HelpWindow() const { return m_help; }

    void RunModal(controls::Form& form) override;
    int32_t MessageBox(const controls::MessageBoxRequest& request) override;
    std::optional<std::string> FileDialog(const controls::FileDialogRequest& request) override;
    void ErrorDialog(const controls::ErrorDialogRequest& request) override;
    void Help(const controls::HelpRequest& request) override;
    bool PrintPrompt(const controls::PrintRequest& request) override;
    std::optional<std::string> SavePrompt(const controls::SaveRequest& request) override;
    std::vector<bool> FramedDialog(const controls::FramedDialogRequest& request) override;

private:
    WaitCursor m_cursor;
    std::shared_ptr<QPrinter> m_printer;  // shared with a view still printing
    QPointer<QTextBrowser> m_help;
    controls::Connections m_connections;
};

// The common dialog's filter ("Pages|*.htm;*.html|All|*.*") as Qt's name filters.
QStringList NameFiltersOf(const std::string& filter);

}  // namespace qtfront
