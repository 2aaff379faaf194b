/*
 * Keeps six user interface choices, two numbers and four flags, in step with the settings store of
 * a main window. One table ties each stored name to its field and its default, and both loading
 * and saving walk that table in an order of their own. Init must come first, since it supplies the
 * window that Store asks for settings; after UnInit, Save fails until the next Init.
 */
#include "Formwork/CObjPortPersistantUIState.h"

#include "Formwork/TypeLibrary.h"
#include "com/Registry.h"
#include "interfaces/SettingsBatch.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <variant>

namespace Formwork {

namespace {
const com::ClassRegistration registration({"Formwork.CObjPortPersistantUIState", CObjPortPersistantUIState::CLSID,
                                           ICObjPortPersistantUIState::IID, kTypeLibrary, true,
                                           com::FactoryOf<CObjPortPersistantUIState>()});

// The six values, as indexes of the table of stored values.
enum Value { kImportMode, kCreatedState, kBackupNotice, kModeNotice, kImportDetails, kExportDetails };
// Init reads in this order, which is also the order in which missing values are written with their
// defaults. A new value has to be added here, in kSaveOrder and in the table of Described.
constexpr std::array kLoadOrder{kCreatedState, kImportMode, kBackupNotice, kModeNotice, kExportDetails, kImportDetails};
constexpr std::array kSaveOrder{kImportMode, kCreatedState, kBackupNotice, kImportDetails, kExportDetails, kModeNotice};

// The leading decimal number of the text ("3x" gives 3, text without one gives 0), rounded to a
// 32-bit integer with halves to even.
int32_t LeadingNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // The sign is noted before it is stripped, as from_chars takes no leading plus. A second sign,
    // as in "--3", fails the digit test below and gives 0.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // from_chars would also take "inf" and "nan"; a number starts with a digit or a point.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) return 0;
    double number = 0;
    // A lone point, or a number too large for a double such as "1e999", ends here with 0.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return 0;
    // For " -2.5x" the space and the sign are gone, 2.5 is parsed, and -2.5 rounds to -2.
    return com::Variant(negative ? -number : number).ToLong();
}

// A stored number as the whole number the state keeps: a fractional one rounded directly, since its
// text would carry the person's decimal separator; any other value by the leading number of its text.
int32_t StoredNumber(const com::Variant& value) {
    const bool fractional = value.Type() == com::VarType::Single || value.Type() == com::VarType::Double;
    // A Double of 3.5 gives 4 through ToLong; the text "12 items" gives 12 through LeadingNumber.
    return fractional ? value.ToLong() : LeadingNumber(value.ToString());
}

// Joins several lambdas into one visitor, so std::visit picks the one that matches the type held.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
}  // namespace

// Describes one stored value through a pointer to its member, so Load and Write need no code for
// each value. Number and Flag use the same member names, which lets one generic lambda serve both.
struct CObjPortPersistantUIState::StoredValue {
    struct Number {
        int32_t CObjPortPersistantUIState::*field;
        int32_t fallback;
    };
    struct Flag {
        bool CObjPortPersistantUIState::*field;
        bool fallback;
    };
    // The key in the store, which can differ from the property name: ShowDetailsImport is kept
    // under "ImportShowDetails".
    const char* name;
    std::variant<Number, Flag> value;
};

const CObjPortPersistantUIState::StoredValue& CObjPortPersistantUIState::Described(int index) {
    using S = CObjPortPersistantUIState;
    // The rows must follow the order of the Value enumeration, because its constants index this
    // array without a check: kBackupNotice is 2 and has to find "ShowServerBackupNotice" in the
    // third row.
    static const std::array<StoredValue, 6> values{{
        {"ImportMode", StoredValue::Number{&S::m_importMode, ox::imUpdateExisting}},
        {"CreatedState", StoredValue::Number{&S::m_createdState, IMPORT_STATE_INPROGRESS}},
        {"ShowServerBackupNotice", StoredValue::Flag{&S::m_showServerBackupNotice, true}},
        {"ShowImportModeNotice", StoredValue::Flag{&S::m_showImportModeNotice, true}},
        {"ImportShowDetails", StoredValue::Flag{&S::m_showDetailsImport, false}},
        {"ExportShowDetails", StoredValue::Flag{&S::m_showDetailsExport, false}},
    }};
    return values[static_cast<std::size_t>(index)];
}

