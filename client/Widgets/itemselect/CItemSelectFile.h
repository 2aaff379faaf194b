#pragma once
// CItemSelectFile: the file options of an item-selection control's dialog. Both texts are kept
// and returned as set; the file dialogs do not use them (they always show the package filter).

#include "contracts/ContractTypes.h"

#include <string>

namespace Panelkit {

class _CItemSelectFile : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EAB-0765-11D4-92C7-00C04F8F3914}");
};

class CItemSelectFile final : public com::Object<CItemSelectFile, _CItemSelectFile> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED38-A438-11D3-B861-00C04F59224B}");

    const std::string& DefaulFileExtensions() const { return m_defaultExtensions; }  // empty at start
    void SetDefaulFileExtensions(const std::string& value) { m_defaultExtensions = value; }
    const std::string& FileExtensionFilter() const { return m_filter; }  // empty at start
    void SetFileExtensionFilter(const std::string& value) { m_filter = value; }

    static const com::DispatchTable<CItemSelectFile>& Members();

private:
    ~CItemSelectFile() override = default;

    std::string m_defaultExtensions;
    std::string m_filter;
};

}  // namespace Panelkit
