/*
 * Shows a tree of containers of one kind in a modal form and records the chosen node's key and
 * whether the choice was cancelled. Init stores the session, server and root and fills the tree,
 * so it has to come before ShowModal. Activation picks a starting node, a click on a node replaces
 * the recorded key, and opening a branch reads its content from the server. The buttons set the
 * results and hide the form, which ends the modal show. UnInit wipes both results, so a caller
 * reads them first.
 */
#include "itemselect/frmSelectGallery.h"

#include "itemselect/DlgCmn.h"

#include "HourglassPointer.h"
#include "WhileBusy.h"
#include "WidgetErrors.h"

#include "OxCliCmn/GalleryTree.h"
#include "OxCliCmn/FormPlacement.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/LocaleFont.h"

#include "interfaces/NodeTypeMask.h"

#include "com/KeepAlive.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Panelkit {

namespace {
constexpr int32_t kRights = 1;  // the rights every fill and the reveal of this dialog ask for
constexpr int32_t kNoExtraTypes = 0;
constexpr int32_t kFontSize = 8;

// A child's position is relative to the form. The tree runs from 600 down to 5175 (600 + 4575) and
// the buttons start at 5400, so it can grow by 225 twips before it touches them.
struct Placement {
    std::string_view name;
    float left, top, width, height;  // twips
};
constexpr Placement kForm{"frmSelectGallery", 45, 330, 4770, 5925};
constexpr Placement kLblName{"LblName", 120, 240, 3255, 255};
constexpr Placement kTvGallery{"tvGallery", 120, 600, 4455, 4575};
constexpr Placement kBtnOk{"btnOk", 2520, 5400, 975, 375};
constexpr Placement kBtnCancel{"btnCancel", 3600, 5400, 915, 375};

void Place(controls::Control& control, const Placement& placement) {
    control.SetName(std::string(placement.name));
    control.Move(placement.left, placement.top, placement.width, placement.height);
}

// Every key the icon rules can ask for in a tree of containers of one kind with rights 1: each
// container kind in its plain, selected and no-rights forms, important channels and recyclers.
constexpr std::array<std::string_view, 24> kImageKeys{
    "Folder",           "FolderSel",           "Folder_NR",           "FolderSel_NR",
    "Channel",          "ChannelSel",          "Channel_NR",          "ChannelSel_NR",
    "ResourceGallery",  "ResourceGallerySel",  "ResourceGallery_NR",  "ResourceGallerySel_NR",
    "TemplateGallery",  "TemplateGallerySel",  "TemplateGallery_NR",  "TemplateGallerySel_NR",
    "ControlGallery",   "ControlGallerySel",   "ControlGallery_NR",   "ControlGallerySel_NR",
    "ImportantChannel", "ImportantChannelSel", "RECYCLE",             "RECYCLE_NONEMPTY",
};

struct RootTexts {
    int32_t type;
    std::string_view caption;
    std::string_view label;
};
// Looked up by node type in ApplyTexts. A control gallery has icons above but no row here, so its
// tree comes up without a change of caption or label.
constexpr std::array kRootTexts{
    RootTexts{ox::ntChannel, "Select Channel", "Please select a Channel"},
    RootTexts{ox::ntResourceGallery, "Select Resource Gallery", "Please select a Resource Gallery"},
    RootTexts{ox::ntTemplateGallery, "Select Template Gallery", "Please select a Template Gallery"},
    RootTexts{ox::ntFolder, "Select Folder", "Please select a Folder"},
};
}  // namespace

// Events are connected after the layout and the images, so nothing raised by those two steps
// reaches a handler.
frmSelectGallery::frmSelectGallery()
    : m_form(com::Make<controls::Form>("Select Gallery")),
      m_lblName(com::Make<controls::Label>("Please select a Gallery:")),
      m_tvGallery(com::Make<controls::TreeView>()),
      m_imglistGallery(com::Make<controls::ImageList>()),
      m_btnOk(com::Make<controls::CommandButton>("OK")),
      m_btnCancel(com::Make<controls::CommandButton>("Cancel")) {
    LayOut();
    FillImageList();
    ConnectEvents();
    OxCliCmn::ApplyLocaleFont(m_tvGallery->Font(), kFontSize);
}

