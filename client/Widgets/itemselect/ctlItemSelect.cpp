#include "itemselect/ctlItemSelect.h"

#include "itemselect/frmSelectGallery.h"

#include "ControlNumbers.h"
#include "WidgetErrors.h"
#include "providers/CQuorvaneDisplayItem.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/NodeQueries.h"

#include "interfaces/NodeTypeMask.h"

#include "controls/SystemColors.h"

#include "com/KeepAlive.h"
#include "com/Registry.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.ctlItemSelect", ctlItemSelect::CLSID, _ctlItemSelect::IID,
                                           kTypeLibrary, true, com::FactoryOf<ctlItemSelect>(),
                                           ctlItemSelect::EventsIID});

constexpr std::string_view kSource = "ctlItemSelect";
constexpr float kButtonPaneMargin = 15;  // right of the button in its pane, twips
// A sink that fails has no caller to hand the failure to, so it is reported as the control's own.
constexpr OxCliCmn::Site kKeyChangedSinks{kSource, "OnSelectedItemKeyChanged"};
constexpr std::string_view kPackageFilter = "Quorvane Object Package (*.qop) | *.qop";
constexpr int32_t kFileDialogFlags =
    controls::cdl::HideReadOnly | controls::cdl::PathMustExist | controls::cdl::Explorer | controls::cdl::LongNames;
static_assert(kFileDialogFlags == 2623492);

// The server-root property that names the root container of each kind Browse can pick from.
struct WantedRoot {
    int32_t type;
    std::string_view property;
};
constexpr std::array kWantedRoots{
    WantedRoot{ox::ntChannel, "_ChannelsRoot"},
    WantedRoot{ox::ntResourceGallery, "_ResourceGalleryRoot"},
    WantedRoot{ox::ntTemplateGallery, "_TemplatesRoot"},
    WantedRoot{ox::ntFolder, "_FoldersRoot"},
};

// Exactly one of the four kinds; a combination of kinds is refused.
std::string RootPropertyOf(int32_t wantedTypes) {
    const auto found = std::ranges::find(kWantedRoots, wantedTypes, &WantedRoot::type);
    if (found == kWantedRoots.end())
        throw com::Error(com::err::InvalidArgument, std::string(kSource), "Invalid Quorvane node type.");
    return std::string(found->property);
}

// Sizes a saved bag holds, in the order they are written and read, with the sizing step each
// one is applied by. A size whose default is the one read before it follows that one.
struct SavedSize {
    std::string_view name;
    eSIZE_MODE pane;
    eTYPE_MODE kind;
    bool defaultsToPrevious;
};
constexpr std::array kSavedSizes{
    SavedSize{"elcCaptionWidth", eSIZING_MODE_CAPTION, eSIZING_MODE_WIDTH, false},
    SavedSize{"elcSelectedItemWidth", eSIZING_MODE_SELECTED_ITEM, eSIZING_MODE_WIDTH, true},
    SavedSize{"elcBrowseWidth", eSIZING_MODE_BROWSE, eSIZING_MODE_WIDTH, true},
    SavedSize{"elcBrowseLeft", eSIZING_MODE_BROWSE, eSIZING_MODE_LEFT, false},
};
constexpr std::string_view kSizeMode = "SizeMode";
constexpr std::string_view kBrowseButtonCaption = "BrowseButtonCaption";
constexpr std::string_view kCaption = "Caption";
constexpr int32_t kDefaultSizeMode = eSIZING_MODE_SELECTED_ITEM;
constexpr std::string_view kDefaultBrowseCaption = "&Browse...";
constexpr std::string_view kDefaultCaption = "Put caption here.";

// What a size kind reads and writes on an element, by eTYPE_MODE value from 1.
constexpr std::array<float (controls::Control::*)() const, 2> kSizeGetters{&controls::Control::Width,
                                                                            &controls::Control::Left};
constexpr std::array<void (controls::Control::*)(float), 2> kSizeSetters{&controls::Control::SetWidth,
                                                                          &controls::Control::SetLeft};
bool IsSizeKind(eTYPE_MODE kind) { return kind >= 1 && kind <= static_cast<int32_t>(kSizeSetters.size()); }

