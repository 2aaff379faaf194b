#pragma once
// IWidget: what every widget (tree, list, captioned tree) offers its host. Set-up order: display
// object (and the list's sort object), then provider and binders, then Init; UnInit releases
// everything the widget was given.

#include "ContractTypes.h"

namespace Panelkit {

class IPopulate;
class IQVUIPersist;
class IBindKeyPress;
class IBindContextMenu;
class IBindOLEDragDrop;
class IBindWidgetAction;

class IWidget : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EB2-0765-11D4-92C7-00C04F8F3914}");
    static const com::DispatchTable<IWidget>& FaceMembers();  // its members, late-bound

    // Binds session, server and main window and copies the display object's images; a second
    // Init without UnInit is refused. bReadonly is accepted and ignored by the tree and list.
    virtual void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                      com::Ptr<ox::MainWindow> pMainWindow, bool bReadonly) = 0;
    virtual void UnInit() = 0;
    virtual void SetKeyBinding(com::Ptr<IBindKeyPress> binder) = 0;  // optional
    virtual void SetContextMenu(com::Ptr<IBindContextMenu> binder) = 0;
    virtual void SetOLEDragDrop(com::Ptr<IBindOLEDragDrop> binder) = 0;
    virtual void SetPopulate(com::Ptr<IPopulate> provider) = 0;
    virtual com::Ptr<IPopulate> Populate() = 0;
    virtual void SetPersist(com::Ptr<IQVUIPersist> store) = 0;  // must be a CPersist
    virtual com::Ptr<IQVUIPersist> Persist() = 0;                // a new uninitialised CPersist when none is held
    virtual void SetBindWidgetAction(com::Ptr<IBindWidgetAction> binder) = 0;
    virtual com::Ptr<IBindWidgetAction> BindWidgetAction() = 0;
    virtual int32_t Cookie() = 0;  // the widget's window handle, passed to binders as lCookie
    virtual void PopulateItems(const std::string& strContainerKey) = 0;  // failures reach the caller
    virtual void Add(const std::string& strKey) = 0;
    virtual void Remove(const std::string& strKey) = 0;
    virtual void Clear() = 0;
    virtual void Ghost(const std::string& strKey) = 0;
    virtual void DropHighLight(const std::string& strKey) = 0;
    virtual void UnGhost(const std::string& strKey) = 0;
    virtual void Refresh() = 0;
    virtual void RefreshItemDisplay(const std::string& strKey) = 0;
    virtual com::Ptr<com::Collection> SelectedItems() = 0;  // never no object
    virtual void CreatePersistObject(const std::string& strParentName, const std::string& strName, int32_t nTop,
                                     int32_t nHeight, int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                                     com::Ptr<ox::MainWindow> pMainWindow) = 0;
    virtual void SetWidgetSizeUsingRegistry(int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) = 0;
    virtual void GetWidgetSizeFromWidget(int32_t& nTop, int32_t& nHeight, int32_t& nLeft, int32_t& nWidth) = 0;
    virtual void DisplayEmptyMsg(bool bShowNothingAvailable) = 0;  // True: "No items to show" in front

protected:
    ~IWidget() override = default;
};

}  // namespace Panelkit
