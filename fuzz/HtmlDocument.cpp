// The headless browser on any page, and findText over it as the find dialog uses it. The input is
// the flags byte, the text to find up to the first newline, then the page.
#include "FuzzInput.h"

#include "controls/WebBrowser.h"

#include "com/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int32_t flags = data[0] & 7;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    const std::size_t cut = rest.find('\n');
    const std::string needle(rest.substr(0, cut));
    const std::string page(cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1));

    static const std::string kUrl = "fuzz:page";
    controls::WebBrowser::RegisterPage(kUrl, page);
    const auto browser = com::Make<controls::WebBrowser>();
    try {
        browser->Navigate(kUrl);
    } catch (const com::Error&) {
        return 0;
    }
    if (browser->ShowsErrorPage()) return 0;  // an empty page
    const auto& document = browser->Document();
    FUZZ_CHECK(document != nullptr);
    if (!document->HasBody()) return 0;
    const std::string& body = document->BodyText();
    const auto range = document->Body()->CreateTextRange();
    // Find next: each match lies after the one before, so the search ends.
    std::size_t after = 0;
    while (range->FindText(needle, std::nullopt, flags)) {
        FUZZ_CHECK(range->Start() >= after && range->Start() < range->End() && range->End() <= body.size());
        range->Select();
        FUZZ_CHECK(browser->SelectedText() == range->Text());
        after = range->End();
        range->Collapse(false);
    }
    return 0;
}
