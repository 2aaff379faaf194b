/*
 * Puts a caption bar and a tree into one layout frame and answers the widget and tree contracts
 * for the pair. Most contract calls go through InnerWidget or InnerTree to the single inner tree,
 * which holds the session, binders, provider and store, so no second copy has to be kept in step.
 * The caption and the size are handled here instead. The constructor makes all three controls, so
 * each relay has a target even before Init.
 */
#include "QVTreeviewWithCaption.h"

#include "WidgetGeometry.h"

#include "com/Collection.h"
#include "com/Registry.h"

namespace Panelkit {

namespace {
// Nothing refers to this object by name; its constructor runs during static initialisation and
// ties the program id to the class id, default interface and factory.
const com::ClassRegistration registration({"Panelkit.QVTreeviewWithCaption", QVTreeviewWithCaption::CLSID,
                                           IQVTreeviewWithCaption::IID, kTypeLibrary, true,
                                           com::FactoryOf<QVTreeviewWithCaption>(), QVTreeviewWithCaption::EventsIID});
}  // namespace

// Design layout, twips: the caption bar on top, the tree 65 twips below it.
QVTreeviewWithCaption::QVTreeviewWithCaption()
    : m_frame(com::Make<controls::ElasticFrame>()),
      m_caption(com::Make<controls::ElasticFrame>()),
      m_inner(com::Make<QVTreeview>()) {
    SetName("QVTreeviewWithCaption");
    Move(0, 0, 4800, 3600);
    m_frame->SetName("elcMain");
    m_frame->Move(0, 0, 4800, 3600);
    m_frame->SetAutoSizeChildren(false);  // the caption bar and the tree keep their own places
    m_caption->SetName("elcCaption");
    m_caption->Move(0, 0, 4800, 580);
    m_inner->SetName("QVTreeview1");
    // The bar's 580 twips plus the gap of 65 give the top of 645, and 645 + 2955 = 3600 ends the
    // tree at the frame's lower edge, so a change to one of these numbers needs the others
    // adjusted.
    m_inner->Move(0, 645, 4800, 2955);
    // Children() returns only the frame, so the bar and the tree are reached through it and must
    // be added here.
    m_frame->Add(m_caption);
    m_frame->Add(m_inner);
}

// The text is read from the bar alone; a name set directly on the tree control does not show up
// here.
std::string QVTreeviewWithCaption::Caption() const { return m_caption->Caption(); }
// The caption names the tree for a screen reader too.
void QVTreeviewWithCaption::SetCaption(const std::string& caption) {
    m_caption->SetCaption(caption);
    m_inner->tvContainerNodes()->SetAccessibleName(caption);
}

void QVTreeviewWithCaption::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                                 com::Ptr<ox::MainWindow> pMainWindow, bool bReadonly) {
    InnerWidget()->Init(std::move(pSession), std::move(pServer), std::move(pMainWindow), bReadonly);
}
void QVTreeviewWithCaption::UnInit() { InnerWidget()->UnInit(); }
void QVTreeviewWithCaption::SetKeyBinding(com::Ptr<IBindKeyPress> binder) { InnerWidget()->SetKeyBinding(std::move(binder)); }
void QVTreeviewWithCaption::SetContextMenu(com::Ptr<IBindContextMenu> binder) {
    InnerWidget()->SetContextMenu(std::move(binder));
}
void QVTreeviewWithCaption::SetOLEDragDrop(com::Ptr<IBindOLEDragDrop> binder) {
    InnerWidget()->SetOLEDragDrop(std::move(binder));
}
void QVTreeviewWithCaption::SetPopulate(com::Ptr<IPopulate> provider) { InnerWidget()->SetPopulate(std::move(provider)); }
com::Ptr<IPopulate> QVTreeviewWithCaption::Populate() { return InnerWidget()->Populate(); }
void QVTreeviewWithCaption::SetPersist(com::Ptr<IQVUIPersist> store) { InnerWidget()->SetPersist(std::move(store)); }
com::Ptr<IQVUIPersist> QVTreeviewWithCaption::Persist() { return InnerWidget()->Persist(); }
void QVTreeviewWithCaption::SetBindWidgetAction(com::Ptr<IBindWidgetAction> binder) {
    InnerWidget()->SetBindWidgetAction(std::move(binder));
}
com::Ptr<IBindWidgetAction> QVTreeviewWithCaption::BindWidgetAction() { return InnerWidget()->BindWidgetAction(); }
int32_t QVTreeviewWithCaption::Cookie() { return InnerWidget()->Cookie(); }
void QVTreeviewWithCaption::PopulateItems(const std::string& strContainerKey) {
    InnerWidget()->PopulateItems(strContainerKey);
}
void QVTreeviewWithCaption::Add(const std::string& strKey) { InnerWidget()->Add(strKey); }
void QVTreeviewWithCaption::Remove(const std::string& strKey) { InnerWidget()->Remove(strKey); }
void QVTreeviewWithCaption::Clear() { InnerWidget()->Clear(); }
void QVTreeviewWithCaption::Ghost(const std::string& strKey) { InnerWidget()->Ghost(strKey); }
void QVTreeviewWithCaption::DropHighLight(const std::string& strKey) { InnerWidget()->DropHighLight(strKey); }
void QVTreeviewWithCaption::UnGhost(const std::string& strKey) { InnerWidget()->UnGhost(strKey); }
void QVTreeviewWithCaption::Refresh() { InnerWidget()->Refresh(); }
void QVTreeviewWithCaption::RefreshItemDisplay(const std::string& strKey) { InnerWidget()->RefreshItemDisplay(strKey); }
com::Ptr<com::Collection> QVTreeviewWithCaption::SelectedItems() { return InnerWidget()->SelectedItems(); }
void QVTreeviewWithCaption::CreatePersistObject(const std::string& strParentName, const std::string& strName,
                                                int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth,
                                                com::Ptr<ox::Session> pSession, com::Ptr<ox::MainWindow> pMainWindow) {
    // The store is the inner tree's, the same one Persist returns, while the size members below
    // act on the outer frame.
    InnerWidget()->CreatePersistObject(strParentName, strName, nTop, nHeight, nLeft, nWidth, std::move(pSession),
                                       std::move(pMainWindow));
}
void QVTreeviewWithCaption::DisplayEmptyMsg(bool bShowNothingAvailable) {
    InnerWidget()->DisplayEmptyMsg(bShowNothingAvailable);
}

