#pragma once
// BrowserView: the QtWebEngine view of a WebBrowser control. It shows the page the control
// navigated to (the file or web page itself, or the source the control parsed, so find and
// selection agree with it), or the control's error page when it could not load it. The control's selection, from its find or select
// all, is highlighted in the page; text the person selects in the page becomes the control's
// selection, so the control's copy takes it. Printing renders the shown page to a printer.

#include "controls/Connections.h"

#include "controls/WebBrowser.h"

#include <QWebEngineView>

#include <memory>

class QPrinter;

namespace qtfront {

class BrowserView final : public QWebEngineView {
public:
    BrowserView(com::Ptr<controls::WebBrowser> browser, QWidget* parent = nullptr);
    ~BrowserView() override;

    const com::Ptr<controls::WebBrowser>& Browser() const { return m_browser; }
    bool Loaded() const { return m_loaded; }  // the current page finished loading
    // Prints the shown page asynchronously; the view keeps the printer until printing ends.
    void Print(std::shared_ptr<QPrinter> printer);
    bool Printing() const { return m_printer != nullptr; }
    // A view showing the URL, or nullptr.
    static BrowserView* Showing(const std::string& url);

private:
    void Load();
    void WatchDocument();
    void ShowSelection();
    void OnPageSelection();
    void HighlightOccurrence(const QString& text, int remaining);

    com::Ptr<controls::WebBrowser> m_browser;
    com::Ptr<controls::HtmlDocument> m_document;  // the one whose selection is watched
    bool m_loaded = false;
    bool m_ownPageSelection = false;
    std::shared_ptr<QPrinter> m_printer;  // while printing
    controls::Connections m_documentConnections;
    controls::Connections m_connections;
};

}  // namespace qtfront
