// The viewer on real windows: the container report of the sample site in QtWebEngine on Qt's
// offscreen platform, driven through the window's real menus and the real dialogs of the Qt user
// driver as a person would drive them.
#include "CWebHosting.h"
#include "QtFrontEnd.h"
#include "QtViewerWindows.h"
#include "ServerReference.h"
#include "frmPageview.h"

#include "platform/qt/QtTestApp.h"
#include "qt/BrowserView.h"
#include "qt/QtUserDriver.h"

#include "server/ContainerReport.h"
#include "server/ContentServer.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

namespace {

constexpr char kNews[] = "{724B75ED-5B40-5C7F-82B9-F65068E6CBE3}";
constexpr int kPatience = 20000;  // ms: how long a step may take before the test gives up waiting


// Answers the modal dialogs as they come up, one action each, in order.
class DialogAnswers {
public:
    using Action = std::function<void(QWidget& dialog)>;

    explicit DialogAnswers(std::deque<Action> actions) : m_actions(std::move(actions)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start(20);
    }
    bool Done() const { return m_actions.empty(); }

private:
    void Answer() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || m_actions.empty()) return;
        const Action action = std::move(m_actions.front());
        m_actions.pop_front();
        action(*dialog);
    }

    std::deque<Action> m_actions;
    QTimer m_timer;
};

QPushButton* Button(QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// Types the file's path into the file dialog's name field and accepts, as the person does.
void ChooseFile(QWidget& dialog, const std::filesystem::path& file) {
    auto* chooser = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(chooser, nullptr) << "expected a file dialog";
    auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(file.string()));
    static_cast<QDialog*>(chooser)->accept();  // the file dialog's own accept is protected
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The page's find highlight is orange: some pixel of the picture is.
bool ShowsFindHighlight(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() > 100 && pixel.green() < 200 && pixel.blue() < 100) return true;
        }
    return false;
}

// The text lines a text browser shows in its window.
QStringList ShownLines(const QTextBrowser& browser) {
    QStringList lines;
    for (int y = 0; y < browser.viewport()->height(); y += 4) {
        const QString line = browser.cursorForPosition(QPoint(4, y)).block().text();
        if (lines.isEmpty() || lines.back() != line) lines << line;
    }
    return lines;
}

// The sample site's container report, published to the browser, and a viewer to show it in.
class ReportSite : public ::testing::Test {
protected:
    void SetUp() override {
        site->ImportSite(std::filesystem::path(PAGEVIEW_SAMPLES_DIR) / "site.json");
        url = outside::PublishContainerReport(site->Server(), kNews);
    }
    void TearDown() override {
        if (hosting) hosting->UnInit();  // a failed test leaves no window for the next one
        if (!url.empty()) controls::WebBrowser::UnregisterPage(url);
    }

    void InitViewer(const std::string& helpTopic = {}) {
        hosting->Init(site->Session(), site->Server(), nullptr, helpTopic, url, 0);
    }

    std::unique_ptr<outside::ContentServer> site = outside::ContentServer::OpenInMemory();
    std::string url;
    com::Ptr<Pageview::CWebHosting> hosting = com::Make<Pageview::CWebHosting>();
};

// The viewer with the Qt user driver and real windows for its forms.
class ViewerWindow : public ReportSite {
protected:
    void SetUp() override {
        ReportSite::SetUp();
        if (!IsSkipped()) std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        ReportSite::TearDown();
        std::filesystem::remove_all(m_folder);
    }

    // Opens the viewer as a host does and waits until its window shows the loaded report.
    void Open(const std::string& helpTopic = {}) {
        InitViewer(helpTopic);
        hosting->SetCaptionString("News report");
        hosting->ShowURL();
        viewer = Pageview::frmPageview::OpenWindows().at(0);
        windows.Sync();
        window = windows.WindowOf(*viewer);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        view = window->findChild<qtfront::BrowserView*>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return view->Loaded(); }, kPatience));
    }

    // Picks the item of the window's menu bar as the person does.
    void Pick(const QString& menuCaption, const QString& itemCaption) const {
        for (QAction* menuAction : window->MenuBar()->actions()) {
            if (menuAction->text() != menuCaption) continue;
            for (QAction* item : menuAction->menu()->actions())
                if (item->text() == itemCaption) return item->trigger();
        }
        ADD_FAILURE() << "no menu item " << menuCaption.toStdString() << " / " << itemCaption.toStdString();
    }

    std::filesystem::path File(const std::string& name) const { return m_folder / name; }

    qtfront::QtUserDriver driver;
    controls::ScopedUserDriver installed{driver};
    Pageview::QtViewerWindows windows;
    com::Ptr<Pageview::frmPageview> viewer;
    qtfront::FormWindow* window = nullptr;
    qtfront::BrowserView* view = nullptr;

private:
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() /
                                     ("pageview-gui-" + std::to_string(::getpid()));
};

