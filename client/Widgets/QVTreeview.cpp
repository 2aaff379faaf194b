#include "QVTreeview.h"

#include "ControlNumbers.h"
#include "HourglassPointer.h"
#include "WhileBusy.h"
#include "WidgetGeometry.h"
#include "WidgetImages.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/LocaleFont.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/TreePlaceholders.h"
#include "controls/ControlErrors.h"
#include "controls/SystemColors.h"
#include "controls/TreeBranchState.h"

#include "com/Collection.h"
#include "com/KeepAlive.h"
#include "com/Registry.h"
#include "com/TextFold.h"

namespace Panelkit {

namespace Sites = OxCliCmn::Sites::QVTreeview;
using controls::Node;

namespace {
const com::ClassRegistration registration({"Panelkit.QVTreeview", QVTreeview::CLSID, IQVTreeviewControl::IID,
                                           kTypeLibrary, true, com::FactoryOf<QVTreeview>(),
                                           QVTreeview::EventsIID});

constexpr int32_t kServerRootType = 1;  // Node.Type of the server root
constexpr int16_t kChild = static_cast<int16_t>(controls::TreeRelationship::Child);
constexpr int16_t kNext = static_cast<int16_t>(controls::TreeRelationship::Next);

}  // namespace

// Design layout, twips: the tree fills the elastic frame; the empty message sits behind it.
QVTreeview::QVTreeview()
    : m_emptyLabel(com::Make<controls::TextBox>()),
      m_frame(com::Make<controls::ElasticFrame>()),
      m_images(com::Make<controls::ImageList>()),
      m_tree(com::Make<controls::TreeView>()) {
    SetName("QVTreeview");
    Move(0, 0, 4800, 3600);
    m_emptyLabel->SetName("txtEmptyLabel");
    m_emptyLabel->Move(600, 480, 1335, 285);
    m_emptyLabel->SetEnabled(false);
    m_emptyLabel->SetBorderStyle(kNoBorder);
    m_emptyLabel->SetText("No items to show");
    m_emptyLabel->ZOrder(kBack);  // hidden behind the item control until a fill finds nothing
    m_frame->SetName("elcMain");
    m_frame->Move(0, 0, 4800, 3600);
    m_tree->SetName("tvContainerNodes");
    m_tree->Move(0, 0, 4800, 3600);
    m_tree->SetImageList(m_images);
    m_tree->SetOLEDropMode(kManualDrop);  // drops reach the drag binder, as on the list
    m_tree->SetLabelEdit(static_cast<int16_t>(controls::TreeLabelEdit::Automatic));  // renames reach the action binder
    m_frame->Add(m_tree);
    OxCliCmn::ApplyLocaleFont(m_tree->Font(), 8);
    ConnectEvents();
}

void QVTreeview::ConnectEvents() {
    controls::TreeView& tree = *m_tree;
    m_connections.Add(tree.Expand, com::KeepingAlive(this, [this](com::Ptr<Node> node) { OnExpand(node); }));
    m_connections.Add(tree.MouseDown, com::KeepingAlive(this, [this](int16_t button, int16_t, float x, float y) { OnMouseDown(button, x, y); }));
    m_connections.Add(tree.MouseMove, com::KeepingAlive(this, [this](int16_t button, int16_t, float x, float y) { OnMouseMove(button, x, y); }));
    m_connections.Add(tree.MouseUp, com::KeepingAlive(this, [this](int16_t button, int16_t, float x, float y) { OnMouseUp(button, x, y); }));
    m_connections.Add(tree.NodeClick, com::KeepingAlive(this, [this](com::Ptr<Node> node) { OnNodeClick(node); }));
    m_connections.Add(tree.LostFocus, com::KeepingAlive(this, [this] { m_tree->SetDropHighlight(nullptr); }));
    m_connections.Add(tree.ContextMenuKey, com::KeepingAlive(this, [this](com::Ptr<Node>) { ShowMenu(true); }));
    m_connections.Add(tree.BeforeLabelEdit, com::KeepingAlive(this, [this](bool& cancel) { OnBeforeLabelEdit(cancel); }));
    m_connections.Add(tree.AfterLabelEdit, com::KeepingAlive(this, [this](bool& cancel, std::string& newString) {
        int16_t binderCancel = cancel ? com::Variant::True : com::Variant::False;
        Required(com::Hold(m_action), "BindWidgetAction")->AfterLabelEdit(binderCancel, newString);
        cancel = binderCancel != 0;
    }));
    m_connections.Add(tree.OLEStartDrag, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int32_t& allowed) {
        OnStartDrag(data, allowed);
    }));
    m_connections.Add(tree.OLESetData, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int16_t format) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLESetData(data, format);
    }));
    m_connections.Add(tree.OLEGiveFeedback, com::KeepingAlive(this, [this](int32_t effect, bool& defaultCursors) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEGiveFeedback(effect, defaultCursors);
    }));
    m_connections.Add(tree.OLEDragOver, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int32_t& effect, int16_t button,
                                               int16_t shift, float x, float y, int16_t state) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEDragOver(data, effect, button, shift, KeyAt(x, y), state, m_dragging);
    }));
    m_connections.Add(tree.OLEDragDrop, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int32_t& effect, int16_t button,
                                               int16_t shift, float x, float y) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEDragDrop(data, effect, button, shift, KeyAt(x, y));
    }));
    m_connections.Add(tree.OLECompleteDrag, com::KeepingAlive(this, [this](int32_t effect) { OnCompleteDrag(effect); }));
}

