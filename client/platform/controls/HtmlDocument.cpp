/*
 * Turns HTML source into a title and plain body text, and searches that text. Parsed runs the
 * parser on first need and keeps only the extracted strings, not the tree; Folded adds a
 * case-folded copy with a map back to the original offsets. A script goes from the document to
 * Body, then to CreateTextRange, and moves the range with FindText and Collapse. Bodies and ranges
 * hold a reference to their document, and range offsets count bytes of its body text.
 */
#include "controls/HtmlDocument.h"

#include "com/TextFold.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>
#include <vector>

namespace controls {

namespace {
constexpr int32_t ObjectNotSet = 91;  // "Object variable or With block variable not set"
constexpr int32_t kFlagWholeWord = 2;
constexpr int32_t kFlagMatchCase = 4;

// Elements whose text is not shown, and elements that start a new block of text.
constexpr std::array<std::string_view, 4> kHidden{"script", "style", "head", "noscript"};
// Table cells are listed so that neighbours do not run together: cells holding 1 and 2 give "1 2".
constexpr std::array<std::string_view, 22> kBlocks{"p",  "div", "br", "li", "ul",    "ol",    "tr",
                                                   "td", "th",  "h1", "h2", "h3",    "h4",    "h5",
                                                   "h6", "table", "pre", "blockquote", "hr", "dd", "dt", "section"};

template <std::size_t N>
bool IsOneOf(const xmlNode* node, const std::array<std::string_view, N>& names) {
    // A node without a name is compared as empty text, which equals no entry in either list. The
    // names are lower case, as the HTML parser delivers them.
    const std::string_view name = node->name ? reinterpret_cast<const char*>(node->name) : "";
    for (std::string_view candidate : names)
        if (candidate == name) return true;
    return false;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Appends text with whitespace runs collapsed to one blank, none at the very start.
void AppendCollapsed(std::string& out, std::string_view text) {
    for (char c : text) {
        if (!IsSpace(c)) out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
}

// The walks below go by the tree's own links instead of recursing: a page may nest as deep as the
// parser lets it.

// The next node after `node` in document order that is not inside it, or nothing past `top`;
// `leave` is told of each ancestor left on the way.
template <typename Leave>
const xmlNode* NextOutside(const xmlNode* node, const xmlNode* top, Leave leave) {
    // Climbs until an ancestor has a next sibling. `top` itself is never left, so its own siblings
    // stay out of the walk.
    while (!node->next) {
        node = node->parent;
        if (!node || node == top) return nullptr;
        leave(node);
    }
    return node->next;
}

// A block element adds a blank on entry and on leaving. A body with a div "a" and a p "b" gives "a
// b ": nothing at the start, one blank between, and one at the end that Parsed removes.
void CollectText(const xmlNode* top, std::string& out) {
    const auto leave = [&](const xmlNode* element) {
        if (IsOneOf(element, kBlocks)) AppendCollapsed(out, " ");
    };
    for (const xmlNode* node = top->children; node;) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            AppendCollapsed(out, reinterpret_cast<const char*>(node->content));
        } else if (node->type == XML_ELEMENT_NODE && !IsOneOf(node, kHidden)) {
            if (IsOneOf(node, kBlocks)) AppendCollapsed(out, " ");
            // Going down skips the leave call; NextOutside makes it when the walk climbs back out
            // of this element.
            if (node->children) {
                node = node->children;
                continue;
            }
            // An element without children, such as br, is never climbed out of, so it is left
            // here.
            leave(node);
        }
        node = NextOutside(node, top, leave);
    }
}

// The first element named `name` at or after `first` (and its later siblings), depth first.
const xmlNode* FindElement(const xmlNode* first, std::string_view name) {
    // Taking the parent as the limit lets the walk cover the later siblings of `first` but nothing
    // above them.
    const xmlNode* top = first->parent;
    for (const xmlNode* node = first; node;) {
        if (node->type == XML_ELEMENT_NODE && node->name && reinterpret_cast<const char*>(node->name) == name)
            return node;
        node = node->children ? node->children : NextOutside(node, top, [](const xmlNode*) {});
    }
    return nullptr;
}

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Counts the byte at `at` plus the UTF-8 continuation bytes (10xxxxxx) after it. A stray
// continuation byte at `at` is taken as the start of a character, so the result is at least 1 and
// Fold always advances.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    return length;
}

// Folds one character at a time because folding may change its byte length. Each folded byte
// records where its source character starts: a 2-byte character folding to 3 bytes, followed by
// one ASCII letter, gives origin 0, 0, 0, 2, 3.
HtmlDocument::FoldedBody Fold(std::string_view text) {
    HtmlDocument::FoldedBody folded;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text, i);
        const std::string piece = com::FoldCase(text.substr(i, length));
        folded.text += piece;
        folded.origin.insert(folded.origin.end(), piece.size(), i);
        i += length;
    }
    // The extra entry gives a match ending at the very end of the text an offset to map to.
    folded.origin.push_back(text.size());
    return folded;
}

bool StartsCharacter(std::string_view text, std::size_t at) {
    return at == 0 || at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// Bytes from 0x80 up count as word parts, so accented letters do not split a word. The cast is
// needed because isalnum is undefined for negative values.
bool IsWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

bool IsWholeWord(std::string_view text, std::size_t start, std::size_t end) {
    return (start == 0 || !IsWordByte(text[start - 1])) && (end == text.size() || !IsWordByte(text[end]));
}
}  // namespace

HtmlDocument::HtmlDocument(std::string url, std::string source) : m_url(std::move(url)), m_source(std::move(source)) {}

