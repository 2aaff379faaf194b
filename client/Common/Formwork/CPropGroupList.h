#pragma once
// CPropGroupList: a short most-recent-first list of texts (recently used values of a host field)
// kept in the host main window's settings store under a root name: entry k as root name + k.

#include "com/Collection.h"
#include "interfaces/MainWindow.h"
#include "com/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace Formwork {

// The default interface _CPropGroupList.
class ICPropGroupList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{FEB8720C-4C0A-11D1-B3A3-00609731DBA5}");
};

class CPropGroupList final : public com::Object<CPropGroupList, ICPropGroupList> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{FEB8720D-4C0A-11D1-B3A3-00609731DBA5}");

    // Empties the list and loads it from the store. An empty root name or a maximum below 1 fails
    // with error 5 and changes nothing.
    void Init(com::Ptr<ox::MainWindow> pMainWindow, std::string strRootPropName, int32_t lMaxItems,
              bool bAllowRepeats);
    // Puts the value at the front; strPropVal when a new entry was made, "" when it was in the list
    // already. Failures are shown in a message box and give "".
    std::string Add(std::string strPropVal, std::optional<std::string> sKey = std::nullopt);
    std::string Item(const com::Variant& vntIndexKey) const;  // position from 1, or key
    int32_t Count() const;
    // Empties the stored value of the entry at that position; the entry stays in the list.
    void Remove(const com::Variant& vntIndexKey);
    com::Ptr<com::Collection> NewEnum() const;  // the entries' texts in list order

    static const com::DispatchTable<CPropGroupList>& Members();

private:
    void RequireInit() const;
    com::Ptr<ox::Settings> Store() const;
    std::string StoredName(int32_t position) const;
    int32_t Find(const std::string& text) const;  // position without regard to case, 0 when absent
    void RequireFreeKey(const std::string& key, bool dropLast) const;
    void Load();
    void InsertFront(const std::string& text, std::optional<std::string> key);
    void RemoveEntry(int32_t position);
    void Rewrite();

    com::Ptr<ox::MainWindow> m_mainWindow;
    std::string m_rootName;
    int32_t m_maxItems = 0;
    bool m_allowRepeats = false;
    bool m_initialized = false;
    com::Ptr<com::Collection> m_entries = com::Make<com::Collection>();
    // Per entry, the name it was loaded from or last written to ("" before its first write).
    std::vector<std::string> m_storedNames;
};

}  // namespace Formwork