TEST_F(ViewerWindow, finds_selects_copies_saves_and_prints_the_report_through_its_real_menus) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(window->windowTitle(), "News report");

    DialogAnswers find({
        [](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Find");
            QTest::keyClicks(dialog.findChild<QLineEdit*>(), "merger");
            QTest::mouseClick(Button(dialog, "Find Next"), Qt::LeftButton);
        },
        [](QWidget& dialog) { QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton); },
    });
    Pick("&Edit", "&Find (on this page)...");
    EXPECT_TRUE(find.Done());
    EXPECT_EQ(viewer->Browser()->SelectedText(), "Merger") << "the first match, whatever its case";
    QImage screenshot;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsFindHighlight(screenshot = window->grab().toImage()); }, kPatience))
        << "the page shows the match";
    std::filesystem::create_directories(std::filesystem::path(PAGEVIEW_SCREENSHOT).parent_path());
    EXPECT_TRUE(screenshot.save(PAGEVIEW_SCREENSHOT));

    Pick("&Edit", "Select &All");
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->selectedText().contains("Draft: Merger Rumours"); }, kPatience))
        << "the page selects what the control selected: " << view->selectedText().toStdString();
    Pick("&Edit", "&Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), viewer->Browser()->SelectedText());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Local News"));

    const std::filesystem::path saved = File("news.html");
    DialogAnswers save({[&saved](QWidget& dialog) { ChooseFile(dialog, saved); }});
    Pick("&File", "Save &As");
    EXPECT_TRUE(save.Done());
    EXPECT_EQ(FileText(saved), outside::ContainerReportPage(site->Server(), kNews));

    const std::filesystem::path pdf = File("news.pdf");
    driver.Printer().setOutputFormat(QPrinter::PdfFormat);
    driver.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
    DialogAnswers print({[](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->accept(); }});
    Pick("&File", "&Print");
    EXPECT_TRUE(print.Done());
    EXPECT_TRUE(QTest::qWaitFor([&pdf] { return FileText(pdf).ends_with("%%EOF\n"); }, kPatience));
    EXPECT_TRUE(FileText(pdf).starts_with("%PDF"));
    EXPECT_EQ(viewer->Browser()->PrintedPages(), std::vector<std::string>{url});
}

TEST_F(ViewerWindow, help_shows_the_topics_section_of_the_help_book_in_a_viewer_window) {
    const struct {
        std::string topic;
        QString source;
        QString heading;
    } cases[] = {
        {"", "how_to_use_this_help.htm", "How to use this help"},
        {"file_menu", "file_menu", "Saving, printing and closing a report"},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Open(c.topic));
        Pick("&Help", "&Contents");
        QTextBrowser* help = driver.HelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->source().fileName(), "deskhelp.chm");
        EXPECT_EQ(help->source().fragment(), c.source);
        const QStringList shown = ShownLines(*help);
        EXPECT_TRUE(shown.contains(c.heading)) << "the window opens on the section: " << shown.join(" | ").toStdString();
        EXPECT_FALSE(shown.contains("Calvenne Quorvane report viewer")) << "scrolled away from the book's start";
        hosting->UnInit();
    }
}

TEST_F(ViewerWindow, the_page_follows_the_window_when_the_person_resizes_it) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const QSize before = view->size();
    window->resize(window->width() + 300, window->height() + 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->size() == before + QSize(300, 200); }, kPatience))
        << view->width() << " x " << view->height();
}

// The viewer opens centred on the screen with the page filling the client area below the menu bar
// (8235 x 8070 twips, the browser inset by 45), and Find opens centred on the viewer, its label
// showing "Find What:" whole. Windows are centred without the window system's frame.
TEST_F(ViewerWindow, the_viewer_and_find_open_centred_with_their_forms_client_areas_whole) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 1)
        << "window at " << window->x() << "," << window->y();
    EXPECT_EQ(window->Content()->size(), QSize(549, 538));
    EXPECT_EQ(view->geometry(), QRect(3, 3, 543, 532));
    EXPECT_EQ(window->height(), 538 + window->MenuBar()->height());

    QRect findAt;
    QSize labelSize, labelNeeds;
    DialogAnswers find({[&](QWidget& dialog) {
        findAt = dialog.geometry();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text() != "Find What:") continue;
            labelSize = label->size();
            labelNeeds = label->fontMetrics().size(0, label->text());
        }
        QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
    }});
    Pick("&Edit", "&Find (on this page)...");
    ASSERT_TRUE(find.Done());
    EXPECT_LE((findAt.center() - window->geometry().center()).manhattanLength(), 1)
        << "Find at " << findAt.x() << "," << findAt.y();
    EXPECT_GE(labelSize.width(), labelNeeds.width()) << "the label's text on one line";
    EXPECT_GE(labelSize.height(), labelNeeds.height());
}

TEST_F(ViewerWindow, closing_the_window_by_its_close_box_closes_the_viewer) {
    ASSERT_NO_FATAL_FAILURE(Open());
    window->close();
    EXPECT_TRUE(Pageview::frmPageview::OpenWindows().empty());
    windows.Sync();
    EXPECT_EQ(windows.WindowOf(*viewer), nullptr);
    hosting->ShowURL();  // shown again without a new Init, on a new real window
    windows.Sync();
    ASSERT_NE(windows.WindowOf(*Pageview::frmPageview::OpenWindows().at(0)), nullptr);
}

// The program's event loop: it outlives the closed window while a host still references a
// viewer object, and ends once that reference goes.
TEST_F(ReportSite, the_program_runs_until_no_window_is_open_and_no_viewer_object_is_referenced) {
    bool ranAfterClose = false;
    QTimer hangGuard;
    hangGuard.setSingleShot(true);
    QObject::connect(&hangGuard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    const int code = Pageview::QtFrontEnd::RunViewer([&] {
        InitViewer();
        hosting->ShowURL();
        hangGuard.start(kPatience);
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* form = dynamic_cast<qtfront::FormWindow*>(top); form && form->isVisible()) form->close();
            QTimer::singleShot(0, [&] {
                ranAfterClose = Pageview::frmPageview::OpenWindows().empty();
                hosting.Reset();
            });
        });
    });
    EXPECT_EQ(code, 0) << "the event loop did not end";
    EXPECT_TRUE(ranAfterClose) << "the loop ended while a viewer object was referenced";
    EXPECT_EQ(Pageview::ServerReference::Count(), 0);
}

}  // namespace
