// The QtWebEngine view of the browser control: it shows the control's page, highlights the
// control's find results, hands the person's selection to the control, and prints to a PDF file.
#include "QtTestApp.h"

#include "qt/BrowserView.h"
#include "qt/QtUserDriver.h"

#include "controls/Clipboard.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include "support/LoopbackHttpServer.h"

#include <algorithm>
#include <fstream>

using controls::WebBrowser;

namespace {

constexpr const char* kUrl = "quorvane://report/usage";
// "beta" occurs once in each paragraph, so the second match lies in the second one. The ids let a
// script pick a paragraph.
constexpr const char* kPage =
    "<html><head><title>Usage</title></head><body><h1>Usage report</h1>"
    "<p id='one'>Alpha beta gamma.</p><p id='two'>Second beta here.</p></body></html>";

// The view is built from the browser, so the browser must be declared first; members are destroyed
// in reverse order, which takes the view down before it.
struct BrowserScene {
    // The page is registered before the navigation that needs it, and the view is already on
    // screen by then, so it has to follow a change made in the control. GoogleTest's ASSERT macros
    // cannot be used in a constructor, so the outcome of the wait is kept in loaded and each test
    // asserts it first.
    BrowserScene() {
        WebBrowser::RegisterPage(kUrl, kPage);
        browser->Move(0, 0, 9000, 6000);
        qt_test::ShowAndWait(view);
        browser->Navigate(kUrl);
        loaded = QTest::qWaitFor([this] { return view.Loaded(); }, 20000);
    }
    // Runs before the members are destroyed, so the browser and its view still exist when the page
    // leaves the registry.
    ~BrowserScene() { WebBrowser::UnregisterPage(kUrl); }

    // toPlainText answers later through a callback, so this waits, running the event loop, until
    // the callback has set done. After ten seconds it records a failure and returns an empty
    // string; ADD_FAILURE is used because ASSERT macros need a function returning void.
    QString PageText() {
        QString text;
        bool done = false;
        view.page()->toPlainText([&](const QString& plain) {
            text = plain;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000)) ADD_FAILURE() << "no page text";
        return text;
    }

    com::Ptr<WebBrowser> browser = com::Make<WebBrowser>();
    qtfront::BrowserView view{browser};
    bool loaded = false;
};

class BrowserViewTest : public ::testing::Test {};

}  // namespace

TEST_F(BrowserViewTest, shows_the_page_the_control_navigated_to) {
    BrowserScene scene;
    ASSERT_TRUE(scene.loaded);
    EXPECT_TRUE(scene.PageText().contains("Second beta here."));
    EXPECT_EQ(scene.view.title(), "Usage");
    // Looks the view up by address and compares pointers, so it must be this very view and not
    // another on the same page.
    EXPECT_EQ(qtfront::BrowserView::Showing(kUrl), &scene.view);
    // The control's error page must reach the engine as well, and that load takes its own time,
    // hence the second wait.
    scene.browser->Navigate("file:///no/such/page.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene.view.Loaded(); }, 20000));
    EXPECT_TRUE(scene.PageText().contains("The page cannot be displayed"));
}

TEST_F(BrowserViewTest, highlights_the_occurrence_the_control_found) {
    BrowserScene scene;
    ASSERT_TRUE(scene.loaded);
    QList<QWebEngineFindTextResult> results;
    // Connected before the range is selected, so no result can be missed.
    QObject::connect(scene.view.page(), &QWebEnginePage::findTextFinished, &scene.view,
                     [&results](const QWebEngineFindTextResult& result) { results << result; });
    const com::Ptr<controls::TextRange> range = scene.browser->Document()->Body()->CreateTextRange();
    ASSERT_TRUE(range->FindText("beta"));
    // Without this step the range would still cover the first match; collapsed to its end, it lets
    // the next search go on to the second paragraph.
    range->Collapse(false);
    ASSERT_TRUE(range->FindText("beta"));  // the second one
    range->Select();
    // More than one result may arrive, so the wait looks at the latest. The engine counts matches
    // from 1, so 2 is the occurrence in the second paragraph.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.isEmpty() && results.back().activeMatch() == 2; }, 10000));
    EXPECT_EQ(results.back().numberOfMatches(), 2);
}

TEST_F(BrowserViewTest, text_the_person_selects_becomes_the_controls_selection_for_copy) {
    BrowserScene scene;
    ASSERT_TRUE(scene.loaded);
    // A script makes the selection in place of a mouse drag. The control learns of it only after
    // the engine has reported it, so the next line waits for the text.
    scene.view.page()->runJavaScript("window.getSelection().selectAllChildren(document.getElementById('two'));");
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene.browser->SelectedText() == "Second beta here."; }, 10000));
    scene.browser->ExecWB(controls::olecmd::Copy, controls::olecmd::DoDefault);
    EXPECT_EQ(controls::Clipboard::Instance().GetText(), "Second beta here.");
}