void frmSelectGallery::LayOut() {
    Place(*m_form, kForm);
    m_form->SetName("frmSelectGallery");
    m_form->SetBorder(controls::BorderStyle::FixedDialog);
    m_form->SetMinButton(false);
    m_form->SetMaxButton(false);
    m_form->SetShowInTaskbar(false);
    m_form->SetStartUp(controls::StartUpPosition::CenterOwner);
    Place(*m_lblName, kLblName);
    Place(*m_tvGallery, kTvGallery);
    Place(*m_btnOk, kBtnOk);
    Place(*m_btnCancel, kBtnCancel);
    m_btnOk->SetDefault(true);
    m_btnCancel->SetCancel(true);
    // The list spells out its element type because the four pointers have different types, from
    // which none could be deduced.
    for (const com::Ptr<controls::Control>& control :
         std::initializer_list<com::Ptr<controls::Control>>{m_lblName, m_tvGallery, m_btnOk, m_btnCancel})
        m_form->Add(control);
}

void frmSelectGallery::FillImageList() {
    for (const std::string_view key : kImageKeys)
        m_imglistGallery->Add(std::nullopt, std::string(key), controls::Picture::Stock(std::string(key)));
    m_tvGallery->SetImageList(m_imglistGallery);
}

// The handlers read the server and end the modal show, after which the caller may let go.
void frmSelectGallery::ConnectEvents() {
    m_connections.Add(m_form->Activate, com::KeepingAlive(this, [this] { Form_Activate(); }));
    m_connections.Add(m_form->QueryUnload,
                      com::KeepingAlive(this, [this](bool&, controls::UnloadMode) { Form_QueryUnload(); }));
    m_connections.Add(m_tvGallery->NodeClick, com::KeepingAlive(this, [this](const com::Ptr<controls::Node>& node) {
                          tvGallery_NodeClick(node);
                      }));
    m_connections.Add(m_tvGallery->Expand, com::KeepingAlive(this, [this](const com::Ptr<controls::Node>& node) {
                          FillBranch(node);
                      }));
    m_connections.Add(m_tvGallery->DblClick, com::KeepingAlive(this, [this] { tvGallery_DblClick(); }));
    m_connections.Add(m_btnOk->Click, com::KeepingAlive(this, [this] { btnOk_Click(); }));
    m_connections.Add(m_btnCancel->Click, com::KeepingAlive(this, [this] { btnCancel_Click(); }));
}

void frmSelectGallery::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                            com::Ptr<ox::Node> pRootNode, com::Ptr<com::Unknown>, com::Ptr<ox::MainWindow> pMainWindow,
                            bool) {
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::frmSelectGallery::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_mainWindow = std::move(pMainWindow);
        m_rootNode = std::move(pRootNode);
        // Both results are reset before the tree is built, so an Init that fails in BuildTree
        // leaves no choice from an earlier run behind.
        m_userCancelled = false;
        m_selectedGuid.clear();
        WhileBusy(m_mainWindow, [&] { BuildTree(); });
    });
}

void frmSelectGallery::BuildTree() {
    // Clearing comes before the root check, so a missing root leaves an empty tree, for which
    // activation disables OK.
    m_tvGallery->Clear();
    const int32_t rootType = Required(com::Hold(m_rootNode), "the root node")->Type();
    OxCliCmn::FillContainerTree(m_tvGallery, m_server, m_session, rootType, kNoExtraTypes, false, kRights, true);
    ApplyTexts(rootType);
}

// A root of any other type keeps the design texts.
void frmSelectGallery::ApplyTexts(int32_t rootType) {
    const auto found = std::ranges::find(kRootTexts, rootType, &RootTexts::type);
    if (found == kRootTexts.end()) return;
    m_form->SetCaption(std::string(found->caption));
    m_lblName->SetCaption(std::string(found->label));
}