const HtmlDocument::Content& HtmlDocument::Parsed() const {
    if (m_content) return *m_content;
    // Stored before parsing, so a source that yields no root leaves empty content behind and is
    // not parsed again.
    Content& content = m_content.emplace();
    const std::unique_ptr<xmlDoc, DocFree> doc(
        htmlReadMemory(m_source.data(), static_cast<int>(m_source.size()), m_url.c_str(), "UTF-8",
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) return content;
    if (const xmlNode* title = FindElement(root, "title")) CollectText(title, content.title);
    if (const xmlNode* body = FindElement(root, "body")) {
        // Kept apart from the text, so that an empty body differs from a missing one.
        content.hasBody = true;
        CollectText(body, content.bodyText);
        if (!content.bodyText.empty() && content.bodyText.back() == ' ') content.bodyText.pop_back();
    }
    return content;
}

const HtmlDocument::FoldedBody& HtmlDocument::Folded() const {
    if (!m_folded) m_folded = Fold(BodyText());
    return *m_folded;
}

com::Ptr<HtmlBody> HtmlDocument::Body() {
    if (!HasBody()) throw com::Error(ObjectNotSet, "HtmlDocument", "The page has no body: " + m_url);
    return com::Make<HtmlBody>(com::Ptr<HtmlDocument>(this));
}

// The end is clamped first and the start then to the end, so the selection is never reversed: with
// 10 bytes of text, (12, 20) becomes (10, 10) and (8, 5) becomes (5, 5).
void HtmlDocument::Select(std::size_t start, std::size_t end) {
    m_selEnd = std::min(end, BodyText().size());
    m_selStart = std::min(start, m_selEnd);
    SelectionChanged();
}

com::Ptr<TextRange> HtmlBody::CreateTextRange() {
    return com::Make<TextRange>(m_document, 0, m_document->BodyText().size());
}

// Searches from the range's start and ignores its end. On a hit the range becomes the match; on a
// miss it stays unchanged. A count of zero or less, like none, searches to the end of the body.
bool TextRange::FindText(const std::string& text, std::optional<int32_t> count, std::optional<int32_t> flags) {
    const std::string& body = m_document->BodyText();
    // Empty text would otherwise match at once at the start.
    if (text.empty()) return false;
    const std::size_t limit = count && *count > 0 ? std::min(body.size(), m_start + static_cast<std::size_t>(*count))
                                                  : body.size();
    const std::string_view region(body.data() + m_start, limit - m_start);
    const int32_t how = flags.value_or(0);
    const bool matchCase = how & kFlagMatchCase;
    // Without match case the region is searched in the document's folded body.
    const std::vector<std::size_t>* origin = matchCase ? nullptr : &m_document->Folded().origin;
    // Gives the first folded byte whose source offset is at or after `offset`. The binary search
    // relies on `origin` never decreasing; with origin 0, 0, 0, 2, 3, offset 2 gives 3.
    const auto foldedAt = [&](std::size_t offset) {
        return static_cast<std::size_t>(std::lower_bound(origin->begin(), origin->end(), offset) - origin->begin());
    };
    const std::size_t first = matchCase ? 0 : foldedAt(m_start);
    const std::string_view searched =
        matchCase ? region : std::string_view(m_document->Folded().text).substr(first, foldedAt(limit) - first);
    const std::string needle = matchCase ? text : com::FoldCase(text);
    // Moves on by one byte after a rejected candidate, so overlapping matches are not missed.
    for (std::size_t at = searched.find(needle); at != std::string_view::npos; at = searched.find(needle, at + 1)) {
        // Text of stray UTF-8 bytes can match inside a character; such a match is none.
        if (!StartsCharacter(searched, at) || !StartsCharacter(searched, at + needle.size())) continue;
        // Hits are relative to the searched piece: `first + at` is the place in the whole folded
        // text, which `origin` turns into a body offset.
        const std::size_t start = matchCase ? m_start + at : (*origin)[first + at];
        const std::size_t end = matchCase ? m_start + at + needle.size() : (*origin)[first + at + needle.size()];
        // Tested against the whole body, so letters just outside the searched region count. In
        // "concat cat", "cat" is refused at 3 because "n" precedes it, and accepted at 7.
        if ((how & kFlagWholeWord) && !IsWholeWord(body, start, end)) continue;
        m_start = start;
        m_end = end;
        return true;
    }
    return false;
}

// Since FindText starts at m_start, a caller looking for the next match collapses to the end
// first; otherwise the same match is found again.
void TextRange::Collapse(std::optional<bool> toStart) {
    if (toStart.value_or(true)) m_end = m_start;
    else m_start = m_end;
}

const com::DispatchTable<HtmlDocument>& HtmlDocument::Members() {
    static const com::DispatchTable<HtmlDocument> table{
        com::Get(1, "body", &HtmlDocument::Body),
        com::Get(2, "title", &HtmlDocument::Title),
        com::Get(3, "URL", &HtmlDocument::URL),
    };
    return table;
}

const com::DispatchTable<HtmlBody>& HtmlBody::Members() {
    static const com::DispatchTable<HtmlBody> table{
        com::Method(1, "createTextRange", &HtmlBody::CreateTextRange),
        com::Get(2, "innerText", &HtmlBody::InnerText),
    };
    return table;
}

// The text is the default member, so a late-bound caller that reads the range as a value gets its
// text.
const com::DispatchTable<TextRange>& TextRange::Members() {
    static const com::DispatchTable<TextRange> table{
        com::Get(com::DISPID_VALUE, "text", &TextRange::Text),
        com::Method(1, "findText", &TextRange::FindText),
        com::Method(2, "select", &TextRange::Select),
        com::Method(3, "collapse", &TextRange::Collapse),
    };
    return table;
}

}  // namespace controls