com::Variant ReadValue(IPropertyBag& bag, std::string_view name, const com::Variant& defaultValue) {
    return bag.ReadProperty(std::string(name), defaultValue);
}
}  // namespace

ctlItemSelect::ctlItemSelect()
    : m_elcMain(com::Make<controls::ElasticFrame>()),
      m_elcCaption(com::Make<controls::ElasticFrame>("Enter Caption Here")),
      m_vstextbox(com::Make<controls::ElasticFrame>()),
      m_txtSelectedItem(com::Make<controls::TextBox>()),
      m_vsbutton(com::Make<controls::ElasticFrame>()),
      m_btnBrowse(com::Make<controls::CommandButton>("&Browse...")),
      m_commonDialog(com::Make<controls::CommonDialog>()) {
    LayOut();
    // Each raises OnSelectedItemKeyChanged, in which the host may let go of the control.
    m_connections.Add(m_txtSelectedItem->Change, com::KeepingAlive(this, [this] { txtSelectedItem_Change(); }));
    m_connections.Add(m_btnBrowse->Click, com::KeepingAlive(this, [this] { btnBrowse_Click(); }));
}

// Design layout, twips. The frames keep their children where they are put: the control only ever
// sets one width or left edge at a time.
void ctlItemSelect::LayOut() {
    SetName("ctlItemSelect");
    Move(0, 0, 6810, 465);
    for (const auto& frame : {m_elcMain, m_elcCaption, m_vstextbox, m_vsbutton}) frame->SetAutoSizeChildren(false);
    m_elcMain->SetName("elcMain");
    m_elcMain->Move(0, 0, 6810, 465);
    m_elcCaption->SetName("elcCaption");
    m_elcCaption->Move(0, 0, 1170, 465);
    m_vstextbox->SetName("vstextbox");
    m_vstextbox->Move(1170, 0, 4425, 465);
    m_txtSelectedItem->SetName("txtSelectedItem");
    m_txtSelectedItem->Move(60, 60, 4305, 350);
    m_vsbutton->SetName("vsbutton");
    m_vsbutton->Move(5595, 0, 1215, 465);
    m_btnBrowse->SetName("btnBrowse");
    m_btnBrowse->Move(0, 40, 1200, 345);
    m_vstextbox->Add(m_txtSelectedItem);
    m_vsbutton->Add(m_btnBrowse);
    m_elcMain->Add(m_elcCaption);
    m_elcMain->Add(m_vstextbox);
    m_elcMain->Add(m_vsbutton);
}

void ctlItemSelect::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                         com::Ptr<ox::MainWindow> pMainWindow, bool) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::ctlItemSelect::init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_mainWindow = std::move(pMainWindow);
    });
}

void ctlItemSelect::UnInit() {
    m_session.Reset();
    m_server.Reset();
    m_mainWindow.Reset();
    m_dialog.Reset();
}

void ctlItemSelect::RequireInit() const {
    if (!m_session || !m_server) throw NotInitialized(std::string(kSource));
}

// Sizing.

controls::Control* ctlItemSelect::ElementOf(eSIZE_MODE pane) const {
    const std::array<controls::Control*, 3> elements{m_elcCaption.Get(), m_txtSelectedItem.Get(), m_btnBrowse.Get()};
    if (pane < 1 || pane > static_cast<int32_t>(elements.size())) return nullptr;
    return elements[static_cast<std::size_t>(pane - 1)];
}

void ctlItemSelect::SetResizeMode(eSIZE_MODE mode) {
    m_resizeMode = mode;
    if (controls::Control* element = ElementOf(mode)) element->ZOrder(kFront);
    PropertyChanged("ResizeMode");
}

float ctlItemSelect::ElementSize(eSIZE_MODE pane, eTYPE_MODE kind) const {
    const controls::Control& element = *ElementOf(pane);
    return (element.*kSizeGetters[static_cast<std::size_t>(kind - 1)])();
}

// The size rounded to whole twips, halves to even, as a conversion to Long rounds.
int32_t ctlItemSelect::SizeOf(eSIZE_MODE pane, eTYPE_MODE kind) const {
    return com::Variant(ElementSize(pane, kind)).ToLong();
}

