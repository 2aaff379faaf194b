#pragma once
// WebBrowser: the headless browser control. Navigate loads file:, http: and https: addresses and
// the pages registered by the substitutes (RegisterPage); ExecWB carries out print (6), save as (4), copy (12) and select
// all (17), the prompts going through the user driver. The document's selection is observable:
// SelectedText, and copy puts it on the clipboard.

#include "controls/Control.h"
#include "controls/HtmlDocument.h"

namespace controls {

// OLE command identifiers and execution options, numbered as the browser numbers them.
namespace olecmd {
inline constexpr int32_t SaveAs = 4;
inline constexpr int32_t Print = 6;
inline constexpr int32_t Copy = 12;
inline constexpr int32_t SelectAll = 17;
inline constexpr int32_t DoDefault = 0;
inline constexpr int32_t PromptUser = 1;
inline constexpr int32_t DontPromptUser = 2;
inline constexpr int32_t NotSupported = -2147221248;  // 0x80040100
}  // namespace olecmd

class WebBrowser final : public com::Object<WebBrowser, Control> {
public:
    // Pages served by URL in this process (the library is shared), for the substitutes.
    static void RegisterPage(const std::string& url, std::string html);
    static void UnregisterPage(const std::string& url);

    // The largest page file read (64 MiB).
    static constexpr std::uintmax_t MaxPageBytes = std::uintmax_t{64} << 20;

    // Loads the page: a registered one, a file: address (a readable, non-empty regular file of at
    // most MaxPageBytes; its query and fragment name no part of the file) or an http:/https: page
    // of at most MaxPageBytes; schemes in any case. An address that cannot be loaded replaces the
    // page shown with the browser's error page, which names the address and why, and raises
    // NavigateError; nothing of the page before stays.
    void Navigate(const std::string& url);
    bool ShowsErrorPage() const { return m_errorPage; }
    const std::string& LocationURL() const { return m_url; }
    std::string LocationName() const { return m_document ? m_document->Title() : std::string(); }
    const com::Ptr<HtmlDocument>& Document() const { return m_document; }
    // Without a document, or for another command, fails with olecmd::NotSupported; so do print and
    // save as on the error page.
    void ExecWB(int32_t command, int32_t option, const com::Variant& in = com::Variant::Missing(),
                const com::Variant& out = com::Variant::Missing());
    std::string SelectedText() const { return m_document ? m_document->SelectedText() : std::string(); }
    const std::vector<std::string>& PrintedPages() const { return m_printed; }  // URLs printed

    Signal<std::string /*url*/> DocumentComplete;
    Signal<std::string /*url*/> NavigateError;

    static const com::DispatchTable<WebBrowser>& Members();

private:
    HtmlDocument& RequireDocument(int32_t command) const;
    void RequirePage(int32_t command) const;
    void Print(int32_t option);
    void SaveAs(int32_t option);
    std::optional<std::string> WritePage(const std::string& target) const;
    com::Ptr<com::Unknown> DocumentMember() const { return m_document; }

    std::string m_url;
    com::Ptr<HtmlDocument> m_document;
    bool m_errorPage = false;
    std::vector<std::string> m_printed;
};

}  // namespace controls
