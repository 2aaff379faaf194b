#pragma once
// QVTreeviewWithCaption: a tree widget under a caption bar. It holds one QVTreeview and passes the
// tree contracts on to it, fetching the inner tree's face anew for every call, so the binders,
// provider and geometry store set here live in the inner tree and its events reach them with the
// inner tree's cookie. Its own: the caption text, and the geometry of its own layout frame.

#include "QVTreeview.h"

namespace Panelkit {

// The default interface _QVTreeviewWithCaption.
class IQVTreeviewWithCaption : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513EB3-0765-11D4-92C7-00C04F8F3914}");
};

class QVTreeviewWithCaption final
    : public com::Object<QVTreeviewWithCaption, IQVTreeviewWithCaption, IWidget, IQVTreeview, controls::Control> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{2CE347A3-B7DF-11D3-84FA-00C04F4D5DD6}");
    static constexpr com::Guid EventsIID = com::Guid::Literal("{0E513EB4-0765-11D4-92C7-00C04F8F3914}");  // none

    QVTreeviewWithCaption();

    // The default interface.
    com::Ptr<IQVTreeview> QVTreeviewFace() { return com::Ptr<IQVTreeview>(this); }
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // IWidget, passed on to the inner tree.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow,
              bool bReadonly) override;
    void UnInit() override;
    void SetKeyBinding(com::Ptr<IBindKeyPress> binder) override;
    void SetContextMenu(com::Ptr<IBindContextMenu> binder) override;
    void SetOLEDragDrop(com::Ptr<IBindOLEDragDrop> binder) override;
    void SetPopulate(com::Ptr<IPopulate> provider) override;
    com::Ptr<IPopulate> Populate() override;
    void SetPersist(com::Ptr<IQVUIPersist> store) override;
    com::Ptr<IQVUIPersist> Persist() override;
    void SetBindWidgetAction(com::Ptr<IBindWidgetAction> binder) override;
    com::Ptr<IBindWidgetAction> BindWidgetAction() override;
    int32_t Cookie() override;
    void PopulateItems(const std::string& strContainerKey) override;
    void Add(const std::string& strKey) override;
    void Remove(const std::string& strKey) override;
    void Clear() override;
    void Ghost(const std::string& strKey) override;
    void DropHighLight(const std::string& strKey) override;
    void UnGhost(const std::string& strKey) override;
    void Refresh() override;
    void RefreshItemDisplay(const std::string& strKey) override;
    com::Ptr<com::Collection> SelectedItems() override;
    void CreatePersistObject(const std::string& strParentName, const std::string& strName, int32_t nTop,
                             int32_t nHeight, int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                             com::Ptr<ox::MainWindow> pMainWindow) override;
    void DisplayEmptyMsg(bool bShowNothingAvailable) override;
    // The geometry is this widget's own layout frame, which holds the caption bar and the tree.
    void SetWidgetSizeUsingRegistry(int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) override;
    void GetWidgetSizeFromWidget(int32_t& nTop, int32_t& nHeight, int32_t& nLeft, int32_t& nWidth) override;

    // IQVTreeview, passed on to the inner tree; Widget is the inner tree's own IWidget face.
    void Expand(const std::string& strNodeGUID) override;
    void SetTreeviewDisplay(com::Ptr<ITreeviewDisplay> display) override;
    com::Ptr<IWidget> Widget() override;
    void AddChild(const std::string& strParentKey, const std::string& strkeyChildKey) override;
    void AddNewIconToImagList(int32_t i, const std::string& strKey, com::Ptr<controls::IPictureDisp> pPicture) override;

    // Child controls.
    const com::Ptr<controls::ElasticFrame>& elcMain() const { return m_frame; }
    const com::Ptr<controls::ElasticFrame>& elcCaption() const { return m_caption; }
    const com::Ptr<QVTreeview>& QVTreeview1() const { return m_inner; }
    std::vector<com::Ptr<controls::Control>> Children() const override { return {m_frame}; }

    static const com::DispatchTable<QVTreeviewWithCaption>& Members();

private:
    ~QVTreeviewWithCaption() override = default;

    com::Ptr<IQVTreeview> InnerTree() const { return m_inner->QVTreeviewFace(); }
    com::Ptr<IWidget> InnerWidget() const { return InnerTree()->Widget(); }

    com::Ptr<controls::ElasticFrame> m_frame;
    com::Ptr<controls::ElasticFrame> m_caption;
    com::Ptr<QVTreeview> m_inner;
};

}  // namespace Panelkit
