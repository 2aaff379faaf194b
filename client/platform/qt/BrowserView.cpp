#include "qt/BrowserView.h"

#include "qt/ControlBinding.h"

#include <QPrinter>
#include <QWebEnginePage>

#include <algorithm>
#include <vector>

namespace qtfront {

namespace {
std::vector<BrowserView*>& Views() {
    static std::vector<BrowserView*> views;
    return views;
}

int OccurrencesBefore(const std::string& text, const std::string& needle, std::size_t end) {
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos && at < end; at = text.find(needle, at + 1)) ++count;
    return count;
}
}  // namespace

BrowserView::BrowserView(com::Ptr<controls::WebBrowser> browser, QWidget* parent)
    : QWebEngineView(parent), m_browser(std::move(browser)) {
    Views().push_back(this);
    new ControlBinding(*this, m_browser);
    connect(this, &QWebEngineView::loadFinished, this, [this] {
        m_loaded = true;
        ShowSelection();
    });
    connect(this, &QWebEngineView::selectionChanged, this, [this] { OnPageSelection(); });
    connect(this, &QWebEngineView::printFinished, this, [this](bool) { m_printer.reset(); });
    m_connections.Add(m_browser->DocumentComplete, [this](const std::string&) { Load(); });
    m_connections.Add(m_browser->NavigateError, [this](const std::string&) { Load(); });
    if (!m_browser->LocationURL().empty()) Load();
}

BrowserView::~BrowserView() { std::erase(Views(), this); }

BrowserView* BrowserView::Showing(const std::string& url) {
    for (BrowserView* view : Views())
        if (view->m_browser->LocationURL() == url) return view;
    return nullptr;
}

// Files and web pages are loaded by the engine itself (no size limit, the page's own resources);
// other pages, the error page among them, are handed over as the control read them.
void BrowserView::Load() {
    m_loaded = false;
    const QUrl url(QString::fromStdString(m_browser->LocationURL()));
    WatchDocument();
    if (!m_document) return;
    const bool engineLoads = url.isLocalFile() || url.scheme() == "http" || url.scheme() == "https";
    if (engineLoads && !m_browser->ShowsErrorPage()) return setUrl(url);
    const QString source = QString::fromStdString(m_document->Source());
    if (m_browser->ShowsErrorPage()) setHtml(source);
    else setHtml(source, url);
}

void BrowserView::WatchDocument() {
    m_documentConnections.DisconnectAll();
    m_document = m_browser->Document();
    if (m_document) m_documentConnections.Add(m_document->SelectionChanged, [this] { ShowSelection(); });
}

// The control's selection as the page's find highlight: its text, at the same occurrence.
void BrowserView::ShowSelection() {
    if (!m_document || !m_loaded) return;
    const std::string selected = m_document->SelectedText();
    if (selected.empty()) return findText(QString());
    if (m_document->SelectionStart() == 0 && m_document->SelectionEnd() == m_document->BodyText().size()) {
        m_ownPageSelection = true;  // the page's own select-all is not the person's selection
        return triggerPageAction(QWebEnginePage::SelectAll);
    }
    const int before = OccurrencesBefore(m_document->BodyText(), selected, m_document->SelectionStart());
    findText(QString());
    HighlightOccurrence(QString::fromStdString(selected), before);
}

// Each find of the same text moves to its next occurrence.
void BrowserView::HighlightOccurrence(const QString& text, int remaining) {
    page()->findText(text, QWebEnginePage::FindCaseSensitively, [this, text, remaining](const QWebEngineFindTextResult&) {
        if (remaining > 0) HighlightOccurrence(text, remaining - 1);
    });
}

// Text the person selects becomes the control's selection, at its first place in the body text.
void BrowserView::OnPageSelection() {
    if (std::exchange(m_ownPageSelection, false) || !m_document) return;
    const std::string selected = selectedText().toStdString();
    if (selected.empty() || selected == m_document->SelectedText()) return;
    const std::size_t at = m_document->BodyText().find(selected);
    if (at != std::string::npos) m_document->Select(at, at + selected.size());
}

void BrowserView::Print(std::shared_ptr<QPrinter> printer) {
    if (m_printer) return;  // one print at a time, as the page renders one
    m_printer = std::move(printer);
    print(m_printer.get());
}

}  // namespace qtfront
