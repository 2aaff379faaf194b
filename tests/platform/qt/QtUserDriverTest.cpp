// The Qt user driver shows real dialogs: what they show comes from the request, and what the
// person answers comes back as the controls expect it.
#include "QtTestApp.h"

#include "qt/QtUserDriver.h"

#include "controls/CommandButton.h"
#include "controls/CommonDialog.h"
#include "controls/Form.h"
#include "controls/Label.h"
#include "controls/Clipboard.h"
#include "controls/Screen.h"
#include "controls/WebBrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace mb = controls::mb;

namespace {

// One message box call: the style passed in, the icon, buttons and default expected from it, the
// button the test presses and the result that must come back.
struct MessageCase {
    int32_t style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton press;
    int32_t result;
};

// The default flag counts positions: DefaultButton2 of Yes, No, Cancel is No, and DefaultButton3
// of Abort, Retry, Ignore is Ignore. Without a flag it is the first button, as in the last row.
// The last two rows press a button other than the default, so a driver that simply returned the
// default would fail.
const MessageCase kMessageCases[] = {
    {mb::OkOnly | mb::Information, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, mb::Ok},
    {mb::YesNoCancel | mb::Question | mb::DefaultButton2, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, QMessageBox::No, mb::No},
    {mb::AbortRetryIgnore | mb::Critical | mb::DefaultButton3, QMessageBox::Critical,
     QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Ignore, QMessageBox::Retry, mb::Retry},
    {mb::RetryCancel | mb::Exclamation, QMessageBox::Warning, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
     QMessageBox::Cancel, mb::Cancel},
};

}  // namespace

TEST(QtUserDriver, message_box_takes_icon_buttons_and_default_from_the_style) {
    qtfront::QtUserDriver driver;
    for (const MessageCase& test : kMessageCases) {
        SCOPED_TRACE(test.style);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString text, title;
        // Queued before the call, because MessageBox blocks until the box is answered. The values
        // are copied out while the box is up and compared after it has closed.
        qt_test::WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            buttons = box->standardButtons();
            defaultButton = box->standardButton(box->defaultButton());
            text = box->text();
            title = box->windowTitle();
            // The click ends the box and lets the blocked MessageBox call return.
            box->button(test.press)->click();
        });
        EXPECT_EQ(driver.MessageBox({"Delete the channel?", test.style, "Quorvane"}), test.result);
        EXPECT_EQ(icon, test.icon);
        EXPECT_EQ(buttons, test.buttons);
        EXPECT_EQ(defaultButton, test.defaultButton);
        EXPECT_EQ(text, "Delete the channel?");
        EXPECT_EQ(title, "Quorvane");
    }
}

TEST(QtUserDriver, error_dialog_is_a_message_with_a_details_section) {
    qtfront::QtUserDriver driver;
    QString text, details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qt_test::WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        details = box->detailedText();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // The first text is the message itself, the second must appear only as the details.
    driver.ErrorDialog({"The operation failed.", "Error 91 in QVTreeview.Init"});
    EXPECT_EQ(text, "The operation failed.");
    EXPECT_EQ(details, "Error 91 in QVTreeview.Init");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(QtUserDriver, file_dialog_takes_title_filter_folder_and_flags_and_returns_the_choice) {
    qtfront::QtUserDriver driver;
    QTemporaryDir dir;
    const QString chosen = dir.filePath("site.qop");
    // The request below carries FileMustExist, so the file has to be there before it can be
    // chosen. The temporary stream closes at the end of this statement, which puts the content on
    // disk.
    std::ofstream(chosen.toStdString()) << "{}";
    QStringList filters;
    QString title, folder;
    QFileDialog::FileMode mode = QFileDialog::Directory;
    qt_test::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        mode = dialog->fileMode();
        dialog->selectFile(chosen);
        // Called through QDialog, where accept is public; QFileDialog declares its own override
        // protected.
        static_cast<QDialog*>(dialog)->accept();
    });
    controls::FileDialogRequest request;
    request.title = "Open package";
    // The filter is a row of description and pattern pairs parted by bars. "Pages|*.htm;*.html"
    // becomes "Pages (*.htm *.html)", with semicolons turned into spaces as Qt expects.
    request.filter = "Packages|*.qop|Pages|*.htm;*.html";
    request.flags = controls::cdl::FileMustExist;
    request.initDir = dir.path().toStdString();
    EXPECT_EQ(driver.FileDialog(request), chosen.toStdString());
    EXPECT_EQ(filters, (QStringList{"Packages (*.qop)", "Pages (*.htm *.html)"}));
    EXPECT_EQ(title, "Open package");
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(mode, QFileDialog::ExistingFile);

    // A cancelled dialog gives nullopt and not an empty path. The request is reused with just its
    // kind changed.
    qt_test::WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    request.kind = controls::FileDialogKind::Save;
    EXPECT_EQ(driver.FileDialog(request), std::nullopt);
}

