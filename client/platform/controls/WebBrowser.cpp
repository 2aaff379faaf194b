/*
 * Loads an address into a parsed document, or into a generated error page when loading fails, and
 * runs print, save, copy and select all on the document held. Navigate settles the address,
 * document and error flag before it signals, so handlers read the finished state. ExecWB first
 * demands a document, and for print and save also that it is not the error page. Registered pages
 * sit in one table shared by all the controls of the process.
 */
#include "controls/WebBrowser.h"

#include "controls/Clipboard.h"
#include "controls/HtmlText.h"
#include "controls/HttpPage.h"
#include "controls/MessageBox.h"
#include "controls/PageAddress.h"
#include "controls/RegularFile.h"
#include "controls/UserDriver.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace controls {

namespace {
constexpr const char* kSource = "WebBrowser";
constexpr int32_t PathNotFound = 76;

// Pages() does not lock by itself: hold this mutex for as long as the table or an entry in it is
// used.
std::mutex g_pagesMutex;
std::map<std::string, std::string>& Pages() {
    static std::map<std::string, std::string> pages;
    return pages;
}

// The page at the address; a failure says why.
std::string Load(const std::string& url) {
    {
        // A registered page wins over the network and the disk, whatever its scheme. It is copied
        // out under the lock, and the block ends before the fetch so that a slow load does not
        // hold up other users of the table.
        const std::lock_guard lock(g_pagesMutex);
        if (const auto found = Pages().find(url); found != Pages().end()) return found->second;
    }
    const std::string scheme = SchemeOf(url);
    if (scheme == "http" || scheme == "https")
        return FetchHttpPage(url, WebBrowser::MaxPageBytes, PathNotFound, kSource);
    const std::optional<std::string> path = FilePathOf(url);
    if (!path) throw com::Error(PathNotFound, kSource, url + ": the address names no page this browser can load");
    std::string page = RegularFile::Open(*path, WebBrowser::MaxPageBytes, PathNotFound, kSource).ReadAll();
    if (page.empty()) throw com::Error(PathNotFound, kSource, *path + ": the file is empty");
    return page;
}

// Both texts are escaped, since a < or & in the address or the reason would otherwise be read as
// markup.
std::string ErrorPage(const std::string& url, const std::string& why) {
    return "<html><head><title>The page cannot be displayed</title></head><body><h2>The page cannot be displayed</h2><p>" +
           EscapedHtml(url) + "</p><p>" + EscapedHtml(why) + "</p></body></html>";
}

// The part after the last slash of either kind: "/docs/a.html" gives "a.html", and a path ending
// in a slash gives an empty name.
std::string SuggestedName(const std::string& url) {
    const std::string path = FilePathOf(url).value_or(url);
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Registering an address again replaces its page; a control already showing it keeps the old one
// until its next Navigate.
void WebBrowser::RegisterPage(const std::string& url, std::string html) {
    const std::lock_guard lock(g_pagesMutex);
    Pages()[url] = std::move(html);
}

void WebBrowser::UnregisterPage(const std::string& url) {
    const std::lock_guard lock(g_pagesMutex);
    Pages().erase(url);
}

void WebBrowser::Navigate(const std::string& url) {
    // Set before loading, so LocationURL names the address that failed as well.
    m_url = url;
    try {
        m_document = com::Make<HtmlDocument>(url, Load(url));
        m_errorPage = false;
    } catch (const com::Error& failure) {
        m_document = com::Make<HtmlDocument>(url, ErrorPage(url, failure.Description()));
        m_errorPage = true;
    }
    Changed();
    if (m_errorPage) NavigateError(url);
    else DocumentComplete(url);
}

// The error page counts as a document here, so copy and select all work on it too.
HtmlDocument& WebBrowser::RequireDocument(int32_t command) const {
    if (!m_document)
        throw com::Error(olecmd::NotSupported, kSource, "No page is loaded for command " + std::to_string(command));
    return *m_document;
}

void WebBrowser::RequirePage(int32_t command) const {
    if (m_errorPage)
        throw com::Error(olecmd::NotSupported, kSource, "The page of " + m_url + " could not be loaded: command " + std::to_string(command));
}

void WebBrowser::ExecWB(int32_t command, int32_t option, const com::Variant&, const com::Variant&) {
    HtmlDocument& document = RequireDocument(command);
    switch (command) {
        // The comma runs RequirePage first, and its throw keeps the prompt from opening.
        case olecmd::Print: RequirePage(command), Print(option); break;
        case olecmd::SaveAs: RequirePage(command), SaveAs(option); break;
        case olecmd::Copy:
            // An empty selection leaves the clipboard as it was.
            if (document.SelectionEnd() > document.SelectionStart()) Clipboard::Instance().SetText(document.SelectedText());
            break;
        case olecmd::SelectAll: document.SelectAll(); break;
        default: throw com::Error(olecmd::NotSupported, kSource, "Command " + std::to_string(command) + " is not supported");
    }
}

void WebBrowser::Print(int32_t option) {
    UserDriver& driver = RequireUserDriver("the print prompt");
    // DontPromptUser only turns the request's prompt flag off: the driver is still called, and its
    // answer decides whether the address is recorded as printed.
    if (driver.PrintPrompt({m_url, option != olecmd::DontPromptUser})) m_printed.push_back(m_url);
}

// The person is told when the page cannot be written, as the browser's own save does, and the
// command returns: its caller ignores the browser's failures.
void WebBrowser::SaveAs(int32_t) {
    const std::optional<std::string> target = RequireUserDriver("the save prompt").SavePrompt({m_url, SuggestedName(m_url)});
    if (!target) return;
    if (const std::optional<std::string> why = WritePage(*target))
        MessageBox::Show("The page cannot be saved to " + *target + ": " + *why, mb::OkOnly | mb::Critical, "Save As");
}

// Written beside the target and moved over it, so a failed save leaves no file behind; the
// reason of a failure, or nothing.
std::optional<std::string> WebBrowser::WritePage(const std::string& target) const {
    const std::filesystem::path final(target), partial(target + ".part");
    // Cleared so that an error left by an earlier call is not reported as this one's; if the
    // failed write sets none, EIO stands in.
    errno = 0;
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << m_document->Source();
    // Closing flushes the buffer, so a full disk may show only here; the stream is therefore
    // tested after it.
    out.close();
    std::string why = out ? std::string() : std::generic_category().message(errno ? errno : EIO);
    std::error_code moved;
    // Skipped after a failed write, which leaves moved clear and so keeps the write's own reason
    // in why.
    if (out) std::filesystem::rename(partial, final, moved);
    if (moved) why = moved.message();
    if (why.empty()) return std::nullopt;
    // Here moved only keeps remove from throwing; the reason returned is already fixed.
    std::filesystem::remove(partial, moved);
    return why;
}

const com::DispatchTable<WebBrowser>& WebBrowser::Members() {
    static const com::DispatchTable<WebBrowser> table{
        com::Method(1, "Navigate", &WebBrowser::Navigate),
        com::Get(2, "LocationURL", &WebBrowser::LocationURL),
        com::Get(3, "LocationName", &WebBrowser::LocationName),
        com::Get(4, "Document", &WebBrowser::DocumentMember),
        com::Method(5, "ExecWB", &WebBrowser::ExecWB),
    };
    return table;
}

}  // namespace controls
