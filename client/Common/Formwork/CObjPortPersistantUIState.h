#pragma once
// CObjPortPersistantUIState: the options the host's object-package import and export dialogs
// remember between runs, kept in the main window's settings store. Init loads them (writing a
// default for each one missing), the properties only change the object, Save writes all back.

#include "com/Object.h"
#include "interfaces/ImportMode.h"
#include "interfaces/MainWindow.h"

#include <cstdint>

namespace Formwork {

// The state imported nodes get.
enum OP_IMPORT_CREATED_NODE_STATE : int32_t {
    IMPORT_STATE_INPROGRESS = 0,
    IMPORT_STATE_APPROVED = 1,
};
inline constexpr com::Guid kCreatedNodeStateEnumId = com::Guid::Literal("{E1EFD634-2743-11D2-BD02-00C04F8C8120}");

// The default interface _CObjPortPersistantUIState.
class ICObjPortPersistantUIState : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{A6B93D4C-D215-11D3-878B-00500462D642}");
};

class CObjPortPersistantUIState final : public com::Object<CObjPortPersistantUIState, ICObjPortPersistantUIState> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{E1EFD633-2743-11D2-BD02-00C04F8C8120}");

    ox::ImportMode ImportMode() const { return static_cast<ox::ImportMode>(m_importMode); }
    void SetImportMode(ox::ImportMode mode) { m_importMode = mode; }
    OP_IMPORT_CREATED_NODE_STATE CreatedState() const {
        return static_cast<OP_IMPORT_CREATED_NODE_STATE>(m_createdState);
    }
    void SetCreatedState(OP_IMPORT_CREATED_NODE_STATE state) { m_createdState = state; }
    bool ShowServerBackupNotice() const { return m_showServerBackupNotice; }
    void SetShowServerBackupNotice(bool show) { m_showServerBackupNotice = show; }
    bool ShowDetailsImport() const { return m_showDetailsImport; }
    void SetShowDetailsImport(bool show) { m_showDetailsImport = show; }
    bool ShowDetailsExport() const { return m_showDetailsExport; }  // show the details on start up?
    void SetShowDetailsExport(bool show) { m_showDetailsExport = show; }
    bool ShowImportModeNotice() const { return m_showImportModeNotice; }
    void SetShowImportModeNotice(bool show) { m_showImportModeNotice = show; }

    // Loads every value, writing the default of each missing one back; a stored value that does
    // not convert stops the load at its name, the later values keeping theirs.
    void Init(com::Ptr<ox::MainWindow> pMainWindow);
    void Save();    // writes all six values
    void UnInit();  // lets the main window go

    static const com::DispatchTable<CObjPortPersistantUIState>& Members();

private:
    struct StoredValue;  // a value's stored name, field and default
    static const StoredValue& Described(int index);
    com::Ptr<ox::Settings> Store() const;
    void Load(ox::Settings& store, const StoredValue& value);
    void Write(ox::Settings& store, const StoredValue& value) const;

    com::Ptr<ox::MainWindow> m_mainWindow;
    int32_t m_importMode = 0;
    int32_t m_createdState = 0;
    bool m_showServerBackupNotice = false;
    bool m_showImportModeNotice = false;
    bool m_showDetailsImport = false;
    bool m_showDetailsExport = false;
};

}  // namespace Formwork
