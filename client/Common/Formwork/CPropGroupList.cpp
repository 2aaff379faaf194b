/*
 * Keeps a bounded list of texts, newest first, and mirrors it into the main window's settings.
 * Init has to come first and reads the stored values through Load. Add then puts a text at the
 * front, drops the last entry when the list is full and has Rewrite store the whole list again.
 * m_entries and m_storedNames run in parallel, one name per entry, so code that inserts or removes
 * an entry has to change both. Failures inside Add end in a message box, while those of Item,
 * Count and Remove reach the caller.
 */
#include "Formwork/CPropGroupList.h"

#include "Formwork/ClassError.h"
#include "Formwork/TypeLibrary.h"
#include "com/Registry.h"
#include "com/TextFold.h"
#include "interfaces/SettingsBatch.h"

namespace Formwork {

namespace {
constexpr const char* kClass = "CPropGroupList";
constexpr com::DispId kDispIdNewEnum = -4;  // the enumeration member

const com::ClassRegistration registration({"Formwork.CPropGroupList", CPropGroupList::CLSID, ICPropGroupList::IID,
                                           kTypeLibrary, true, com::FactoryOf<CPropGroupList>()});
}  // namespace

const com::DispatchTable<CPropGroupList>& CPropGroupList::Members() {
    static const com::DispatchTable<CPropGroupList> table{
        com::Method(1, "Init", &CPropGroupList::Init),
        com::Method(2, "Add", &CPropGroupList::Add),
        com::Get(com::DISPID_VALUE, "Item", &CPropGroupList::Item),
        com::Get(3, "Count", &CPropGroupList::Count),
        com::Method(4, "Remove", &CPropGroupList::Remove),
        com::Get(kDispIdNewEnum, "NewEnum", &CPropGroupList::NewEnum),
    };
    return table;
}

void CPropGroupList::Init(com::Ptr<ox::MainWindow> pMainWindow, std::string strRootPropName, int32_t lMaxItems,
                          bool bAllowRepeats) {
    if (strRootPropName.empty())
        throw com::Error::Runtime(com::err::InvalidArgument, "CPropGroupList::Init", "empty root name");
    if (lMaxItems < 1)
        throw com::Error::Runtime(com::err::InvalidArgument, "CPropGroupList::Init", "maximum below 1");
    if (!pMainWindow) throw com::Error::Runtime(com::err::ObjectRequired, "CPropGroupList::Init", "no main window");
    m_mainWindow = std::move(pMainWindow);
    m_rootName = std::move(strRootPropName);
    m_maxItems = lMaxItems;
    m_allowRepeats = bAllowRepeats;
    m_initialized = true;
    // Load appends, so both containers are emptied first; otherwise a second Init would put the
    // new list behind the old one.
    m_entries->Clear();
    m_storedNames.clear();
    Load();
}

std::string CPropGroupList::Add(std::string strPropVal, std::optional<std::string> sKey) {
    try {
        RequireInit();
        if (!m_allowRepeats) {
            // A repeat makes no new entry. At the front already, it needs no write; further back,
            // it is taken out and put in front in the spelling just passed and without a key. With
            // A, B, C in the list, adding "c" gives c, A, B.
            const int32_t found = Find(strPropVal);
            if (found == 1) return {};
            if (found > 1) {
                RemoveEntry(found);
                InsertFront(strPropVal, std::nullopt);
                Rewrite();
                return {};
            }
        }
        // With a maximum of 3 and the list A, B, C, adding D removes C first, and Rewrite then
        // stores D, A, B under positions 1 to 3.
        const bool full = Count() >= m_maxItems;
        const std::optional<std::string> key = sKey && !sKey->empty() ? sKey : std::nullopt;
        if (key) RequireFreeKey(*key, full);
        if (full) RemoveEntry(Count());
        InsertFront(strPropVal, key);
        Rewrite();
        return strPropVal;
    } catch (const std::exception& failure) {
        ShowFailure(kClass, "Add", failure);
        return {};
    }
}

std::string CPropGroupList::Item(const com::Variant& vntIndexKey) const {
    RequireInit();
    return m_entries->Item(vntIndexKey).ToString();
}

int32_t CPropGroupList::Count() const {
    RequireInit();
    return m_entries->Count();
}

void CPropGroupList::Remove(const com::Variant& vntIndexKey) {
    RequireInit();
    const int32_t position = vntIndexKey.ToLong();
    if (position > m_entries->Count()) return;
    m_entries->At(position);  // a position below 1 fails as the collection fails it
    // The recorded name is used rather than one computed from the position, because Load can skip
    // values: if value 1 was empty and value 2 was loaded, entry 1 still belongs to the name
    // ending in 2.
    const std::string& name = m_storedNames[static_cast<std::size_t>(position - 1)];
    // An entry whose first write failed has no stored value to empty.
    if (!name.empty()) Store()->SetItem(name, "");
}

com::Ptr<com::Collection> CPropGroupList::NewEnum() const {
    // The caller gets a separate collection of the texts without their keys, so a later Add does
    // not disturb an enumeration under way.
    auto texts = com::Make<com::Collection>();
    for (const com::Collection::Entry& entry : *m_entries) texts->Add(entry.item);
    return texts;
}

void CPropGroupList::RequireInit() const {
    if (!m_initialized) throw NotInitialized("CPropGroupList::Add");
}

com::Ptr<ox::Settings> CPropGroupList::Store() const {
    // The store is asked for on every call, not kept. This needs m_mainWindow, which Init sets
    // before it calls Load and which RequireInit vouches for elsewhere.
    com::Ptr<ox::Settings> store = m_mainWindow->Settings();
    if (!store) throw com::Error::Runtime(com::err::ObjectRequired, kClass, "no settings store");
    return store;
}

std::string CPropGroupList::StoredName(int32_t position) const { return m_rootName + std::to_string(position); }

int32_t CPropGroupList::Find(const std::string& text) const {
    int32_t position = 1;
    for (const com::Collection::Entry& entry : *m_entries) {
        if (com::EqualsNoCase(entry.item.StringValue(), text)) return position;
        ++position;
    }
    return 0;
}

// A key in use refuses the add before the oldest entry is dropped, so a bad key loses nothing;
// the entry about to be dropped gives its key up.
void CPropGroupList::RequireFreeKey(const std::string& key, bool dropLast) const {
    if (!m_entries->Contains(key)) return;
    const std::optional<std::string>& lastKey = m_entries->At(m_entries->Count()).key;
    // If the list is full and its last entry has the key "k", adding with "K" passes, since Add
    // removes that entry before inserting.
    if (dropLast && lastKey && com::EqualsNoCase(*lastKey, key)) return;
    throw com::Error::Runtime(com::err::DuplicateKey, "CPropGroupList::Add");
}

// A value that is no text (Null, an object) is skipped like an emptied one, and a text already
// loaded is skipped when repeats are not allowed: a damaged or doubled stored list still loads.
// The first unreadable value is reported, once per load.
void CPropGroupList::Load() {
    const com::Ptr<ox::Settings> store = Store();
    std::optional<com::Error> unreadable;
    // An emptied value still exists and does not end the loop, but the first absent name does:
    // with a maximum of 5 and only values 1, 2 and 4 present, value 4 is not read.
    for (int32_t i = 1; i <= m_maxItems && store->Exists(StoredName(i)); ++i) {
        std::string text;
        try {
            text = store->Item(StoredName(i)).ToString();
        } catch (const com::Error& error) {
            if (!unreadable)
                unreadable = com::Error(error.Number(), error.Source(),
                                        "the stored value " + StoredName(i) + " is ignored: " + error.Description());
            continue;
        }
        if (text.empty() || (!m_allowRepeats && Find(text) != 0)) continue;  // emptied, or a repeat
        m_entries->Add(std::move(text));
        m_storedNames.push_back(StoredName(i));
    }
    if (unreadable) ShowFailure(kClass, "Init", *unreadable);
}

void CPropGroupList::InsertFront(const std::string& text, std::optional<std::string> key) {
    // An empty collection has no position 1 to insert before, so the first entry goes in without a
    // position.
    const com::Variant front = m_entries->Count() == 0 ? com::Variant::Missing() : com::Variant(int32_t{1});
    m_entries->Add(text, std::move(key), front);
    m_storedNames.insert(m_storedNames.begin(), std::string());
}

void CPropGroupList::RemoveEntry(int32_t position) {
    m_entries->Remove(position);
    m_storedNames.erase(m_storedNames.begin() + (position - 1));
}

// One batch: a crash in the middle leaves the old list in the store, never a mix of both.
void CPropGroupList::Rewrite() {
    const com::Ptr<ox::Settings> store = Store();
    const int32_t count = m_entries->Count();
    ox::WriteTogether(store, [&] {
        for (int32_t k = 1; k <= count; ++k) store->SetItem(StoredName(k), m_entries->At(k).item);
        // Positions past the end are blanked so that dropped texts do not return at the next Load.
        // With 2 entries and a maximum of 4, values 3 and 4 become empty.
        for (int32_t k = count + 1; k <= m_maxItems; ++k) store->SetItem(StoredName(k), "");
    });
    // The names are recorded only once the batch has returned; if it throws, they stay as they
    // were.
    for (int32_t k = 1; k <= count; ++k) m_storedNames[static_cast<std::size_t>(k - 1)] = StoredName(k);
}

}  // namespace Formwork
