#include "CPersist.h"

#include "OxCliCmn/Guard.h"
#include "WidgetErrors.h"
#include "com/Registry.h"

#include <array>
#include <string_view>

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.CPersist", CPersist::CLSID, ICPersist::IID, kTypeLibrary, false,
                                           nullptr});

// A shorter text cannot hold four numbers and three commas; it is ignored.
constexpr std::size_t kShortestStoredText = 8;

// Characters as the classic strings count them (16-bit units) in UTF-8 text: every byte that
// starts a character counts once, a start of a four-byte sequence (beyond 16 bits) twice.
std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) count += byte >= 0xF0 ? 2 : 1;
    }
    return count;
}
}  // namespace

void CPersist::Init(const std::string& strParentName, const std::string& strName, int32_t nTop, int32_t nHeight,
                    int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                    com::Ptr<ox::MainWindow> pMainWindow) {
    OxCliCmn::Guard(pSession, OxCliCmn::Sites::CPersist::Init, [&] {
        m_parentName = strParentName;
        m_name = strName;
        m_top = nTop;
        m_height = nHeight;
        m_left = nLeft;
        m_width = nWidth;
        m_mainWindow = std::move(pMainWindow);
        m_session = std::move(pSession);
    });
}

com::Ptr<ox::Settings> CPersist::Store() const {
    if (!m_mainWindow) throw NotInitialized("CPersist");
    return m_mainWindow->Settings();
}

bool CPersist::ReadRegistryData() {
    const com::Ptr<ox::Settings> store = Store();
    if (!store->Exists(m_name)) return false;
    m_valueText = store->Item(m_name).ToString();
    Parse();
    return true;
}

// Each part is converted as soon as it is found, so a bad later part leaves the earlier ones read.
void CPersist::Parse() {
    if (CharacterCount(m_valueText) < kShortestStoredText) return;
    const std::array<int32_t*, 4> targets{&m_top, &m_height, &m_left, &m_width};
    const std::string_view text = m_valueText;
    std::size_t start = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const bool last = i + 1 == targets.size();
        const std::size_t comma = last ? text.size() : text.find(',', start);
        if (comma == std::string_view::npos)
            throw com::Error::Runtime(com::err::InvalidArgument, "CPersist",
                                      "the stored geometry \"" + m_valueText + "\" of \"" + m_name +
                                          "\" has fewer than three commas");
        *targets[i] = com::Variant(text.substr(start, comma - start)).ToLong();
        start = comma + 1;
    }
}

void CPersist::SaveRegistryData() {
    const com::Ptr<ox::Settings> store = Store();
    m_valueText = std::to_string(m_top) + "," + std::to_string(m_height) + "," + std::to_string(m_left) + "," +
                  std::to_string(m_width);
    store->SetItem(m_name, com::Variant(m_valueText));
}

CPersist::~CPersist() {
    // A store that was never initialised has nowhere to save to; a failing save has no caller to
    // reach from here (a host that must know calls SaveRegistryData itself).
    if (!m_mainWindow) return;
    try {
        SaveRegistryData();
    } catch (...) {
    }
}

const com::DispatchTable<CPersist>& CPersist::Members() {
    static const com::DispatchTable<CPersist> table{
        com::Get(1, "Top", &CPersist::Top),       com::Get(2, "Height", &CPersist::Height),
        com::Get(3, "Left", &CPersist::Left),     com::Get(4, "Width", &CPersist::Width),
        com::Let(1, "Top", &CPersist::SetTop),    com::Let(2, "Height", &CPersist::SetHeight),
        com::Let(3, "Left", &CPersist::SetLeft),  com::Let(4, "Width", &CPersist::SetWidth),
        com::Method(9, "Init", &CPersist::Init),
    };
    return table;
}

}  // namespace Panelkit
