// The process-wide platform services: message box, screen pointer, clipboard, locale, help.
#include "controls/Clipboard.h"
#include "controls/HtmlHelp.h"
#include "controls/Locale.h"

#include "com/UserLocale.h"
#include "controls/MessageBox.h"
#include "controls/Screen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <string>

namespace controls {

// The user driver answers the box, and its return value becomes the result.
int32_t MessageBox::Show(const std::string& text, int32_t style, const std::string& title) {
    return RequireUserDriver("the message box '" + text + "'").MessageBox({text, style, title});
}

// The one Screen is made on the first call, and the static pointer keeps it for the rest of the
// process, so the returned reference can be kept.
Screen& Screen::Instance() {
    static const com::Ptr<Screen> screen = com::Make<Screen>();
    return *screen;
}

void Screen::SetMousePointer(int16_t pointer) {
    // The value is stored before the signal is raised, so a handler that reads MousePointer sees
    // the new one. The signal is raised even when the value is unchanged.
    m_pointer = pointer;
    MousePointerChanged(pointer);
}

const com::DispatchTable<Screen>& Screen::Members() {
    // The getter and setter share number 1 because they are two sides of one property.
    static const com::DispatchTable<Screen> table{
        com::Get(1, "MousePointer", &Screen::MousePointer),
        com::Let(1, "MousePointer", &Screen::SetMousePointer),
    };
    return table;
}

Clipboard& Clipboard::Instance() {
    static const com::Ptr<Clipboard> clipboard = com::Make<Clipboard>();
    return *clipboard;
}

void Clipboard::Clear() {
    m_texts.clear();
    Changed();
}

void Clipboard::SetText(std::string text, std::optional<int16_t> format) {
    // Each format holds its own text: setting one replaces the earlier text of that format and
    // leaves the others. An omitted format means cf::Text, here and in GetText.
    m_texts[format.value_or(cf::Text)] = std::move(text);
    Changed();
}

std::string Clipboard::GetText(std::optional<int16_t> format) const {
    const auto found = m_texts.find(format.value_or(cf::Text));
    // A format that was not set reads as an empty string, not as an error.
    return found == m_texts.end() ? std::string() : found->second;
}

const com::DispatchTable<Clipboard>& Clipboard::Members() {
    static const com::DispatchTable<Clipboard> table{
        com::Method(1, "Clear", &Clipboard::Clear),
        com::Method(2, "SetText", &Clipboard::SetText),
        com::Method(3, "GetText", &Clipboard::GetText),
        com::Method(4, "GetFormat", &Clipboard::GetFormat),
    };
    return table;
}

namespace {
struct LocaleName {
    std::string_view name;  // language_TERRITORY, or a language alone for its main territory
    int32_t lcid;
};
// Lookup compares whole names and each name occurs once, so the order does not matter. A
// language-alone entry added here also needs its main territory in kMainTerritories, or
// OwnIdentifierOf will not know that territory.
constexpr std::array kLocales{
    LocaleName{"zh_TW", 1028}, LocaleName{"zh_HK", 3076}, LocaleName{"zh_CN", 2052}, LocaleName{"zh", 2052},
    LocaleName{"ja", 1041},    LocaleName{"ko", 1042},    LocaleName{"de", 1031},    LocaleName{"en_GB", 2057},
    LocaleName{"en", 1033},    LocaleName{"cs", 1029},    LocaleName{"hu", 1038},    LocaleName{"pl", 1045},
    LocaleName{"ro", 1048},    LocaleName{"sk", 1051},    LocaleName{"sl", 1060},    LocaleName{"el", 1032},
    LocaleName{"he", 1037},    LocaleName{"ru", 1049},    LocaleName{"th", 1054},    LocaleName{"et", 1061},
    LocaleName{"lv", 1062},    LocaleName{"lt", 1063},    LocaleName{"fr", 1036},    LocaleName{"it", 1040},
    LocaleName{"es", 3082},    LocaleName{"nl", 1043},    LocaleName{"pt_BR", 1046}, LocaleName{"pt", 2070},
    LocaleName{"sv", 1053},    LocaleName{"da", 1030},    LocaleName{"fi", 1035},    LocaleName{"nb", 1044},
    LocaleName{"tr", 1055},    LocaleName{"uk", 1058},    LocaleName{"en_AU", 3081}, LocaleName{"en_IE", 6153},
    LocaleName{"en_IN", 16393}, LocaleName{"de_AT", 3079}, LocaleName{"de_CH", 2055}, LocaleName{"fr_CA", 3084},
    LocaleName{"fr_CH", 4108},
};
// The territories a language-alone entry above stands for; other territories of those languages
// have no identifier of their own here.
constexpr std::array<std::string_view, 29> kMainTerritories{
    "zh_CN", "ja_JP", "ko_KR", "de_DE", "en_US", "cs_CZ", "hu_HU", "pl_PL", "ro_RO", "sk_SK",
    "sl_SI", "el_GR", "he_IL", "ru_RU", "th_TH", "et_EE", "lv_LV", "lt_LT", "fr_FR", "it_IT",
    "es_ES", "nl_NL", "pt_PT", "sv_SE", "da_DK", "fi_FI", "nb_NO", "tr_TR", "uk_UA",
};
constexpr int32_t kEnglishUS = 1033;

// Guards g_localeOverride, which may be set and read from different threads.
std::mutex g_localeMutex;
std::optional<int32_t> g_localeOverride;

std::optional<int32_t> Lookup(std::string_view name) {
    for (const LocaleName& entry : kLocales)
        if (entry.name == name) return entry.lcid;
    return std::nullopt;
}
}  // namespace

// Finds the nearest identifier and always returns one. "de_DE.UTF-8" is cut to "de_DE", which has
// no entry, so "de" gives 1031; "fr_BE" likewise falls back to "fr", 1036. An unknown language
// gives 1033.
int32_t Locale::IdentifierOf(std::string_view posixName) {
    const std::string_view base = posixName.substr(0, posixName.find_first_of(".@"));
    if (const auto exact = Lookup(base)) return *exact;
    return Lookup(base.substr(0, base.find('_'))).value_or(kEnglishUS);
}

// The strict counterpart of IdentifierOf: it returns nothing rather than the identifier of another
// territory. "de_CH" has its own entry, 2055, and "de_DE" is a main territory, so it takes 1031
// from "de"; "fr_BE" is neither and gives nullopt.
std::optional<int32_t> Locale::OwnIdentifierOf(std::string_view posixName) {
    const std::string_view base = posixName.substr(0, posixName.find_first_of(".@"));
    // An unset name and the two neutral POSIX locales count as US English, not as unknown.
    if (base.empty() || base == "C" || base == "POSIX") return kEnglishUS;
    if (const auto exact = Lookup(base)) return exact;
    if (std::ranges::find(kMainTerritories, base) == kMainTerritories.end()) return std::nullopt;
    return Lookup(base.substr(0, base.find('_')));
}

// An override wins over the environment. The lock covers only the override and is released before
// the environment is read.
int32_t Locale::UserDefaultLCID() {
    {
        const std::lock_guard lock(g_localeMutex);
        if (g_localeOverride) return *g_localeOverride;
    }
    // The first variable that is set and not empty decides, even if its language is unknown. With
    // LC_ALL empty, LC_MESSAGES unset and LANG "ja_JP.UTF-8", the result is 1041.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return IdentifierOf(value);
    return kEnglishUS;
}

// Takes the same override as UserDefaultLCID but otherwise asks for the time category's locale,
// and gives nullopt when that locale has no identifier of its own, so callers must handle that
// case.
std::optional<int32_t> Locale::UserTimeLCID() {
    {
        const std::lock_guard lock(g_localeMutex);
        if (g_localeOverride) return g_localeOverride;
    }
    return OwnIdentifierOf(com::UserLocaleName(com::LocaleCategory::Time));
}

// Passing nullopt removes the override, and the user's locale decides again.
void Locale::SetOverride(std::optional<int32_t> lcid) {
    const std::lock_guard lock(g_localeMutex);
    g_localeOverride = lcid;
}

namespace {
std::vector<HelpRequest>& HelpCalls() {
    static std::vector<HelpRequest> calls;
    return calls;
}
}  // namespace

// The request is recorded before the driver sees it, so Calls already includes it while the driver
// runs, and it is kept even when no driver is installed.
void HtmlHelp::Show(const std::string& file, int32_t command, const std::string& topic) {
    const HelpRequest request{file, command, topic};
    HelpCalls().push_back(request);
    if (UserDriver* driver = InstalledUserDriver()) driver->Help(request);
}

// This is the live list, not a copy: a later Show can move its elements, and ClearCalls empties
// it.
const std::vector<HelpRequest>& HtmlHelp::Calls() { return HelpCalls(); }

void HtmlHelp::ClearCalls() { HelpCalls().clear(); }

}  // namespace controls
