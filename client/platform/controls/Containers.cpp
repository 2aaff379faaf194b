// The container controls: Frame, ElasticFrame and IndexTab, and the Label's table.
#include "controls/ElasticFrame.h"

#include "com/KeepAlive.h"
#include "controls/Frame.h"
#include "controls/IndexTab.h"
#include "controls/Label.h"

#include <algorithm>

namespace controls {

namespace {
// Raised by IndexTab for a page number outside its pages.
constexpr int32_t InvalidPropertyValue = 380;

// Refuses a null child before it is stored, so layout can call Move on each child without a test.
// The source names the container in the error.
void RequireChild(const com::Ptr<Control>& child, const char* source) {
    if (!child) throw com::Error::Runtime(com::err::ObjectRequired, source);
}
}  // namespace

void Frame::Add(com::Ptr<Control> child) {
    RequireChild(child, "Frame");
    m_children.push_back(std::move(child));
    Changed();
}

void ElasticFrame::Add(com::Ptr<Control> child) {
    RequireChild(child, "ElasticFrame");
    m_children.push_back(std::move(child));
    // Laid out before Changed is raised, so listeners find the new child already in its place.
    LayOut();
    Changed();
}

// Turning this off leaves the children where the last layout put them, because LayOut then returns
// at once.
void ElasticFrame::SetAutoSizeChildren(bool on) {
    m_autoSize = on;
    LayOut();
}

void ElasticFrame::SetChildSpacing(float spacing) {
    m_spacing = spacing;
    LayOut();
}

// Gives each child the same rectangle, so several children lie on top of one another. A frame 1000
// wide and 100 high with spacing 60 moves them to 60, 60 with width 880 and height 0, since 100
// less 120 is held at zero.
void ElasticFrame::LayOut() {
    if (!m_autoSize) return;
    const float width = std::max(0.0f, Width() - 2 * m_spacing), height = std::max(0.0f, Height() - 2 * m_spacing);
    for (const com::Ptr<Control>& child : m_children) child->Move(m_spacing, m_spacing, width, height);
}

void IndexTab::SetCaption(std::string caption) {
    m_caption = std::move(caption);
    // Pages are matched by number, not by caption: going from "A|B|C" to "A|B" drops the third
    // page with its references to controls, and the first two keep theirs even if renamed.
    m_pages.resize(std::max<std::size_t>(1, Captions().size()));
    // Falls back to the first page without raising Switch, so handlers cannot cancel this change.
    if (m_current >= PageCount()) m_current = 0;
    Changed();
}

// Splits at each bar and keeps empty pieces: "A||B" gives three captions, and a trailing bar adds
// an empty last one. An empty caption gives one empty text, so the result always has at least one
// entry.
std::vector<std::string> IndexTab::Captions() const {
    std::vector<std::string> captions;
    std::size_t start = 0;
    for (std::size_t bar; (bar = m_caption.find('|', start)) != std::string::npos; start = bar + 1)
        captions.push_back(m_caption.substr(start, bar - start));
    captions.push_back(m_caption.substr(start));
    return captions;
}

void IndexTab::SetCurrTab(int16_t page) {
    if (page < 0 || page >= PageCount()) throw com::Error(InvalidPropertyValue, "IndexTab", "Invalid property value");
    // Choosing the current page again raises neither Switch nor Changed.
    if (page == m_current) return;
    const com::KeepAlive alive(this);  // a Switch handler may release the tab's holder
    bool cancel = false;
    // Handlers run while the old page is still current. If cancel comes back true, the page stays
    // and Changed is not raised.
    Switch(m_current, page, cancel);
    if (cancel) return;
    m_current = page;
    Changed();
}

void IndexTab::Add(int16_t page, com::Ptr<Control> child) {
    // Checked before the page number, so a call with both wrong fails with ObjectRequired.
    RequireChild(child, "IndexTab");
    if (page < 0 || page >= PageCount()) throw com::Error(InvalidPropertyValue, "IndexTab", "Invalid property value");
    m_pages[static_cast<std::size_t>(page)].push_back(std::move(child));
    Changed();
}

std::vector<com::Ptr<Control>> IndexTab::PageControls(int16_t page) const {
    if (page < 0 || page >= PageCount()) throw com::Error(InvalidPropertyValue, "IndexTab", "Invalid property value");
    // Returns a copy of the list, so a caller can add or remove controls while walking it without
    // changing the page.
    return m_pages[static_cast<std::size_t>(page)];
}

// Gathers the controls of all pages, not just the current one, in page order. A control added late
// to page 0 therefore comes before those added earlier to page 1.
std::vector<com::Ptr<Control>> IndexTab::Children() const {
    std::vector<com::Ptr<Control>> all;
    for (const auto& page : m_pages) all.insert(all.end(), page.begin(), page.end());
    return all;
}

const com::DispatchTable<Label>& Label::Members() {
    static const com::DispatchTable<Label> table{
        com::Get(com::DISPID_VALUE, "Caption", &Label::Caption), com::Let(com::DISPID_VALUE, "Caption", &Label::SetCaption),
        com::Get(1, "Alignment", &Label::Alignment),            com::Let(1, "Alignment", &Label::SetAlignment),
        com::Get(2, "ForeColor", &Label::ForeColor),            com::Let(2, "ForeColor", &Label::SetForeColor),
        com::Get(3, "Font", &Label::Font),
    };
    return table;
}

const com::DispatchTable<Frame>& Frame::Members() {
    static const com::DispatchTable<Frame> table{
        com::Get(com::DISPID_VALUE, "Caption", &Frame::Caption), com::Let(com::DISPID_VALUE, "Caption", &Frame::SetCaption),
        com::Get(1, "Font", &Frame::Font),
    };
    return table;
}

const com::DispatchTable<ElasticFrame>& ElasticFrame::Members() {
    // The position, size and ZOrder members are inherited from Control, so AsMemberOf casts their
    // pointers to members of ElasticFrame, the class this table is for.
    static const com::DispatchTable<ElasticFrame> table{
        com::Get(com::DISPID_VALUE, "Caption", &ElasticFrame::Caption),
        com::Let(com::DISPID_VALUE, "Caption", &ElasticFrame::SetCaption),
        com::Get(1, "Top", AsMemberOf<ElasticFrame>(&Control::Top)),
        com::Let(1, "Top", AsMemberOf<ElasticFrame>(&Control::SetTop)),
        com::Get(2, "Left", AsMemberOf<ElasticFrame>(&Control::Left)),
        com::Let(2, "Left", AsMemberOf<ElasticFrame>(&Control::SetLeft)),
        com::Get(3, "Width", AsMemberOf<ElasticFrame>(&Control::Width)),
        com::Let(3, "Width", AsMemberOf<ElasticFrame>(&Control::SetWidth)),
        com::Get(4, "Height", AsMemberOf<ElasticFrame>(&Control::Height)),
        com::Let(4, "Height", AsMemberOf<ElasticFrame>(&Control::SetHeight)),
        com::Method(5, "ZOrder", AsMemberOf<ElasticFrame>(&Control::ZOrder)),
        com::Get(6, "AutoSizeChildren", &ElasticFrame::AutoSizeChildren),
        com::Let(6, "AutoSizeChildren", &ElasticFrame::SetAutoSizeChildren),
    };
    return table;
}

const com::DispatchTable<IndexTab>& IndexTab::Members() {
    // NumTabs has no Let, because the number of pages follows from Caption.
    static const com::DispatchTable<IndexTab> table{
        com::Get(com::DISPID_VALUE, "Caption", &IndexTab::Caption),
        com::Let(com::DISPID_VALUE, "Caption", &IndexTab::SetCaption),
        com::Get(1, "CurrTab", &IndexTab::CurrTab),
        com::Let(1, "CurrTab", &IndexTab::SetCurrTab),
        com::Get(2, "NumTabs", &IndexTab::PageCount),
    };
    return table;
}

}  // namespace controls