void ctlItemSelect::SizingStep(eSIZE_MODE pane, int32_t value, eTYPE_MODE kind) {
    SetResizeMode(pane);
    controls::Control* element = ElementOf(pane);
    if (!element || !IsSizeKind(kind)) return;
    (element->*kSizeSetters[static_cast<std::size_t>(kind - 1)])(static_cast<float>(value));
    ArrangeRow();
}

// The caption pane, the text box's pane and the button's pane side by side in that order, each as
// wide as its element with the element's margins, so a wider element pushes the next pane along
// instead of running under it.
void ctlItemSelect::ArrangeRow() {
    m_vstextbox->SetLeft(m_elcCaption->Left() + m_elcCaption->Width());
    m_vstextbox->SetWidth(2 * m_txtSelectedItem->Left() + m_txtSelectedItem->Width());
    m_vsbutton->SetLeft(m_vstextbox->Left() + m_vstextbox->Width());
    m_vsbutton->SetWidth(m_btnBrowse->Left() + m_btnBrowse->Width() + kButtonPaneMargin);
}

// A resize of the control resizes the outer frame; the panes keep the widths set.
void ctlItemSelect::GeometryChanged() {
    m_elcMain->Move(0, 0, Width(), Height());
    ArrangeRow();
}

void ctlItemSelect::SetSize(eSIZE_MODE pane, int32_t value, eTYPE_MODE kind, const char* property) {
    const com::KeepAlive alive(this);  // the sizing step reports ResizeMode to the container first
    SizingStep(pane, value, kind);
    PropertyChanged(property);
}

int32_t ctlItemSelect::CaptionWidth() const { return SizeOf(eSIZING_MODE_CAPTION, eSIZING_MODE_WIDTH); }
void ctlItemSelect::SetCaptionWidth(int32_t width) {
    SetSize(eSIZING_MODE_CAPTION, width, eSIZING_MODE_WIDTH, "CaptionWidth");
}
int32_t ctlItemSelect::SelectedItemWidth() const { return SizeOf(eSIZING_MODE_SELECTED_ITEM, eSIZING_MODE_WIDTH); }
void ctlItemSelect::SetSelectedItemWidth(int32_t width) {
    SetSize(eSIZING_MODE_SELECTED_ITEM, width, eSIZING_MODE_WIDTH, "SelectedItemWidth");
}
int32_t ctlItemSelect::BrowseButtonWidth() const { return SizeOf(eSIZING_MODE_BROWSE, eSIZING_MODE_WIDTH); }
void ctlItemSelect::SetBrowseButtonWidth(int32_t width) {
    SetSize(eSIZING_MODE_BROWSE, width, eSIZING_MODE_WIDTH, "BrowseButtonWidth");
}
int32_t ctlItemSelect::BrowseButtonLeft() const { return SizeOf(eSIZING_MODE_BROWSE, eSIZING_MODE_LEFT); }
void ctlItemSelect::SetBrowseButtonLeft(int32_t left) {
    SetSize(eSIZING_MODE_BROWSE, left, eSIZING_MODE_LEFT, "BrowseButtonLeft");
}

void ctlItemSelect::SetCaption(const std::string& caption) {
    m_elcCaption->SetCaption(caption);
    PropertyChanged("Caption");
}

void ctlItemSelect::SetBrowseButtonCaption(const std::string& caption) {
    m_btnBrowse->SetCaption(caption);
    PropertyChanged("BrowseButtonCaption");
}

// Selection.

com::Ptr<CItemSelectDialog> ctlItemSelect::Dialog() {
    if (!m_dialog) m_dialog = com::Make<CItemSelectDialog>();
    return m_dialog;
}

bool ctlItemSelect::InFileMode() {
    const eDIALOG_TYPE type = Dialog()->DisplayType();
    return type == FileOpen || type == FileSave;
}

std::string ctlItemSelect::FullyQualifiedNameOf(const std::string& guid) const {
    RequireInit();
    const auto item = com::Make<CQuorvaneDisplayItem>();
    item->InitByGUID(m_session, m_server, guid);
    return item->FullyQualifiedName();
}