std::vector<com::Ptr<controls::Control>> QVTreeview::Children() const { return {m_emptyLabel, m_frame}; }

// --- IWidget ---------------------------------------------------------------------------------

void QVTreeview::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                      com::Ptr<ox::MainWindow> pMainWindow, bool) {
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, Sites::Init, [&] {
        if (m_initialised) throw InitWithoutUnInit(std::string(kModule));
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_mainWindow = std::move(pMainWindow);
        AttachImages();
        m_initialised = true;
    });
}

// UnInit detached the image list; attaching it again lets a second Init show icons.
void QVTreeview::AttachImages() {
    m_tree->SetImageList(m_images);
    Panelkit::CopyDisplayImages(Required(com::Hold(m_display), "TreeviewDisplay")->ListImages(), *m_images);
}

void QVTreeview::UnInit() {
    const com::KeepAlive alive(this);  // the geometry store writes to the host's settings
    OxCliCmn::Guard(m_session, Sites::UnInit, [&] {
        m_provider.Reset();
        m_display.Reset();
        m_action.Reset();
        m_contextMenu.Reset();
        m_keyBinder.Reset();
        m_dragBinder.Reset();
        m_persist.Release();
        m_tree->SetImageList(nullptr);
        m_images->Clear();
        m_initialised = false;
        m_session.Reset();
        m_server.Reset();
        m_mainWindow.Reset();
    });
}

void QVTreeview::PopulateItems(const std::string& strContainerKey) {
    const com::KeepAlive alive(this);
    try {
        populateTreeBranch(m_tree->Item(com::Variant(strContainerKey)));
    } catch (const std::exception& failure) {
        com::RaiseAgain(failure, std::string(kModule));
    }
}

void QVTreeview::Add(const std::string& strKey) {
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, Sites::IWidget_Add, [&] {
        const com::Ptr<Node> node = m_tree->Add(com::Variant::Missing(), std::nullopt, strKey, "");
        DescribeNode(node);
        node->SetSorted(false);  // until its first fill sorts it
        OxCliCmn::AddPlaceholderChild(m_tree, node);
    });
}

void QVTreeview::Remove(const std::string& strKey) { m_tree->Remove(com::Variant(strKey)); }

void QVTreeview::Ghost(const std::string& strKey) { SetForeColor(strKey, controls::syscolor::GrayText); }

void QVTreeview::UnGhost(const std::string& strKey) { SetForeColor(strKey, controls::syscolor::WindowText); }

void QVTreeview::SetForeColor(const std::string& key, int32_t color) {
    m_tree->Item(com::Variant(key))->SetForeColor(color);
}

void QVTreeview::DropHighLight(const std::string& strKey) { m_tree->SetSelectedItem(m_tree->Item(com::Variant(strKey))); }

void QVTreeview::RefreshItemDisplay(const std::string& strKey) {
    const com::KeepAlive alive(this);
    DescribeNode(m_tree->Item(com::Variant(strKey)));
}

com::Ptr<com::Collection> QVTreeview::SelectedItems() {
    auto selected = com::Make<com::Collection>();
    for (const com::Ptr<Node>& node : m_tree->AllNodes())
        if (node->Selected()) selected->Add(com::Variant(node->Key()), node->Key());
    return selected;
}

