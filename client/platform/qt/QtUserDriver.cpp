/*
 * Carries out the controls' requests for user interaction with Qt windows. A modal form or dialog
 * lives on the stack of its call and runs in a nested event loop, so the call returns only once
 * the person has answered, and the outcome is turned into the controls' own values. Help differs:
 * it shows a viewer that stays up after the call and is used again by the next one. The printer
 * also outlives a call, so settings made in one print dialog still hold for a later print without
 * a prompt. Clipboard text flows one way here, from the controls to the system.
 */
#include "qt/QtUserDriver.h"

#include "qt/BrowserView.h"
#include "qt/FormWindow.h"
#include "qt/ScreenPlacement.h"
#include "qt/Twips.h"
#include "qt/ViewFactory.h"

#include "controls/Clipboard.h"
#include "controls/CommonDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <array>

namespace qtfront {

namespace {

using Buttons = std::vector<QMessageBox::StandardButton>;

// Indexed by the style's button bits (style & 7).
const std::array<Buttons, 6> kButtonSets{
    Buttons{QMessageBox::Ok},
    Buttons{QMessageBox::Ok, QMessageBox::Cancel},
    Buttons{QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
    Buttons{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
    Buttons{QMessageBox::Yes, QMessageBox::No},
    Buttons{QMessageBox::Retry, QMessageBox::Cancel},
};

// Indexed by the style's icon bits ((style >> 4) & 7).
constexpr std::array kIcons{QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                            QMessageBox::Information};

// Pairs a Qt button with the number the controls expect for it, since Qt's own button values
// differ from those.
struct Result {
    QMessageBox::StandardButton button;
    int32_t result;
};
// Searched by button, so the order is free, but a button added to kButtonSets needs an entry here
// or pressing it yields MessageBox's fallback answer.
constexpr std::array kResults{
    Result{QMessageBox::Ok, controls::mb::Ok},       Result{QMessageBox::Cancel, controls::mb::Cancel},
    Result{QMessageBox::Abort, controls::mb::Abort}, Result{QMessageBox::Retry, controls::mb::Retry},
    Result{QMessageBox::Ignore, controls::mb::Ignore}, Result{QMessageBox::Yes, controls::mb::Yes},
    Result{QMessageBox::No, controls::mb::No},
};

// Dialogs belong to the window in front, so they open centred on it and stay above it.
QWidget* DialogOwner() {
    // A modal widget comes first because a request can come from inside another dialog, which
    // blocks the windows beneath it. The result is null when no window of the application is
    // active, and the dialog then opens without an owner.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QString TitleOr(const std::string& title) {
    return title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title);
}

// Runs the dialog and reduces it to one path; cancelling or an empty selection gives nullopt.
std::optional<std::string> ChosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

// A description that already shows its patterns ("Packages (*.qop)") gets them once, from the
// pattern part, so that what Qt filters by is what the person reads.
QStringList NameFiltersOf(const std::string& filter) {
    // Descriptions and patterns alternate: "Pages|*.htm;*.html|All|*.*" splits into four parts and
    // gives "Pages (*.htm *.html)" and "All (*.*)".
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Steps by pairs and stops before a description left without patterns. An empty filter splits
    // into one empty part, so it yields no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // "Packages (*.qop)" is cut at its last opening bracket to "Packages", and the patterns
        // are added back below.
        if (description.endsWith(')') && description.contains('('))
            description = description.left(description.lastIndexOf('(')).trimmed();
        // Qt separates the patterns in the brackets by spaces, so stray spaces inside a pattern
        // are removed before joining: "*.htm; *.html" becomes "*.htm *.html".
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).replaceInStrings(" ", "").join(' ');
        filters << description + " (" + patterns + ")";
    }
    return filters;
}

QtUserDriver::QtUserDriver() : m_printer(std::make_shared<QPrinter>()) {
    m_connections.Add(controls::Clipboard::Instance().Changed, [] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(controls::Clipboard::Instance().GetText()));
    });
}