TEST_F(BrowserViewTest, print_without_prompt_renders_the_page_to_the_chosen_pdf) {
    BrowserScene scene;
    ASSERT_TRUE(scene.loaded);
    qtfront::QtUserDriver driver;
    const controls::ScopedUserDriver installed(driver);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("usage.pdf");
    // Printing to a PDF file needs no printer on the machine, and the file can be checked
    // afterwards.
    driver.Printer().setOutputFormat(QPrinter::PdfFormat);
    driver.Printer().setOutputFileName(pdf);
    scene.browser->ExecWB(controls::olecmd::Print, controls::olecmd::DontPromptUser);
    // The control notes the page as soon as the command returns, while the engine may still be
    // rendering. The wait that follows also keeps the folder and the driver alive until the file
    // is complete.
    EXPECT_EQ(scene.browser->PrintedPages(), (std::vector<std::string>{kUrl}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scene.view.Printing(); }, 20000));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(BrowserViewTest, a_file_url_is_shown_from_the_file) {
    QTemporaryDir dir;
    const QString file = dir.filePath("report.html");
    std::ofstream(file.toStdString()) << "<html><body><p>From the file.</p></body></html>";
    auto browser = com::Make<WebBrowser>();
    browser->Move(0, 0, 6000, 4500);
    qtfront::BrowserView view(browser);
    qt_test::ShowAndWait(view);
    browser->Navigate(QUrl::fromLocalFile(file).toString().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.Loaded(); }, 20000));
    // The engine is at the file's own address, so it opened the file itself rather than receiving
    // a copy of the text.
    EXPECT_EQ(view.url(), QUrl::fromLocalFile(file));
    EXPECT_EQ(browser->Document()->BodyText(), "From the file.");
}

// The engine loads web pages and files itself, whatever case the scheme is in and with a query
// or fragment after the file, so the page's own resources and anchors work.
TEST_F(BrowserViewTest, web_pages_and_files_with_fragment_or_any_case_scheme_are_loaded_by_the_engine) {
    QTemporaryDir dir;
    const QString file = dir.filePath("report.html");
    std::ofstream(file.toStdString()) << "<html><body><p>From the file.</p><p id='totals'>Totals</p></body></html>";
    test::LoopbackHttpServer server(std::map<std::string, std::string>{{"/report.html", "<html><body><p>From the server.</p></body></html>"}});
    const struct {
        std::string url;
        QString shown;
    } cases[] = {
        {"FILE://" + file.toStdString() + "#totals", "From the file."},
        {"file://" + file.toStdString() + "?week=51", "From the file."},
        {server.Url("/report.html"), "From the server."},
    };
    // Declared after the server and the folder, so the view is gone before the sources of its
    // pages are.
    BrowserScene scene;
    for (const auto& c : cases) {
        scene.browser->Navigate(c.url);
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene.view.Loaded(); }, 20000)) << c.url;
        EXPECT_FALSE(scene.browser->ShowsErrorPage()) << c.url;
        // URL schemes ignore case and the engine reports them in lower case, so "FILE" is expected
        // back as "file".
        EXPECT_EQ(scene.view.url().scheme(), QUrl(QString::fromStdString(c.url)).scheme().toLower()) << c.url;
        EXPECT_TRUE(scene.PageText().contains(c.shown)) << c.url;
    }
    // Counts this one path instead of comparing the whole list, since an engine may ask a server
    // for other things, such as an icon.
    EXPECT_EQ(std::ranges::count(server.Requested(), std::string("/report.html")), 2)
        << "the control and the engine each fetch the page once";
}