// Both forms of the event, for each change. The key is the event's own copy: a handler may change
// the selection meanwhile.
void ctlItemSelect::RaiseKeyChanged(std::string key) {
    OnSelectedItemKeyChanged(key);
    com::Variant args[] = {com::Variant(key)};
    RaiseEvent(kOnSelectedItemKeyChanged, args, [this](const com::Error& error) {
        OxCliCmn::ReportError(m_session, error, kKeyChangedSinks.moduleName, kKeyChangedSinks.procedureName, {});
    });
}

// The name to show is read before anything changes, so a key the server cannot name leaves the
// key, the text and the host as they were.
void ctlItemSelect::SelectItemKey(std::string strNewKey) {
    const com::KeepAlive alive(this);  // the host may let go of the control in the first event
    if (strNewKey == m_selectedItemKey) return;
    const std::string shown = InFileMode() ? strNewKey : FullyQualifiedNameOf(strNewKey);
    m_selectedItemKey = strNewKey;
    m_txtSelectedItem->SetText(shown);  // in the file modes the text-change rule raises the event too
    RaiseKeyChanged(m_selectedItemKey);
}

// Every change of the text, typed or set: outside the server mode the text is the key.
void ctlItemSelect::txtSelectedItem_Change() {
    if (Dialog()->DisplayType() == QuorvaneSelect) return;
    m_selectedItemKey = m_txtSelectedItem->Text();
    RaiseKeyChanged(m_selectedItemKey);
}

void ctlItemSelect::RestrictEdit() {
    if (Dialog()->DisplayType() != QuorvaneSelect) return;
    m_txtSelectedItem->SetBackColor(controls::syscolor::ButtonFace);
    m_txtSelectedItem->SetLocked(true);
}

// Browse.

void ctlItemSelect::btnBrowse_Click() {
    switch (Dialog()->DisplayType()) {
    case FileOpen: return BrowseFile(false);
    case FileSave: return BrowseFile(true);
    case QuorvaneSelect: return BrowseQuorvane();
    }
    throw com::Error::Runtime(com::err::InvalidArgument, std::string(kSource),
                              "the display type " + std::to_string(Dialog()->DisplayType()) + " opens no dialog");
}

void ctlItemSelect::BrowseFile(bool save) {
    controls::CommonDialog& files = *m_commonDialog;
    files.SetDialogTitle(Dialog()->Title());
    files.SetFilter(std::string(kPackageFilter));
    files.SetFlags(kFileDialogFlags);
    const bool chosen = save ? files.ShowSave() : files.ShowOpen();
    if (chosen) SelectItemKey(files.FileName());
}

void ctlItemSelect::BrowseQuorvane() {
    const std::string rootProperty = RootPropertyOf(Dialog()->Quorvane()->WantedQuorvaneTypes());
    RequireInit();
    const std::string rootGuid = OxCliCmn::GetNodeProperty(OxCliCmn::ServerRoot(m_server), rootProperty);
    const com::Ptr<ox::Node> root = OxCliCmn::FetchNode(m_session, m_server, rootGuid, false, true);
    const auto gallery = com::Make<frmSelectGallery>();
    gallery->Init(m_session, m_server, root, nullptr, m_mainWindow, false);
    try {
        gallery->ShowModal(com::Ptr<com::Unknown>(this));
        const std::string chosen = gallery->SelectedGuid();
        if (!chosen.empty() && !gallery->UserCancelled()) SelectItemKey(chosen);
    } catch (...) {
        gallery->UnInit();
        throw;
    }
    gallery->UnInit();
}

// Saving and loading.

void ctlItemSelect::Save(const com::Ptr<IPropertyBag>& bag) {
    IPropertyBag& target = Required(bag, "the property bag");
    for (const SavedSize& size : kSavedSizes)
        target.WriteProperty(std::string(size.name), com::Variant(ElementSize(size.pane, size.kind)));
    target.WriteProperty(std::string(kSizeMode), com::Variant(static_cast<int32_t>(m_resizeMode)));
    target.WriteProperty(std::string(kBrowseButtonCaption), com::Variant(BrowseButtonCaption()));
    target.WriteProperty(std::string(kCaption), com::Variant(Caption()));
}