TEST(QtUserDriver, filter_descriptions_show_their_patterns_once_as_the_pattern_part_gives_them) {
    // A pattern list already in the description is replaced by the one from the pattern part, so
    // it shows once: "(*.exe;*.com, *.bat)" becomes "(*.exe *.com *.bat)". Spaces around the bar
    // are dropped, a last description without a pattern ("odd") is left out, and an empty filter
    // gives no entries.
    const std::pair<std::string, QStringList> cases[] = {
        {"Quorvane Object Package (*.qop) | *.qop", {"Quorvane Object Package (*.qop)"}},
        {"Programs (*.exe;*.com, *.bat)|*.exe;*.com;*.bat|All Files (*.*)|*.*",
         {"Programs (*.exe *.com *.bat)", "All Files (*.*)"}},
        {"Pages|*.htm;*.html|odd", {"Pages (*.htm *.html)"}},
        {"", {}},
    };
    for (const auto& [filter, expected] : cases) EXPECT_EQ(qtfront::NameFiltersOf(filter), expected) << filter;
}

TEST(QtUserDriver, modal_form_is_a_modal_window_until_the_form_is_hidden) {
    qtfront::QtUserDriver driver;
    // Needed because form->ShowModal finds its driver through the installed one, unlike the tests
    // that call the driver directly.
    const controls::ScopedUserDriver installed(driver);
    auto form = com::Make<controls::Form>("Choose");
    form->Move(0, 0, 3000, 1500);
    auto ok = com::Make<controls::CommandButton>("OK");
    ok->Move(150, 150, 1200, 375);
    form->Add(ok);
    controls::Connections connections;
    // Hiding the form is what ends ShowModal; without this handler the call below would not
    // return.
    connections.Add(ok->Click, [&form] { form->Hide(); });
    bool wasModal = false;
    qt_test::WhenModal([&](QWidget* modal) {
        wasModal = modal->isModal() && modal->windowTitle() == "Choose";
        // The click goes the whole way round: Qt's button raises the control's Click, the handler
        // hides the form, and the modal window closes.
        modal->findChild<QPushButton*>()->click();
    });
    form->ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(form->Visible());
}

TEST(QtUserDriver, framed_dialog_reports_which_button_was_clicked) {
    qtfront::QtUserDriver driver;
    auto label = com::Make<controls::Label>("Pick an editor");
    controls::FramedDialogRequest request{"Editor", 4500, 3000, label, {"OK", "Cancel"}};
    QString shownText;
    qt_test::WhenModal([&](QWidget* modal) {
        shownText = modal->findChild<QLabel*>()->text();
        for (QPushButton* button : modal->findChildren<QPushButton*>())
            if (button->text() == "Cancel") button->click();
    });
    // The answer holds one flag per button in the order requested, so Cancel, the second, gives
    // false, true.
    EXPECT_EQ(driver.FramedDialog(request), (std::vector<bool>{false, true}));
    EXPECT_EQ(shownText, "Pick an editor");

    // Opened where the person left it last, and telling where it was when it closed.
    request.place = controls::WindowPlace{1500, 1200, 4500, 3000};
    // Optional, so that a callback which was not called fails the comparison at the end.
    std::optional<controls::WindowPlace> closedAt;
    request.closedAt = [&closedAt](const controls::WindowPlace& place) { closedAt = place; };
    QRect shown;
    qt_test::WhenModal([&](QWidget* modal) {
        shown = modal->geometry();
        // Moves the dialog by 20,10 pixels, which is 300,150 twips. The reported place must thus
        // go from 1500,1200 to 1800,1350 with its size unchanged.
        modal->move(modal->pos() + QPoint(20, 10));
        qobject_cast<QDialog*>(modal)->reject();
    });
    // Closed without a button, the dialog still answers with a flag for both, all false, and still
    // reports its place.
    EXPECT_EQ(driver.FramedDialog(request), (std::vector<bool>{false, false}));
    // The requested place divided by 15 twips per pixel: 1500, 1200, 4500, 3000 become 100, 80,
    // 300, 200.
    EXPECT_EQ(shown, QRect(100, 80, 300, 200));
    EXPECT_EQ(closedAt, (controls::WindowPlace{1800, 1350, 4500, 3000}));
}

