/*
 * Declares the contract between a host and the viewer: Init supplies the objects and texts,
 * ShowURL or UseURL opens the window, and UnInit takes it down. The command object also holds this
 * interface, to close the viewer from inside.
 */
#pragma once
// ICWebHosting: the default interface _CWebHosting, through which a host drives the report viewer.

#include "interfaces/MainWindow.h"

#include "com/Object.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include <cstdint>
#include <string>

namespace Pageview {

class ICWebHosting : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{A7FB7FBB-7A20-11D4-9F82-00B0D0285288}");

    // The help file name precedes the address here, while frmPageview::Init takes them the other
    // way round; both are strings, so the compiler accepts a swap.
    virtual void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                      com::Ptr<ox::MainWindow> pMainWindow, std::string strHelpFileName, std::string strTargetURL,
                      int32_t hwndParentWindow) = 0;
    virtual void UnInit() = 0;
    virtual void ShowURL() = 0;
    virtual void SetCaptionString(std::string value) = 0;  // write-only
    virtual void UseURL(std::string strTargetURL) = 0;

protected:
    ~ICWebHosting() override = default;
};

}  // namespace Pageview