// Every value is read and converted before the first is applied. The sizes go first, since each
// sizing step moves ResizeMode; the saved mode then wins.
void ctlItemSelect::Load(const com::Ptr<IPropertyBag>& bag) {
    const com::KeepAlive alive(this);  // each sizing step reports a change to the container
    IPropertyBag& source = Required(bag, "the property bag");
    std::array<int32_t, kSavedSizes.size()> sizes{};
    com::Variant previous(int32_t{0});
    for (std::size_t i = 0; i < kSavedSizes.size(); ++i) {
        const com::Variant read =
            ReadValue(source, kSavedSizes[i].name, kSavedSizes[i].defaultsToPrevious ? previous : com::Variant(int32_t{0}));
        sizes[i] = read.ToLong();
        previous = read;
    }
    const int32_t sizeMode = ReadValue(source, kSizeMode, com::Variant(kDefaultSizeMode)).ToLong();
    const std::string browseCaption = ReadValue(source, kBrowseButtonCaption, com::Variant(kDefaultBrowseCaption)).ToString();
    const std::string caption = ReadValue(source, kCaption, com::Variant(kDefaultCaption)).ToString();

    for (std::size_t i = 0; i < kSavedSizes.size(); ++i) SizingStep(kSavedSizes[i].pane, sizes[i], kSavedSizes[i].kind);
    SetResizeMode(static_cast<eSIZE_MODE>(sizeMode));
    m_btnBrowse->SetCaption(browseCaption);
    m_elcCaption->SetCaption(caption);
}

const com::DispatchTable<ctlItemSelect>& ctlItemSelect::Members() {
    static const com::DispatchTable<ctlItemSelect> table{
        com::Method(1, "Init", &ctlItemSelect::Init),
        com::Method(2, "UnInit", &ctlItemSelect::UnInit),
        com::Get(3, "txtSelectedItemText", &ctlItemSelect::txtSelectedItemText),
        com::Let(3, "txtSelectedItemText", &ctlItemSelect::SettxtSelectedItemText),
        com::Get(4, "ResizeMode", &ctlItemSelect::ResizeMode),
        com::Let(4, "ResizeMode", &ctlItemSelect::SetResizeMode),
        com::Get(5, "Caption", &ctlItemSelect::Caption),
        com::Let(5, "Caption", &ctlItemSelect::SetCaption),
        com::Get(6, "BrowseButtonCaption", &ctlItemSelect::BrowseButtonCaption),
        com::Let(6, "BrowseButtonCaption", &ctlItemSelect::SetBrowseButtonCaption),
        com::Get(7, "CaptionWidth", &ctlItemSelect::CaptionWidth),
        com::Let(7, "CaptionWidth", &ctlItemSelect::SetCaptionWidth),
        com::Get(8, "SelectedItemWidth", &ctlItemSelect::SelectedItemWidth),
        com::Let(8, "SelectedItemWidth", &ctlItemSelect::SetSelectedItemWidth),
        com::Get(9, "BrowseButtonWidth", &ctlItemSelect::BrowseButtonWidth),
        com::Let(9, "BrowseButtonWidth", &ctlItemSelect::SetBrowseButtonWidth),
        com::Get(10, "BrowseButtonLeft", &ctlItemSelect::BrowseButtonLeft),
        com::Let(10, "BrowseButtonLeft", &ctlItemSelect::SetBrowseButtonLeft),
        com::Get(11, "SelectedItemKey", &ctlItemSelect::SelectedItemKey),
        com::Let(11, "SelectedItemKey", &ctlItemSelect::SetSelectedItemKey),
        com::Get(12, "Dialog", &ctlItemSelect::Dialog),
        com::Method(13, "RestrictEdit", &ctlItemSelect::RestrictEdit),
        com::Get(14, "txtDefaultDirectory", &ctlItemSelect::txtDefaultDirectory),
        com::Let(14, "txtDefaultDirectory", &ctlItemSelect::SettxtDefaultDirectory),
    };
    return table;
}

}  // namespace Panelkit
