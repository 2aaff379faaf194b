#pragma once
// ICPageview: the default interface _CPageview, the report viewer's commands. The viewer window's
// menus call it, and a host may call it directly.

#include "ICWebHosting.h"

namespace Pageview {

class ICPageview : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{A7FB7FB9-7A20-11D4-9F82-00B0D0285288}");

    // pBrowser is the browser control's automation object, called late-bound.
    virtual void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                      com::Ptr<ox::MainWindow> pMainWindow, com::Ptr<com::Unknown> pBrowser,
                      com::Ptr<ICWebHosting> pWebHosting, int32_t pHwnd) = 0;
    virtual void UnInit() = 0;
    virtual void DoPrint() = 0;
    virtual void SaveAs() = 0;
    virtual void Copy() = 0;
    virtual void SelectAll() = 0;
    virtual void FindData() = 0;
    virtual void Contents(std::string strHelpFileName) = 0;
    virtual void DoClose() = 0;

protected:
    ~ICPageview() override = default;
};

}  // namespace Pageview
