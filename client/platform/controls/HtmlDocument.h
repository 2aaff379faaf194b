#pragma once
// HtmlDocument: a page parsed with libxml2's HTML parser, on the first question about its content
// (title, body, text), not when it is loaded: a large page shows before it has been read through.
// Its body text is the text of the body's
// text nodes in document order, whitespace collapsed as a browser shows it and block elements
// separated by a blank; text ranges and the selection are byte offsets into that text. Late-bound
// it answers "body" (a page without a body fails with 91), "title" and "URL".

#include "controls/Signal.h"

#include "com/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace controls {

class HtmlBody;
class TextRange;

class HtmlDocument final : public com::Object<HtmlDocument> {
public:
    // Input the parser cannot read at all is a page with no title and no body.
    HtmlDocument(std::string url, std::string source);

    const std::string& URL() const { return m_url; }
    const std::string& Title() const { return Parsed().title; }
    const std::string& Source() const { return m_source; }  // the page as loaded
    bool HasBody() const { return Parsed().hasBody; }
    com::Ptr<HtmlBody> Body();
    const std::string& BodyText() const { return Parsed().bodyText; }

    // The selection, as byte offsets into the body text.
    void Select(std::size_t start, std::size_t end);
    void SelectAll() { Select(0, BodyText().size()); }
    // Nothing selected needs no parse: what a page shows first asks this.
    std::string SelectedText() const {
        return m_selEnd > m_selStart ? BodyText().substr(m_selStart, m_selEnd - m_selStart) : std::string();
    }
    std::size_t SelectionStart() const { return m_selStart; }
    std::size_t SelectionEnd() const { return m_selEnd; }

    Signal<> SelectionChanged;

    static const com::DispatchTable<HtmlDocument>& Members();

    // The body text case-folded, with for each folded byte the offset of the body byte it came from
    // (and the body's size at the end), so a match in folded text maps back. Made on first use and
    // kept: find-next over a page folds it once, not once a match.
    struct FoldedBody {
        std::string text;
        std::vector<std::size_t> origin;
    };
    const FoldedBody& Folded() const;

private:
    struct Content {
        std::string title;
        std::string bodyText;
        bool hasBody = false;
    };
    const Content& Parsed() const;

    std::string m_url;
    std::string m_source;
    mutable std::optional<Content> m_content;
    std::size_t m_selStart = 0;
    std::size_t m_selEnd = 0;
    mutable std::optional<FoldedBody> m_folded;
};

// HtmlBody: the body element; createTextRange gives a range over its whole text.
class HtmlBody final : public com::Object<HtmlBody> {
public:
    explicit HtmlBody(com::Ptr<HtmlDocument> document) : m_document(std::move(document)) {}

    com::Ptr<TextRange> CreateTextRange();
    const std::string& InnerText() const { return m_document->BodyText(); }

    static const com::DispatchTable<HtmlBody>& Members();

private:
    com::Ptr<HtmlDocument> m_document;
};

// TextRange: a stretch of the body text. findText searches forward from the range's start over
// count characters (bytes here) and, on a match, shrinks the range to it; flags 0 ignores case, 2
// asks for whole words, 4 matches case.
class TextRange final : public com::Object<TextRange> {
public:
    TextRange(com::Ptr<HtmlDocument> document, std::size_t start, std::size_t end)
        : m_document(std::move(document)), m_start(start), m_end(end) {}

    std::string Text() const { return m_document->BodyText().substr(m_start, m_end - m_start); }
    bool FindText(const std::string& text, std::optional<int32_t> count = std::nullopt,
                  std::optional<int32_t> flags = std::nullopt);
    void Select() { m_document->Select(m_start, m_end); }
    void Collapse(std::optional<bool> toStart = std::nullopt);  // default: to the start
    std::size_t Start() const { return m_start; }
    std::size_t End() const { return m_end; }

    static const com::DispatchTable<TextRange>& Members();

private:
    com::Ptr<HtmlDocument> m_document;
    std::size_t m_start;
    std::size_t m_end;
};

}  // namespace controls