// The viewer has no Qt parent to delete it. The QPointer is null if it has gone already, and
// deleting null does nothing.
QtUserDriver::~QtUserDriver() { delete m_help; }

void QtUserDriver::RunModal(controls::Form& form) {
    QWidget* owner = DialogOwner();  // before the form's own window becomes the active one
    // The window is local, so it is destroyed when the call returns; the form itself is held by
    // reference count and can outlive it.
    FormWindow window{com::Ptr<controls::Form>(&form)};
    window.hide();  // the window shows as soon as it is made; modality takes effect on showing
    window.setWindowModality(Qt::ApplicationModal);
    // The window system keeps the dialog above its owner; not a Qt parent, which would take the
    // window with it should the owner go first.
    if (owner && owner->windowHandle() && window.winId()) window.windowHandle()->setTransientParent(owner->windowHandle());
    // Declared before the connection whose handler uses it, so the connection is dropped first
    // when the call ends.
    QEventLoop loop;
    controls::Connections closed;
    // Hiding the form is what ends the modal call: any change is looked at, but only one that
    // leaves the form invisible quits the loop.
    closed.Add(form.Changed, [&form, &loop] {
        if (!form.Visible()) loop.quit();
    });
    window.show();
    // The form may have been hidden again while it was being shown. A quit() before exec() is
    // lost, so entering the loop then would wait for a change that has already happened.
    if (form.Visible()) loop.exec();
}

// The style packs three choices. For example 0x124 has button bits 4 (Yes and No), icon bits 2
// (Question) and default bits 1, so No is the default button.
int32_t QtUserDriver::MessageBox(const controls::MessageBoxRequest& request) {
    const auto set = static_cast<std::size_t>(request.style & 7);
    // Three bits reach 7 but there are six sets, so 6 and 7 fall back to a lone OK. Icon values
    // past the table likewise show no icon.
    const Buttons& buttons = kButtonSets[set < kButtonSets.size() ? set : 0];
    const auto icon = static_cast<std::size_t>((request.style >> 4) & 7);
    QMessageBox box(icon < kIcons.size() ? kIcons[icon] : QMessageBox::NoIcon, TitleOr(request.title),
                    QString::fromStdString(request.text), QMessageBox::NoButton, DialogOwner());
    for (QMessageBox::StandardButton button : buttons) box.addButton(button);
    const auto defaultIndex = static_cast<std::size_t>((request.style >> 8) & 3);
    // The default bits can name a position the set lacks, such as 2 in a Yes and No box; the first
    // button is then the default.
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const Result& result : kResults)
        if (result.button == pressed) return result.result;
    // Reached when no button from the table was recorded as clicked: a one-button box answers Ok,
    // a larger one Cancel, even if it shows no Cancel button.
    return buttons.size() == 1 ? controls::mb::Ok : controls::mb::Cancel;
}

std::optional<std::string> QtUserDriver::FileDialog(const controls::FileDialogRequest& request) {
    const bool save = request.kind == controls::FileDialogKind::Save;
    QFileDialog dialog(DialogOwner(), QString::fromStdString(request.title), QString::fromStdString(request.initDir));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The flag counts only when opening, as a file about to be saved need not exist yet.
    const bool mustExist = !save && (request.flags & controls::cdl::FileMustExist);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the negative of the flag: without OverwritePrompt, the confirmation is
    // switched off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & controls::cdl::OverwritePrompt));
    dialog.setNameFilters(NameFiltersOf(request.filter));
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    return ChosenFile(dialog);
}

void QtUserDriver::ErrorDialog(const controls::ErrorDialogRequest& request) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), QString::fromStdString(request.message),
                    QMessageBox::Ok, DialogOwner());
    if (!request.details.empty()) box.setDetailedText(QString::fromStdString(request.details));
    box.exec();
}