TEST(QtUserDriver, busy_state_and_hourglass_show_the_wait_cursor_until_both_end) {
    qtfront::QtUserDriver driver;
    // The driver is not installed here; the test relies on its mere existence to carry the
    // screen's pointer to Qt.
    controls::Screen::Instance().SetMousePointer(controls::pointer::Hourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    driver.Cursor().SetBusy(true);
    // The hourglass ends while the busy state goes on, so the wait cursor has to stay. Only after
    // SetBusy(false) may no override cursor remain. The cursor belongs to the whole application,
    // so one left behind would reach later tests.
    controls::Screen::Instance().SetMousePointer(controls::pointer::Default);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    driver.Cursor().SetBusy(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtUserDriver, help_opens_a_viewer_window_at_the_topic) {
    qtfront::QtUserDriver driver;
    // For this path the viewer is expected to show a text naming the help file and the topic. The
    // calls further down expect the content of a page instead.
    driver.Help({"/opt/quorvane/deskhelp.chm>main", 0, "main"});
    ASSERT_NE(driver.HelpWindow(), nullptr);
    EXPECT_TRUE(driver.HelpWindow()->isVisible());
    EXPECT_TRUE(driver.HelpWindow()->toPlainText().contains("deskhelp.chm"));
    EXPECT_TRUE(driver.HelpWindow()->toPlainText().contains("Topic: main"));
    QTemporaryDir dir;
    const QString page = dir.filePath("help.html");
    std::ofstream(page.toStdString()) << "<html><body><h1 id='main'>Using the viewer</h1></body></html>";
    driver.Help({page.toStdString(), 0, "main"});
    EXPECT_TRUE(driver.HelpWindow()->toPlainText().contains("Using the viewer"));
    // A help book holding HTML under its classic ".chm" name is shown too.
    const QString book = dir.filePath("deskhelp.chm");
    std::ofstream(book.toStdString()) << "<!DOCTYPE html><html><body><section id='main'>Viewer help</section></body></html>";
    // The ">main" after the path is not part of the file name: the book written above must still
    // be found and shown.
    driver.Help({book.toStdString() + ">main", 0, "main"});
    EXPECT_TRUE(driver.HelpWindow()->toPlainText().contains("Viewer help"));
}

TEST(QtUserDriver, the_controls_clipboard_reaches_the_system_clipboard) {
    qtfront::QtUserDriver driver;
    // Goes through the shared clipboard object and not through the driver, then reads the text
    // back from Qt's own clipboard.
    controls::Clipboard::Instance().SetText("copied from the report");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied from the report");
}

TEST(QtUserDriver, save_prompt_offers_the_page_name_and_the_page_is_written_where_chosen) {
    qtfront::QtUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    const std::string html = "<html><body><p>Saved report</p></body></html>";
    // The page is registered for the whole process, not for this browser, so it has to be taken
    // out again below.
    controls::WebBrowser::RegisterPage("quorvane://reports/weekly.html", html);
    auto browser = com::Make<controls::WebBrowser>();
    browser->Navigate("quorvane://reports/weekly.html");
    QTemporaryDir dir;
    const QString target = dir.filePath("copy.html");
    QStringList offered;
    // Notes the name the dialog offers before choosing another, so the offer and the written file
    // are checked separately.
    qt_test::WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->selectedFiles();
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept();
    });
    browser->ExecWB(controls::olecmd::SaveAs, controls::olecmd::PromptUser);
    // Comes before the assertions, since a failing ASSERT_EQ leaves the test at once and would
    // keep the page registered.
    controls::WebBrowser::UnregisterPage("quorvane://reports/weekly.html");
    // Stops here if nothing was offered, because front() must not be called on an empty list.
    ASSERT_EQ(offered.size(), 1);
    // The offered name is the last part of the page's address.
    EXPECT_TRUE(offered.front().endsWith("weekly.html"));
    std::ifstream saved(target.toStdString());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), html);
}
