#include "controls/WebBrowser.h"

#include "controls/Clipboard.h"
#include "controls/MessageBox.h"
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

std::mutex g_pagesMutex;
std::map<std::string, std::string>& Pages() {
    static std::map<std::string, std::string> pages;
    return pages;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "file:///tmp/a%20b.html" -> "/tmp/a b.html"; nothing for any other scheme.
std::optional<std::string> FilePathOf(std::string_view url) {
    constexpr std::string_view kScheme = "file:";
    if (url.substr(0, kScheme.size()) != kScheme) return std::nullopt;
    url.remove_prefix(kScheme.size());
    if (url.substr(0, 2) == "//") url.remove_prefix(url.find('/', 2) == std::string_view::npos ? url.size() : url.find('/', 2));
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] == '%' && i + 2 < url.size() && HexValue(url[i + 1]) >= 0 && HexValue(url[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]));
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

std::optional<std::string> Load(const std::string& url) {
    {
        const std::lock_guard lock(g_pagesMutex);
        if (const auto found = Pages().find(url); found != Pages().end()) return found->second;
    }
    const std::optional<std::string> path = FilePathOf(url);
    if (!path) return std::nullopt;
    try {
        return RegularFile::Open(*path, WebBrowser::MaxPageBytes, PathNotFound, kSource).ReadAll();
    } catch (const com::Error&) {
        return std::nullopt;  // the browser's own error page says the page cannot be displayed
    }
}

std::string SuggestedName(const std::string& url) {
    const std::string path = FilePathOf(url).value_or(url);
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void WebBrowser::RegisterPage(const std::string& url, std::string html) {
    const std::lock_guard lock(g_pagesMutex);
    Pages()[url] = std::move(html);
}

void WebBrowser::UnregisterPage(const std::string& url) {
    const std::lock_guard lock(g_pagesMutex);
    Pages().erase(url);
}

void WebBrowser::Navigate(const std::string& url) {
    m_url = url;
    std::optional<std::string> source = Load(url);
    m_document = source ? com::Make<HtmlDocument>(url, std::move(*source)) : nullptr;
    Changed();
    if (m_document) DocumentComplete(url);
    else NavigateError(url);
}

HtmlDocument& WebBrowser::RequireDocument(int32_t command) const {
    if (!m_document)
        throw com::Error(olecmd::NotSupported, kSource, "No page is loaded for command " + std::to_string(command));
    return *m_document;
}

void WebBrowser::ExecWB(int32_t command, int32_t option, const com::Variant&, const com::Variant&) {
    HtmlDocument& document = RequireDocument(command);
    switch (command) {
        case olecmd::Print: Print(option); break;
        case olecmd::SaveAs: SaveAs(option); break;
        case olecmd::Copy:
            if (document.SelectionEnd() > document.SelectionStart()) Clipboard::Instance().SetText(document.SelectedText());
            break;
        case olecmd::SelectAll: document.SelectAll(); break;
        default: throw com::Error(olecmd::NotSupported, kSource, "Command " + std::to_string(command) + " is not supported");
    }
}

void WebBrowser::Print(int32_t option) {
    UserDriver& driver = RequireUserDriver("the print prompt");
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
    errno = 0;
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << m_document->Source();
    out.close();
    std::string why = out ? std::string() : std::generic_category().message(errno ? errno : EIO);
    std::error_code moved;
    if (out) std::filesystem::rename(partial, final, moved);
    if (moved) why = moved.message();
    if (why.empty()) return std::nullopt;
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