void QVTreeviewWithCaption::SetWidgetSizeUsingRegistry(int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) {
    // Not relayed: sizing the inner tree would leave the frame and the caption bar as they were.
    ApplyGeometry(*m_frame, nTop, nHeight, nLeft, nWidth);
}
void QVTreeviewWithCaption::GetWidgetSizeFromWidget(int32_t& nTop, int32_t& nHeight, int32_t& nLeft, int32_t& nWidth) {
    // Frame positions are floats, so rounding shows: a top of 644.5 reads back as 644, and 645.5
    // as 646.
    ReadGeometry(*m_frame, nTop, nHeight, nLeft, nWidth);
}

void QVTreeviewWithCaption::Expand(const std::string& strNodeGUID) { InnerTree()->Expand(strNodeGUID); }
void QVTreeviewWithCaption::SetTreeviewDisplay(com::Ptr<ITreeviewDisplay> display) {
    InnerTree()->SetTreeviewDisplay(std::move(display));
}
// Gives out the inner tree's face rather than this object's, so size calls made through it bypass
// the two overrides above and do not touch the outer frame.
com::Ptr<IWidget> QVTreeviewWithCaption::Widget() { return InnerWidget(); }
void QVTreeviewWithCaption::AddChild(const std::string& strParentKey, const std::string& strkeyChildKey) {
    InnerTree()->AddChild(strParentKey, strkeyChildKey);
}
void QVTreeviewWithCaption::AddNewIconToImagList(int32_t i, const std::string& strKey,
                                                 com::Ptr<controls::IPictureDisp> pPicture) {
    InnerTree()->AddNewIconToImagList(i, strKey, std::move(pPicture));
}

const com::DispatchTable<QVTreeviewWithCaption>& QVTreeviewWithCaption::Members() {
    // Both Caption entries share id 2 because they are the read and write halves of one property.
    // Entry 1 returns this wrapper's own face, so late-bound calls still pass through the relays
    // above.
    static const com::DispatchTable<QVTreeviewWithCaption> table{
        com::Get(1, "QVTreeview", &QVTreeviewWithCaption::QVTreeviewFace),
        com::Get(2, "Caption", &QVTreeviewWithCaption::Caption),
        com::Let(2, "Caption", &QVTreeviewWithCaption::SetCaption),
    };
    return table;
}

}  // namespace Panelkit
