/*
 * Holds the description of a dialog in three places: m_dialog for title, width and height, and one
 * PropertySlots each for labels and buttons. Init must run before values are set or read, because
 * it opens the RequireInit check and creates the dialog entries that the getters look up. Label
 * and button properties go through AddProp, which turns failures into a message box, while the
 * dialog setters and the getters let theirs reach the caller. The two init...Col methods work only
 * on the caller's collection and need no Init.
 */
#include "Formwork/CUISettingCol.h"

#include "Formwork/ClassError.h"
#include "Formwork/TypeLibrary.h"
#include "com/Registry.h"

namespace Formwork {

namespace {
constexpr const char* kClass = "CUISettingCol";
constexpr const char* kTitleKey = "dlg_title";
constexpr const char* kWidthKey = "width";
constexpr const char* kHeightKey = "height";
// Every dialog property and both counts report a missing Init under this one source.
constexpr const char* kSettingsSource = "CUISettingCol::Add";

const com::ClassRegistration registration({"Formwork.CUISettingCol", CUISettingCol::CLSID, ICUISettingCol::IID,
                                           kTypeLibrary, true, com::FactoryOf<CUISettingCol>()});

void RequireCollection(const com::Ptr<com::Collection>& collection) {
    if (!collection) throw com::Error::Runtime(com::err::ObjectRequired, kClass);
}
}  // namespace

const com::DispatchTable<CUISettingCol>& CUISettingCol::Members() {
    static const com::DispatchTable<CUISettingCol> table{
        com::Method(1, "Init", &CUISettingCol::Init),
        com::Method(2, "AddLabelProp", &CUISettingCol::AddLabelProp),
        com::Let(3, "SetDialogTitle", &CUISettingCol::SetDialogTitle),
        com::Let(4, "SetDialogWidth", &CUISettingCol::SetDialogWidth),
        com::Let(5, "SetDialogHeight", &CUISettingCol::SetDialogHeight),
        com::Get(6, "DialogTitle", &CUISettingCol::DialogTitle),
        com::Get(7, "DialogWidth", &CUISettingCol::DialogWidth),
        com::Get(8, "DialogHeight", &CUISettingCol::DialogHeight),
        com::Get(9, "LabelProp", &CUISettingCol::LabelProp),
        com::Get(10, "LabelCount", &CUISettingCol::LabelCount),
        com::Method(11, "initLabelCol", &CUISettingCol::initLabelCol),
        com::Method(12, "AddButtonProp", &CUISettingCol::AddButtonProp),
        com::Get(13, "ButtonProp", &CUISettingCol::ButtonProp),
        com::Get(14, "ButtonCount", &CUISettingCol::ButtonCount),
        com::Method(15, "initButtonCol", &CUISettingCol::initButtonCol),
    };
    return table;
}

void CUISettingCol::Init() {
    // The three entries must exist before DialogValue can find them. A second call already fails
    // at the title, the first key added, so values set in the meantime are kept.
    m_initialized = true;
    m_dialog->Add(com::Variant(""), std::string(kTitleKey));
    m_dialog->Add(com::Variant(int32_t{-1}), std::string(kWidthKey));
    m_dialog->Add(com::Variant(int32_t{-1}), std::string(kHeightKey));
}

void CUISettingCol::AddLabelProp(int32_t lLabelID, com::Variant vaProp, std::string sKey) {
    AddProp(m_labels, "AddLabelProp", lLabelID, std::move(vaProp), sKey);
}

void CUISettingCol::AddButtonProp(int32_t lButtonID, com::Variant vaProp, std::string sKey) {
    AddProp(m_buttons, "AddButtonProp", lButtonID, std::move(vaProp), sKey);
}

// The operation name serves only the message box, which tells a failed label from a failed button.
// With one label present, ID 3 is reported there because ID 2 is still missing, whereas ID 11 is
// ignored without a message.
void CUISettingCol::AddProp(PropertySlots& slots, const char* operation, int32_t lID, com::Variant vaProp,
                            const std::string& sKey) {
    try {
        RequireInit(kSettingsSource);
        slots.SetProperty(lID, sKey, std::move(vaProp));
    } catch (const std::exception& failure) {
        ShowFailure(kClass, operation, failure);
    }
}

// The three setters share SetDialogValue, which overwrites the entry made by Init. A width of 640
// is stored as a number and comes back from DialogWidth as the text "640".
void CUISettingCol::SetDialogTitle(std::string title) { SetDialogValue(kTitleKey, std::move(title)); }
void CUISettingCol::SetDialogWidth(int32_t width) { SetDialogValue(kWidthKey, width); }
void CUISettingCol::SetDialogHeight(int32_t height) { SetDialogValue(kHeightKey, height); }
std::string CUISettingCol::DialogTitle() const { return DialogValue(kTitleKey).ToString(); }
std::string CUISettingCol::DialogWidth() const { return DialogValue(kWidthKey).ToString(); }
std::string CUISettingCol::DialogHeight() const { return DialogValue(kHeightKey).ToString(); }

com::Variant CUISettingCol::LabelProp(int32_t lLabelID, const std::string& sKey) const {
    RequireInit("CUISettingCol::LabelProp");
    const com::Collection* label = m_labels.Find(lLabelID);
    // Contains is asked first, so an unknown key gives an empty Variant here; ButtonProp makes no
    // such test and lets the lookup fail.
    return label && label->Contains(sKey) ? label->Item(sKey) : com::Variant();
}

com::Variant CUISettingCol::ButtonProp(int32_t lButtonID, const std::string& sKey) const {
    RequireInit("CUISettingCol::ButtonProp");
    const com::Collection* button = m_buttons.Find(lButtonID);
    return button ? button->Item(sKey) : com::Variant();
}

int32_t CUISettingCol::LabelCount() const {
    RequireInit(kSettingsSource);
    return m_labels.Count();
}

int32_t CUISettingCol::ButtonCount() const {
    RequireInit(kSettingsSource);
    return m_buttons.Count();
}

void CUISettingCol::initLabelCol(com::Ptr<com::Collection>& colLabel) {
    RequireCollection(colLabel);
    // The defaults are added one after another, so a collection that already holds "left" has
    // gained caption, width and height by the time the call fails.
    PropertySlots::AddDefaults(*colLabel);
}

void CUISettingCol::initButtonCol(com::Ptr<com::Collection>& colButton) {
    RequireCollection(colButton);
    PropertySlots::AddDefaults(*colButton);
}

// The source is passed in because LabelProp and ButtonProp report under their own names, while the
// other callers share kSettingsSource.
void CUISettingCol::RequireInit(const char* source) const {
    if (!m_initialized) throw NotInitialized(source);
}

void CUISettingCol::SetDialogValue(const char* key, com::Variant value) {
    RequireInit(kSettingsSource);
    // Replace removes the old entry before adding the new one, since adding under a key in use
    // would fail.
    PropertySlots::Replace(*m_dialog, key, std::move(value));
}

com::Variant CUISettingCol::DialogValue(const char* key) const {
    RequireInit(kSettingsSource);
    return m_dialog->Item(key);
}

}  // namespace Formwork