// The dialog opens where the person left it last; the host may let go of it while it is up.
void frmSelectGallery::ShowModal(com::Ptr<com::Unknown> owner) {
    const com::KeepAlive alive(this);
    // Local copies, because a host that calls UnInit while the dialog is up resets the members,
    // and the placement still has to be stored with the same window and session afterwards.
    const com::Ptr<ox::MainWindow> mainWindow = m_mainWindow;
    const com::Ptr<ox::Session> session = m_session;
    OxCliCmn::RestorePlacement(*m_form, mainWindow, session);
    m_form->ShowModal(std::move(owner));
    OxCliCmn::KeepPlacement(*m_form, mainWindow, session);
}

// The tree keeps its nodes until the next Init, but a branch opened after this fails, since
// FillBranch requires the root node.
void frmSelectGallery::UnInit() {
    m_session.Reset();
    m_server.Reset();
    m_mainWindow.Reset();
    m_rootNode.Reset();
    m_userCancelled = false;
    m_selectedGuid.clear();
}

// The hourglass shows while the branch is read, and goes on every exit.
void frmSelectGallery::FillBranch(const com::Ptr<controls::Node>& treeNode) {
    const HourglassPointer hourglass;
    const int32_t rootType = Required(com::Hold(m_rootNode), "the root node")->Type();
    // The extra types come before the root type here, the reverse of the order in
    // FillContainerTree. Both are plain int32_t values, so the compiler would not notice a swap.
    OxCliCmn::ExpandContainerNode(m_tvGallery, treeNode, m_server, m_session, kNoExtraTypes, rootType, kRights);
}

// Activation never reports: a failure falls back to the first tree node.
void frmSelectGallery::Form_Activate() {
    try {
        SelectOnActivation();
    } catch (const com::Error&) {
        // The second attempt may fail as well; that error is dropped and the recorded key stays as
        // it was. Exceptions other than com::Error still pass through.
        try {
            if (m_tvGallery->Count() == 0) return;
            SelectFirstNode();
            m_selectedGuid = m_tvGallery->SelectedItem()->Key();
        } catch (const com::Error&) {
        }
    }
}

void frmSelectGallery::SelectOnActivation() {
    if (m_tvGallery->Count() == 0) {
        m_btnOk->SetEnabled(false);
        m_selectedGuid.clear();
        return;
    }
    // The root container lies right below the server root, so this reveals nothing today; it
    // would select a deeper container handed in.
    if (!DlgCmn::RevealNodeInTree(m_session, m_server, m_tvGallery, m_rootNode, kRights)) SelectFirstNode();
    // Recording the key here lets OK return a choice even when no node was ever clicked.
    m_selectedGuid = Required(m_tvGallery->SelectedItem(), "the selected tree node")->Key();
}

// The typed int32_t makes the variant a number, so the node is looked up by position, counted from
// 1, and not by its key.
void frmSelectGallery::SelectFirstNode() { m_tvGallery->Item(com::Variant(int32_t{1}))->SetSelected(true); }

// The close box (or any other unload) counts as a cancel; the last chosen GUID stays.
void frmSelectGallery::Form_QueryUnload() { m_userCancelled = true; }

// A double-click fills the selected branch and does not accept the dialog; with nothing selected
// it does nothing.
void frmSelectGallery::tvGallery_DblClick() {
    if (const com::Ptr<controls::Node> selected = m_tvGallery->SelectedItem()) FillBranch(selected);
}

void frmSelectGallery::btnOk_Click() {
    m_userCancelled = false;
    m_form->Hide();
}

// Unlike the close box, Cancel also empties the key, so no GUID is left to read after it.
void frmSelectGallery::btnCancel_Click() {
    m_selectedGuid.clear();
    m_userCancelled = true;
    m_form->Hide();
}

}  // namespace Panelkit
