#pragma once
// ProviderValues: the part of IPopulate that every provider of Panelkit answers alike. It stores
// and returns the container key, the selected-node key and the filter, gives no enumerator, keeps
// no key list across containers and lets every key be shown. A provider lists it among its faces
// (it answers IPopulate) and overrides what it answers differently.

#include "contracts/IPopulate.h"

#include "com/Error.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Panelkit {

class ProviderValues : public IPopulate {
public:
    com::Ptr<com::Unknown> NewEnum() override { return {}; }
    void SetContainerKey(const std::string& strKey, bool& /*bRefresh*/) override { m_containerKey = strKey; }
    std::string ContainerKey() override { return m_containerKey; }
    void SetNodeSelectedKey(const std::string& strKey) override { m_selectedKey = strKey; }
    std::string NodeSelectedKey() override { return m_selectedKey; }
    void SetFilter(int32_t& lFilter) override { m_filter = lFilter; }
    bool ClearTreeCollection() override { return false; }
    bool IsValidToUseNode(const std::string& /*strGuid*/) override { return true; }

protected:
    ~ProviderValues() override = default;

    // The 1-based collection position of a 0-based item position; the largest 32-bit position has
    // none and fails as any position past the end does (5).
    static int32_t OneBased(int32_t position) {
        if (position == std::numeric_limits<int32_t>::max())
            throw com::Error::Runtime(com::err::InvalidArgument, "Panelkit", "no item at position " + std::to_string(position));
        return position + 1;
    }

    const std::string& StoredContainerKey() const { return m_containerKey; }
    int32_t StoredFilter() const { return m_filter; }

private:
    std::string m_containerKey;
    std::string m_selectedKey;
    int32_t m_filter = 0;  // no restriction
};

}  // namespace Panelkit
