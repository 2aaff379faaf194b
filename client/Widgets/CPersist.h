#pragma once
// CPersist: the geometry store of one widget. Its four values (twips) live in the host's settings
// store as one text "Top,Height,Left,Width" under the name the widget gives it; the last release
// writes them back, so a host that never saves still keeps the geometry it last set.

#include "contracts/IQVUIPersist.h"
#include "interfaces/MainWindow.h"
#include "interfaces/Session.h"

#include <cstdint>
#include <string>

namespace Panelkit {

// The default interface _CPersist.
class ICPersist : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EB5-0765-11D4-92C7-00C04F8F3914}");
};

class CPersist final : public com::Object<CPersist, ICPersist, IQVUIPersist> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{FF793B04-D44D-11D3-925C-00C04F8F3914}");

    int32_t Top() const { return m_top; }
    int32_t Height() const { return m_height; }
    int32_t Left() const { return m_left; }
    int32_t Width() const { return m_width; }
    void SetTop(int32_t value) { m_top = value; }
    void SetHeight(int32_t value) { m_height = value; }
    void SetLeft(int32_t value) { m_left = value; }
    void SetWidth(int32_t value) { m_width = value; }

    // Keeps the names, takes the four values as the defaults, keeps session and main window.
    void Init(const std::string& strParentName, const std::string& strName, int32_t nTop, int32_t nHeight,
              int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession, com::Ptr<ox::MainWindow> pMainWindow);

    // Both fail with "ERROR: Object not initialized." on a store that was never initialised.
    bool ReadRegistryData() override;
    void SaveRegistryData() override;

    const std::string& Name() const { return m_name; }
    const std::string& ValueText() const { return m_valueText; }  // the text last read or written

    static const com::DispatchTable<CPersist>& Members();

private:
    ~CPersist() override;  // the last release saves

    com::Ptr<ox::Settings> Store() const;
    void Parse();

    std::string m_name;
    std::string m_parentName;
    std::string m_valueText;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<ox::Session> m_session;
    int32_t m_top = 0;
    int32_t m_height = 0;
    int32_t m_left = 0;
    int32_t m_width = 0;
};

}  // namespace Panelkit