const com::DispatchTable<CObjPortPersistantUIState>& CObjPortPersistantUIState::Members() {
    using S = CObjPortPersistantUIState;
    // The Let and the Get of a property share one id, as they are two ways into the same member.
    static const com::DispatchTable<S> table{
        com::Let(1, "ImportMode", &S::SetImportMode),
        com::Get(1, "ImportMode", &S::ImportMode),
        com::Let(2, "CreatedState", &S::SetCreatedState),
        com::Get(2, "CreatedState", &S::CreatedState),
        com::Let(3, "ShowServerBackupNotice", &S::SetShowServerBackupNotice),
        com::Get(3, "ShowServerBackupNotice", &S::ShowServerBackupNotice),
        com::Let(4, "ShowDetailsImport", &S::SetShowDetailsImport),
        com::Get(4, "ShowDetailsImport", &S::ShowDetailsImport),
        com::Let(5, "ShowDetailsExport", &S::SetShowDetailsExport),
        com::Get(5, "ShowDetailsExport", &S::ShowDetailsExport),
        com::Method(6, "Init", &S::Init),
        com::Method(7, "Save", &S::Save),
        com::Let(8, "ShowImportModeNotice", &S::SetShowImportModeNotice),
        com::Get(8, "ShowImportModeNotice", &S::ShowImportModeNotice),
        com::Method(9, "UnInit", &S::UnInit),
    };
    return table;
}

// Can write as well as read, since Load stores the default of each missing value. The window is
// kept even when Store then throws.
void CObjPortPersistantUIState::Init(com::Ptr<ox::MainWindow> pMainWindow) {
    m_mainWindow = std::move(pMainWindow);
    const com::Ptr<ox::Settings> store = Store();
    for (Value value : kLoadOrder) Load(*store, Described(value));
}

void CObjPortPersistantUIState::Save() {
    // Fetched before the batch begins, so a missing window or store fails with nothing written.
    const com::Ptr<ox::Settings> store = Store();
    ox::WriteTogether(store, [&] {
        for (Value value : kSaveOrder) Write(*store, Described(value));
    });
}

void CObjPortPersistantUIState::UnInit() { m_mainWindow.Reset(); }

// Asks the window afresh on each call and never returns null, so the callers dereference the
// result without a test.
com::Ptr<ox::Settings> CObjPortPersistantUIState::Store() const {
    if (!m_mainWindow)
        throw com::Error::Runtime(com::err::ObjectRequired, "CObjPortPersistantUIState", "no main window");
    com::Ptr<ox::Settings> store = m_mainWindow->Settings();
    if (!store) throw com::Error::Runtime(com::err::ObjectRequired, "CObjPortPersistantUIState", "no settings store");
    return store;
}

void CObjPortPersistantUIState::Load(ox::Settings& store, const StoredValue& stored) {
    if (!store.Exists(stored.name)) {
        // The field is set first because Write takes its value from the field, not from the
        // fallback.
        std::visit([this](const auto& v) { this->*v.field = v.fallback; }, stored.value);
        Write(store, stored);
        return;
    }
    const com::Variant value = store.Item(stored.name);
    std::visit(Overloaded{
                   [&](const StoredValue::Number& n) { this->*n.field = StoredNumber(value); },
                   [&](const StoredValue::Flag& f) { this->*f.field = value.ToBool(); },
               },
               stored.value);
}

void CObjPortPersistantUIState::Write(ox::Settings& store, const StoredValue& stored) const {
    // The Variant is built from the field's own type, so numbers are stored as numbers and flags
    // as booleans.
    std::visit([&](const auto& v) { store.SetItem(stored.name, com::Variant(this->*v.field)); }, stored.value);
}

}  // namespace Formwork