void QVTreeview::CreatePersistObject(const std::string& strParentName, const std::string& strName, int32_t nTop,
                                     int32_t nHeight, int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                                     com::Ptr<ox::MainWindow> pMainWindow) {
    m_persist.Create(strParentName, strName, nTop, nHeight, nLeft, nWidth, std::move(pSession), std::move(pMainWindow));
}

void QVTreeview::SetWidgetSizeUsingRegistry(int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) {
    ApplyGeometry(*m_frame, nTop, nHeight, nLeft, nWidth);
}

void QVTreeview::GetWidgetSizeFromWidget(int32_t& nTop, int32_t& nHeight, int32_t& nLeft, int32_t& nWidth) {
    ReadGeometry(*m_frame, nTop, nHeight, nLeft, nWidth);
}

// A screen reader hears the message as the tree's description while it is shown.
void QVTreeview::DisplayEmptyMsg(bool bShowNothingAvailable) {
    m_emptyLabel->ZOrder(bShowNothingAvailable ? kFront : kBack);
    m_tree->SetAccessibleDescription(bShowNothingAvailable ? m_emptyLabel->Text() : std::string());
}

// --- IQVTreeview -----------------------------------------------------------------------------

void QVTreeview::Expand(const std::string& strNodeGUID) {
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, Sites::tvContainerNodes_Expand, [&] {
        const com::Ptr<Node> node = m_tree->Item(com::Variant(strNodeGUID));
        populateTreeBranch(node);
        node->SetExpanded(true);
    });
}

void QVTreeview::AddChild(const std::string& strParentKey, const std::string& strkeyChildKey) {
    const com::KeepAlive alive(this);
    ChildCallees callees{HeldCallee(m_display), HeldCallee(m_provider)};
    AddDescribedChild(com::Variant(m_tree->Item(com::Variant(strParentKey))), strkeyChildKey, callees);
}

void QVTreeview::AddNewIconToImagList(int32_t i, const std::string& strKey, com::Ptr<controls::IPictureDisp> pPicture) {
    AddImageIgnoringFailure(*m_images, i, strKey, pPicture);
}

// --- The branch fill -------------------------------------------------------------------------

void QVTreeview::DescribeNode(const com::Ptr<Node>& node) { DescribeNode(node, com::Hold(m_display)); }

void QVTreeview::DescribeNode(const com::Ptr<Node>& node, const com::Ptr<ITreeviewDisplay>& display) {
    Required(display, "TreeviewDisplay").SetTreeNodeName(node);
    display->SetTreeNodeIcon(node);
}

// The display object and the provider are those set when each child is added.
void QVTreeview::AddDescribedChild(const com::Variant& parent, const std::string& key, ChildCallees& callees) {
    DescribeChild(m_tree->Add(parent, kChild, key, ""), key, callees);
}

void QVTreeview::DescribeChild(const com::Ptr<Node>& node, const std::string& key, ChildCallees& callees) {
    DescribeNode(node, callees.display.Current());
    node->SetSorted(true);
    if (Required(callees.provider.Current(), "Populate").IsParentNode(key)) OxCliCmn::AddPlaceholderChild(m_tree, node);
}

void QVTreeview::populateTreeBranch(com::Ptr<Node> pTvNodeToExpand) {
    const com::KeepAlive alive(this);
    try {
        Required(pTvNodeToExpand, "the tree node");
        WhileBusy(m_mainWindow, [&] {
            if (!OxCliCmn::IsBranchFilled(pTvNodeToExpand)) FillBranch(pTvNodeToExpand);
            pTvNodeToExpand->SetSorted(true);
        });
    } catch (const std::exception& failure) {
        com::RaiseAgain(failure, std::string(kModule));
    }
}

// A branch whose fill fails part-way gets its placeholder back, so opening it again reads it again.
void QVTreeview::FillBranch(const com::Ptr<Node>& node) {
    m_tree->Remove(com::Variant(node->Child()));  // the placeholder
    try {
        FillChildren(node);
    } catch (...) {
        for (const com::Ptr<Node>& child : node->ChildNodes()) m_tree->Remove(com::Variant(child));
        OxCliCmn::AddPlaceholderChild(m_tree, node);
        throw;
    }
}

