#pragma once
// CItemSelectDialog: what an item-selection control's Browse button opens, the title of its file
// dialogs, and the file and server options, each made on first use and released with the dialog.

#include "itemselect/CItemSelectFile.h"
#include "itemselect/CItemSelectQuorvane.h"

#include "contracts/Enumerations.h"

#include <string>

namespace Panelkit {

class _CItemSelectDialog : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EAA-0765-11D4-92C7-00C04F8F3914}");
};

class CItemSelectDialog final : public com::Object<CItemSelectDialog, _CItemSelectDialog> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED3C-A438-11D3-B861-00C04F59224B}");

    const std::string& Title() const { return m_title; }  // empty at start
    void SetTitle(const std::string& title) { m_title = title; }
    eDIALOG_TYPE DisplayType() const { return m_displayType; }  // FileOpen at start
    void SetDisplayType(eDIALOG_TYPE type) { m_displayType = type; }
    com::Ptr<CItemSelectFile> File();
    com::Ptr<CItemSelectQuorvane> Quorvane();

    static const com::DispatchTable<CItemSelectDialog>& Members();

private:
    ~CItemSelectDialog() override = default;

    std::string m_title;
    eDIALOG_TYPE m_displayType = FileOpen;
    com::Ptr<CItemSelectFile> m_file;          // made on first use
    com::Ptr<CItemSelectQuorvane> m_quorvane;  // made on first use
};

}  // namespace Panelkit