// Compiled help has no reader here: a help file holding HTML (whatever its extension: the viewer's
// help book keeps its classic name) is shown at its topic, any other is named with its topic.
void QtUserDriver::Help(const controls::HelpRequest& request) {
    // Closing the viewer only hides it, so it is normally made once; the QPointer notices if it
    // was deleted and a new one is made.
    if (!m_help) {
        m_help = new QTextBrowser;
        m_help->setWindowTitle("Help");
        m_help->resize(640, 480);
    }
    // Anything from the first '>' on is dropped: "guide.chm>main" gives "guide.chm". Without a '>'
    // the whole string is kept.
    const QString file = QString::fromStdString(request.file.substr(0, request.file.find('>')));
    const QFileInfo info(file);
    // The type is judged by the file's content, not its extension, and only for an existing
    // regular file.
    const bool html = info.isFile() && QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchContent).inherits("text/html");
    if (html) {
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        if (!request.topic.empty()) url.setFragment(QString::fromStdString(request.topic));
        m_help->setSource(url);
    } else {
        // Both strings are put into HTML, so they are escaped to show as plain text.
        m_help->setHtml("<h2>" + info.fileName().toHtmlEscaped() + "</h2><p>Topic: " +
                        QString::fromStdString(request.topic).toHtmlEscaped() + "</p>");
    }
    m_help->show();
    m_help->raise();
}

// False means the person cancelled the print dialog. Without a prompt, the printer is used as it
// was last set up.
bool QtUserDriver::PrintPrompt(const controls::PrintRequest& request) {
    if (request.prompt) {
        QPrintDialog dialog(m_printer.get(), DialogOwner());
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    if (BrowserView* view = BrowserView::Showing(request.url)) view->Print(m_printer);
    return true;
}

std::optional<std::string> QtUserDriver::SavePrompt(const controls::SaveRequest& request) {
    QFileDialog dialog(DialogOwner(), "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Web page (*.html *.htm)", "All files (*)"});
    dialog.selectFile(QString::fromStdString(request.suggestedName));
    return ChosenFile(dialog);
}

std::vector<bool> QtUserDriver::FramedDialog(const controls::FramedDialogRequest& request) {
    QDialog dialog(DialogOwner());
    dialog.setWindowTitle(QString::fromStdString(request.title));
    // Sizes and places arrive in twips. A given place is applied after the size and so overrides
    // it, once OnScreen has made sure it can be reached.
    if (request.width > 0 && request.height > 0)
        dialog.resize(ToPixels(static_cast<float>(request.width)), ToPixels(static_cast<float>(request.height)));
    if (const std::optional<controls::WindowPlace>& place = request.place)
        dialog.setGeometry(OnScreen(ToPixels(static_cast<float>(place->left), static_cast<float>(place->top),
                                             static_cast<float>(place->width), static_cast<float>(place->height))));
    auto* layout = new QVBoxLayout(&dialog);
    // If the request's control gives no view, the dialog still opens with just its buttons.
    if (const com::Ptr<controls::Control> control = com::Query<controls::Control>(request.control))
        if (QWidget* view = CreateView(control, &dialog)) layout->addWidget(view, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    std::vector<bool> clicked(request.buttons.size(), false);
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        auto* button = new QPushButton(QString::fromStdString(request.buttons[i]), &dialog);
        // The references to clicked and dialog stay valid because exec() below runs inside this
        // call; i is copied, as it changes with each turn of the loop.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&clicked, &dialog, i] {
            clicked[i] = true;
            dialog.accept();
        });
        row->addWidget(button);
    }
    layout->addLayout(row);
    dialog.exec();
    // The hidden dialog still knows its geometry, reported in twips like the requested place.
    if (request.closedAt) {
        const QRect shown = dialog.geometry();
        const auto twips = [](int pixels) { return static_cast<int32_t>(ToTwips(pixels)); };
        request.closedAt({twips(shown.x()), twips(shown.y()), twips(shown.width()), twips(shown.height())});
    }
    // One flag per button, in request order; all stay false when the dialog is dismissed without a
    // button.
    return clicked;
}

}  // namespace qtfront