// A provider may add children itself (AddChild) while it answers Count.
void QVTreeview::FillChildren(const com::Ptr<Node>& node) {
    const com::Ptr<IPopulate> provider = m_provider;
    bool refresh = false;
    Required(provider, "Populate").SetContainerKey(node->Key(), refresh);
    const int32_t count = provider->Count();
    const com::Variant parent(node);
    ChildCallees callees{HeldCallee(m_display), HeldCallee(m_provider)};
    for (int32_t position = 0; position < count; ++position) {
        RequireStillInitialised();
        const std::string key = provider->Item(com::Variant(position));
        if (!provider->IsValidToUseNode(key)) continue;
        if (const com::Ptr<Node> child = AddUnlessShown(parent, key)) DescribeChild(child, key, callees);
        else if (MakeRoomFor(key, node)) AddDescribedChild(parent, key, callees);
    }
    RequireStillInitialised();
}

// Adding tests and claims the key in one hash step, so the fill looks a key up only when the tree
// already shows it (35602, and nothing was added). Any other failure passes on, as does a 35602
// from a handler of the insert, which comes after the node was added.
com::Ptr<Node> QVTreeview::AddUnlessShown(const com::Variant& parent, const std::string& key) {
    const int32_t before = m_tree->Count();
    try {
        return m_tree->Add(parent, kChild, key, "");
    } catch (const com::Error& error) {
        if (error.Number() != controls::err::KeyNotUnique || m_tree->Count() != before) throw;
        return {};
    }
}

// A host may call UnInit from inside any call a fill makes; the fill then stops.
void QVTreeview::RequireStillInitialised() const {
    if (!m_initialised) throw NotInitialized(std::string(kModule));
}

// Keys stay unique: a key shown elsewhere moves into the branch being filled. The branch itself
// or one of its ancestors cannot move below itself; such a key is skipped.
bool QVTreeview::MakeRoomFor(const std::string& key, const com::Ptr<Node>& branch) {
    const com::Ptr<Node> existing = m_tree->Find(key);
    if (!existing) return true;
    if (controls::TreeView::IsInBranch(branch.Get(), *existing)) return false;
    m_tree->Remove(com::Variant(existing));
    return true;
}

// --- Refresh ---------------------------------------------------------------------------------

// The root test before a refresh: an object the server cannot give is not the root, and the
// branch refresh then finds out what became of it.
com::Ptr<ox::Node> QVTreeview::TryServerNode(const std::string& key) {
    std::string errorText;
    Required(m_server, "the server (Init)");
    return OxCliCmn::TryGetNodeByGuid(m_server, key, true, errorText);
}

// Only "no such object" means gone; any other failure of the lookup passes on, and the branch
// refresh reports it and keeps the node.
com::Ptr<ox::Node> QVTreeview::ServerNodeUnlessGone(const std::string& key) {
    try {
        return Required(com::Hold(m_server), "the server (Init)")->GetNodeByGuid(key, true);
    } catch (const com::Error& error) {
        if (error.Number() == ox::Server::NodeNotFound) return {};
        throw;
    }
}

void QVTreeview::Refresh() {
    const com::KeepAlive alive(this);
    if (m_pressedKey.empty()) return;
    const com::Ptr<ox::Node> serverNode = TryServerNode(m_pressedKey);
    if (serverNode && serverNode->Type() == kServerRootType) return;
    const std::string current = RefreshTreeBranch(m_tree->Item(com::Variant(m_pressedKey)));
    m_pressedKey = current;
    if (!current.empty()) Required(com::Hold(m_action), "BindWidgetAction")->Click(current);
}

std::string QVTreeview::RefreshTreeBranch(const com::Ptr<Node>& node) {
    std::string current = node->Key();
    OxCliCmn::Guard({}, Sites::RefreshTreeBranch, [&] { WhileBusy(m_mainWindow, [&] { current = RebuildBranch(node); }); });
    return current;
}

// Rebuilds the node in place from the server's current object: same position, tag and expanded
// state, the server's name, its children read afresh.
std::string QVTreeview::RebuildBranch(const com::Ptr<Node>& node) {
    const com::Ptr<Node> parent = node->Parent();
    const com::Variant tag = node->Tag();
    const std::string key = node->Key();
    const bool expanded = node->Expanded();
    const controls::TreeBranchState kept = controls::TreeBranchState::Of(*m_tree, *node);
    const com::Ptr<ox::Node> serverNode = ServerNodeUnlessGone(key);
    if (!serverNode) {
        m_tree->Remove(com::Variant(node));
        if (!parent) return {};
        m_tree->SetSelectedItem(parent);
        m_tree->SetDropHighlight(parent);
        return parent->Key();
    }
    serverNode->Status()->Refresh(true);
    if (parent && !com::EqualsNoCase(parent->Key(), serverNode->ParentGuid())) {
        m_tree->Remove(com::Variant(node));  // moved elsewhere on the server
        return key;
    }
    // Both read before the tree changes, so a failing read leaves the node as it was.
    const std::string name = serverNode->Name();
    const std::string guid = serverNode->Guid();
    const com::Ptr<Node> rebuilt = m_tree->Add(com::Variant(node), kNext, "", name);
    m_tree->Remove(com::Variant(node));
    rebuilt->SetKey(guid);
    rebuilt->SetTag(tag);
    DescribeNode(rebuilt);
    rebuilt->SetSorted(true);
    OxCliCmn::AddPlaceholderChild(m_tree, rebuilt);
    populateTreeBranch(rebuilt);
    rebuilt->SetSelected(true);
    rebuilt->SetExpanded(expanded);
    // What the person had open, selected and scrolled to below the node comes back by key.
    kept.Restore(*m_tree, rebuilt, [this](const com::Ptr<Node>& branch) { populateTreeBranch(branch); });
    m_tree->Refresh();
    return key;
}

