#pragma once
// QVTreeview: the tree widget. It shows keys as a tree, fills each branch from its provider when
// the branch is first opened (a placeholder child gives an unread branch its expand button), asks
// the host's display object for every node's text and icons, and hands clicks, context menus and
// drags to the host's binders. Failures are reported (ReportError), passed on with the source
// "QVTreeview", or left to the caller, member by member.
//
// Sections: IWidget, IQVTreeview, the default interface, child controls, event handlers, state.

#include "controls/Connections.h"
#include "HeldCallee.h"
#include "WidgetPersist.h"
#include "contracts/IBindContextMenu.h"
#include "contracts/IBindKeyPress.h"
#include "contracts/IBindOLEDragDrop.h"
#include "contracts/IBindWidgetAction.h"
#include "contracts/IPopulate.h"
#include "contracts/IQVTreeview.h"
#include "contracts/ITreeviewDisplay.h"
#include "contracts/IWidget.h"

#include "controls/ElasticFrame.h"
#include "controls/TextBox.h"
#include "controls/TreeView.h"
#include "interfaces/Server.h"

#include <vector>

namespace Panelkit {

// The default interface _QVTreeview.
class IQVTreeviewControl : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{7C2F1752-0BF7-11D4-92CE-00C04F8F3914}");
};

class QVTreeview final
    : public com::Object<QVTreeview, IQVTreeviewControl, IWidget, IQVTreeview, controls::Control> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED30-A438-11D3-B861-00C04F59224B}");
    static constexpr com::Guid EventsIID = com::Guid::Literal("{7C2F1753-0BF7-11D4-92CE-00C04F8F3914}");  // none
    static constexpr std::string_view kModule = "QVTreeview";

    QVTreeview();

    // IWidget.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow,
              bool bReadonly) override;
    void UnInit() override;
    void SetKeyBinding(com::Ptr<IBindKeyPress> binder) override { m_keyBinder = std::move(binder); }
    void SetContextMenu(com::Ptr<IBindContextMenu> binder) override { m_contextMenu = std::move(binder); }
    void SetOLEDragDrop(com::Ptr<IBindOLEDragDrop> binder) override { m_dragBinder = std::move(binder); }
    void SetPopulate(com::Ptr<IPopulate> provider) override { m_provider = std::move(provider); }
    com::Ptr<IPopulate> Populate() override { return m_provider; }
    void SetPersist(com::Ptr<IQVUIPersist> store) override { m_persist.Set(store); }
    com::Ptr<IQVUIPersist> Persist() override { return m_persist.Get(); }
    void SetBindWidgetAction(com::Ptr<IBindWidgetAction> binder) override { m_action = std::move(binder); }
    com::Ptr<IBindWidgetAction> BindWidgetAction() override { return m_action; }
    int32_t Cookie() override { return hWnd(); }  // the user control's window handle
    void PopulateItems(const std::string& strContainerKey) override;
    void Add(const std::string& strKey) override;
    void Remove(const std::string& strKey) override;  // the node and its branch
    void Clear() override { m_tree->Clear(); }
    void Ghost(const std::string& strKey) override;    // grey text
    void DropHighLight(const std::string& strKey) override;
    void UnGhost(const std::string& strKey) override;  // window text again
    void Refresh() override;
    void RefreshItemDisplay(const std::string& strKey) override;
    com::Ptr<com::Collection> SelectedItems() override;
    void CreatePersistObject(const std::string& strParentName, const std::string& strName, int32_t nTop,
                             int32_t nHeight, int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                             com::Ptr<ox::MainWindow> pMainWindow) override;
    void SetWidgetSizeUsingRegistry(int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) override;
    void GetWidgetSizeFromWidget(int32_t& nTop, int32_t& nHeight, int32_t& nLeft, int32_t& nWidth) override;
    void DisplayEmptyMsg(bool bShowNothingAvailable) override;

    // IQVTreeview.
    void Expand(const std::string& strNodeGUID) override;
    void SetTreeviewDisplay(com::Ptr<ITreeviewDisplay> display) override { m_display = std::move(display); }
    com::Ptr<IWidget> Widget() override { return com::Ptr<IWidget>(this); }
    void AddChild(const std::string& strParentKey, const std::string& strkeyChildKey) override;
    void AddNewIconToImagList(int32_t i, const std::string& strKey, com::Ptr<controls::IPictureDisp> pPicture) override;

    // The default interface.
    com::Ptr<IQVTreeview> QVTreeviewFace() { return com::Ptr<IQVTreeview>(this); }
    // The branch fill: reads an unfilled node's children from the provider, with the busy state
    // on; a failure ends the busy state and goes on with the source "QVTreeview".
    void populateTreeBranch(com::Ptr<controls::Node> pTvNodeToExpand);

    // Child controls.
    const com::Ptr<controls::TreeView>& tvContainerNodes() const { return m_tree; }
    const com::Ptr<controls::ImageList>& imgIcons() const { return m_images; }
    const com::Ptr<controls::ElasticFrame>& elcMain() const { return m_frame; }
    const com::Ptr<controls::TextBox>& txtEmptyLabel() const { return m_emptyLabel; }
    std::vector<com::Ptr<controls::Control>> Children() const override;

    static const com::DispatchTable<QVTreeview>& Members();