// --- Events of the tree control --------------------------------------------------------------

void QVTreeview::OnExpand(const com::Ptr<Node>& node) {
    OxCliCmn::Guard(m_session, Sites::tvContainerNodes_Expand, [&] { populateTreeBranch(node); });
}

// Any button: a right press selects too, so the context menu acts on the node under the pointer.
void QVTreeview::OnMouseDown(int16_t, float x, float y) {
    m_pressedKey.clear();
    const com::Ptr<Node> node = m_tree->HitTest(x, y);
    if (!node) return;
    m_pressedKey = node->Key();
    m_tree->SetSelectedItem(node);
}

void QVTreeview::OnMouseMove(int16_t button, float x, float y) {
    if (m_dragging || button != kLeftButton || !m_tree->HitTest(x, y)) return;
    m_dragging = true;
    m_tree->OLEDrag();
}

void QVTreeview::OnMouseUp(int16_t button, float x, float y) {
    if (button == kRightButton) ShowMenu(static_cast<bool>(m_tree->HitTest(x, y)));
}

// A right release, or the context-menu key on the selected node.
void QVTreeview::ShowMenu(bool forItem) {
    OxCliCmn::Guard(m_session, Sites::tvContainerNodes_MouseUp, [&] {
        const com::Ptr<IBindContextMenu> binder = m_contextMenu;
        Required(binder, "ContextMenu").SetContextMenuItemsState(forItem, hWnd());
        binder->ShowContextMenu(forItem, hWnd());
    });
}

void QVTreeview::OnNodeClick(const com::Ptr<Node>& node) {
    const HourglassPointer hourglass;
    Required(com::Hold(m_provider), "Populate")->SetNodeSelectedKey(node->Key());
    Required(com::Hold(m_action), "BindWidgetAction")->Click(node->Key());
}

// The host learns which node is dragged before it fills the drag data.
void QVTreeview::OnStartDrag(com::Ptr<controls::DataObject> data, int32_t& allowedEffects) {
    if (!m_pressedKey.empty()) Required(com::Hold(m_action), "BindWidgetAction")->Click(m_pressedKey);
    Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEStartDrag(data, allowedEffects);
    m_dragging = false;
}

void QVTreeview::OnCompleteDrag(int32_t effect) {
    Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLECompleteDrag(effect);
    m_dragging = false;
}

// The host decides whether a node may be renamed; a keyless node (a placeholder) never is.
void QVTreeview::OnBeforeLabelEdit(bool& cancel) {
    const com::Ptr<Node> node = m_tree->EditingNode();
    if (!node || node->Key().empty()) {
        cancel = true;
        return;
    }
    int16_t binderCancel = cancel ? com::Variant::True : com::Variant::False;
    Required(com::Hold(m_action), "BindWidgetAction")->BeforeLabelEdit(node->Key(), binderCancel);
    cancel = binderCancel != 0;
}

std::string QVTreeview::KeyAt(float x, float y) const {
    const com::Ptr<Node> node = m_tree->HitTest(x, y);
    return node ? node->Key() : std::string();
}

const com::DispatchTable<QVTreeview>& QVTreeview::Members() {
    static const com::DispatchTable<QVTreeview> table{
        com::Get(1, "QVTreeview", &QVTreeview::QVTreeviewFace),
        com::Method(2, "IQVTreeview_AddNewIconToImagList", &QVTreeview::AddNewIconToImagList),
        com::Method(3, "populateTreeBranch", &QVTreeview::populateTreeBranch),
    };
    return table;
}

}  // namespace Panelkit