private:
    ~QVTreeview() override = default;

    void ConnectEvents();
    // What each child added calls besides the tree: held across a fill, re-read for every child.
    struct ChildCallees {
        HeldCallee<ITreeviewDisplay> display;
        HeldCallee<IPopulate> provider;
    };

    void DescribeNode(const com::Ptr<controls::Node>& node);  // name, then icons
    void DescribeNode(const com::Ptr<controls::Node>& node, const com::Ptr<ITreeviewDisplay>& display);
    void AddDescribedChild(const com::Variant& parent, const std::string& key, ChildCallees& callees);
    void DescribeChild(const com::Ptr<controls::Node>& node, const std::string& key, ChildCallees& callees);
    com::Ptr<controls::Node> AddUnlessShown(const com::Variant& parent, const std::string& key);
    void FillBranch(const com::Ptr<controls::Node>& node);
    void FillChildren(const com::Ptr<controls::Node>& node);
    void RequireStillInitialised() const;
    bool MakeRoomFor(const std::string& key, const com::Ptr<controls::Node>& branch);
    void AttachImages();  // the image list, filled from the display object
    com::Ptr<ox::Node> TryServerNode(const std::string& key);
    com::Ptr<ox::Node> ServerNodeUnlessGone(const std::string& key);
    // The branch refresh; it reports its own failures. Returns the key that is current afterwards.
    std::string RefreshTreeBranch(const com::Ptr<controls::Node>& node);
    std::string RebuildBranch(const com::Ptr<controls::Node>& node);
    void SetForeColor(const std::string& key, int32_t color);

    void OnExpand(const com::Ptr<controls::Node>& node);
    void OnMouseDown(int16_t button, float x, float y);
    void OnMouseMove(int16_t button, float x, float y);
    void OnMouseUp(int16_t button, float x, float y);
    void ShowMenu(bool forItem);
    void OnNodeClick(const com::Ptr<controls::Node>& node);
    void OnStartDrag(com::Ptr<controls::DataObject> data, int32_t& allowedEffects);
    void OnCompleteDrag(int32_t effect);
    void OnBeforeLabelEdit(bool& cancel);
    std::string KeyAt(float x, float y) const;  // empty over empty space

    // Child controls.
    com::Ptr<controls::TextBox> m_emptyLabel;
    com::Ptr<controls::ElasticFrame> m_frame;
    com::Ptr<controls::ImageList> m_images;
    com::Ptr<controls::TreeView> m_tree;
    controls::Connections m_connections;

    // State.
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::MainWindow> m_mainWindow;
    bool m_initialised = false;
    std::string m_pressedKey;  // node under the last mouse press; empty when it hit none
    com::Ptr<IPopulate> m_provider;
    com::Ptr<ITreeviewDisplay> m_display;
    com::Ptr<IBindWidgetAction> m_action;
    com::Ptr<IBindContextMenu> m_contextMenu;
    com::Ptr<IBindKeyPress> m_keyBinder;  // held and released, never called by the tree
    com::Ptr<IBindOLEDragDrop> m_dragBinder;
    WidgetPersist m_persist;
    bool m_dragging = false;
};

}  // namespace Panelkit
