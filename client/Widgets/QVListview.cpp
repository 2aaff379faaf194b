/*
 * Shows the contents of a container as rows of a list control and passes clicks, keys, label
 * edits, drags and sorts on to objects the host supplies. A fill asks the provider for keys, lets
 * the display object describe each row, restores the selection, reports the current row to the
 * action object and then sorts. What has to survive a rebuild is kept by key, because the rows
 * themselves are replaced. The display object must be set before Init, the others before the fill
 * or event that needs them. Calls to these objects may re-enter the widget, so both sides are held
 * meanwhile.
 */
#include "QVListview.h"

#include "controls/KeyCodes.h"

#include "ControlNumbers.h"
#include "HourglassPointer.h"
#include "WhileBusy.h"
#include "WidgetGeometry.h"
#include "WidgetImages.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/LocaleFont.h"
#include "controls/SystemColors.h"

#include "com/Collection.h"
#include "com/KeepAlive.h"
#include "com/Registry.h"

#include <algorithm>

namespace Panelkit {

namespace Sites = OxCliCmn::Sites::QVListview;
using controls::ListItem;

namespace {
// Registers the class while static objects are built, with a factory and, as the last argument,
// the identity of its events interface.
const com::ClassRegistration registration({"Panelkit.QVListview", QVListview::CLSID, IQVListviewControl::IID,
                                           kTypeLibrary, true, com::FactoryOf<QVListview>(),
                                           QVListview::EventsIID});

constexpr int32_t kDesignColumns = 4;
constexpr float kDesignColumnWidth = 1440;
constexpr int32_t kAscending = 0;
constexpr int32_t kDescending = 1;
constexpr int16_t kDeleteCharacter = 127;  // DEL

// The selection, the current item and the top row by key, so a refresh or a sort can keep them.
struct KeptSelection {
    std::vector<std::string> selected;
    // An empty text stands for no current item. When the container changes, a fill uses a record
    // with nothing in it, so nothing of the old container is brought over.
    std::string current;
    std::string firstVisible;
};

// Must run before the list is cleared, because it reads the rows themselves; the selected keys
// come out in row order.
KeptSelection KeepSelection(const controls::ListView& list) {
    KeptSelection kept;
    for (const com::Ptr<ListItem>& item : list.Items())
        if (item->Selected()) kept.selected.push_back(item->Key());
    if (const com::Ptr<ListItem> current = list.SelectedItem()) kept.current = current->Key();
    if (const com::Ptr<ListItem> top = list.FirstVisible()) kept.firstVisible = top->Key();
    return kept;
}

// The current item where it came back selected, else the first selected one (a list with a
// selection has a current item); the top row wherever its key came back.
void RestoreCurrentAndTop(controls::ListView& list, const KeptSelection& kept) {
    com::Ptr<ListItem> current = list.Find(kept.current);
    // If b was current but is not selected now, while a and c are, the search gives a, the first
    // selected row. With no row selected, the list's own current item is left alone.
    if (!current || !current->Selected()) {
        const std::vector<com::Ptr<ListItem>> items = list.Items();
        const auto selected = std::ranges::find_if(items, [](const com::Ptr<ListItem>& item) { return item->Selected(); });
        current = selected == items.end() ? nullptr : *selected;
    }
    if (current) list.SetSelectedItem(current);
    // Scrolling comes last, so that making a row current cannot move the top row afterwards.
    if (const com::Ptr<ListItem> top = list.Find(kept.firstVisible)) list.SetFirstVisible(top);
}

// Only when some selected key came back; otherwise the fill's own selection stays.
void RestoreSelection(controls::ListView& list, const KeptSelection& kept) {
    // With a and b kept and just b shown again, b is selected and every other row is cleared,
    // including one the list selected by itself. With neither shown again the loop is skipped.
    if (std::ranges::any_of(kept.selected, [&](const std::string& key) { return static_cast<bool>(list.Find(key)); })) {
        for (const com::Ptr<ListItem>& item : list.Items()) {
            const bool keep = std::ranges::find(kept.selected, item->Key()) != kept.selected.end();
            if (item->Selected() != keep) item->SetSelected(keep);
        }
    }
    RestoreCurrentAndTop(list, kept);
}
}  // namespace

// Design layout, twips: the list fills the elastic frame; the empty message sits behind it.
QVListview::QVListview()
    : m_frame(com::Make<controls::ElasticFrame>()),
      m_list(com::Make<controls::ListView>()),
      m_images(com::Make<controls::ImageList>()),
      m_emptyLabel(com::Make<controls::TextBox>()),
      m_columnHeaders(m_list->ColumnHeaders()) {
    // The initialisers read m_columnHeaders from m_list, so the class must keep m_list declared
    // ahead of it. The same headers object is later handed to the display object along with each
    // row.
    SetName("QVListview");
    Move(0, 0, 4800, 3600);
    m_frame->SetName("elcMain");
    m_frame->Move(0, 0, 4800, 3600);
    m_list->SetName("lvItemNodes");
    m_list->Move(0, 0, 4800, 3600);
    m_list->SetOLEDropMode(kManualDrop);
    // Four columns without text give the list a shape until Init has the display object set the
    // headers.
    for (int32_t column = 0; column < kDesignColumns; ++column)
        m_list->AddColumn(std::nullopt, "", "", kDesignColumnWidth);
    m_frame->Add(m_list);
    m_emptyLabel->SetName("txtEmptyLabel");
    m_emptyLabel->Move(480, 360, 1335, 285);
    m_emptyLabel->SetEnabled(false);
    m_emptyLabel->SetBorderStyle(kNoBorder);
    m_emptyLabel->SetText("No items to show");
    m_emptyLabel->ZOrder(kBack);  // hidden behind the item control until a fill finds nothing
    AttachImages();
    OxCliCmn::ApplyLocaleFont(m_list->Font(), 8);
    // Connected last, so nothing the setup above does to the list can reach a handler.
    ConnectEvents();
}

// KeepingAlive wraps each handler so that the widget lasts through a call in which the host
// releases it. Hold does the same for the called object, which the host may replace or drop during
// that call. The connections are kept in m_connections, which ends them when the widget goes.
void QVListview::ConnectEvents() {
    controls::ListView& list = *m_list;
    m_connections.Add(list.ItemClick, com::KeepingAlive(this, [this](com::Ptr<ListItem> item) {
        Required(com::Hold(m_action), "BindWidgetAction")->Click(item->Key());
    }));
    m_connections.Add(list.DblClick, com::KeepingAlive(this, [this] { OnDblClick(); }));
    // The binder works with a 16-bit flag, so the bool is converted on the way in and back on the
    // way out. Any non-zero answer cancels the edit: a binder that writes 1 cancels just as one
    // that writes Variant::True.
    m_connections.Add(list.BeforeLabelEdit, com::KeepingAlive(this, [this](bool& cancel) {
        int16_t binderCancel = cancel ? com::Variant::True : com::Variant::False;
        Required(com::Hold(m_action), "BindWidgetAction")->BeforeLabelEdit(SelectedKey(), binderCancel);
        cancel = binderCancel != 0;
    }));
    m_connections.Add(list.AfterLabelEdit, com::KeepingAlive(this, [this](bool& cancel, std::string& newString) {
        int16_t binderCancel = cancel ? com::Variant::True : com::Variant::False;
        Required(com::Hold(m_action), "BindWidgetAction")->AfterLabelEdit(binderCancel, newString);
        cancel = binderCancel != 0;
    }));
    m_connections.Add(list.ColumnClick, com::KeepingAlive(this, [this](com::Ptr<controls::ColumnHeader> column) {
        SetListviewSortMode(column->Key(), column->Index());
    }));
    // The key binder is optional: without one the key press is passed over quietly, while the
    // click, edit and drag handlers insist on their object through Required.
    m_connections.Add(list.KeyPress, com::KeepingAlive(this, [this](int16_t& keyAscii) {
        if (const com::Ptr<IBindKeyPress> binder = m_keyBinder) binder->HandleKeyPress(keyAscii, hWnd());  // the key goes on unchanged
    }));
    m_connections.Add(list.ContextMenuKey, com::KeepingAlive(this, [this](com::Ptr<ListItem> item) { ShowMenu(static_cast<bool>(item)); }));
    // Delete has no character of its own; the key binder hears it as the DEL character.
    m_connections.Add(list.KeyDown, com::KeepingAlive(this, [this](int16_t& keyCode, int16_t) {
        if (keyCode != controls::key::Delete) return;
        if (const com::Ptr<IBindKeyPress> binder = m_keyBinder) binder->HandleKeyPress(kDeleteCharacter, hWnd());
    }));
    m_connections.Add(list.MouseUp, com::KeepingAlive(this, [this](int16_t button, int16_t, float x, float y) { OnMouseUp(button, x, y); }));
    m_connections.Add(list.MouseMove, com::KeepingAlive(this, [this](int16_t button, int16_t, float x, float y) { OnMouseMove(button, x, y); }));
    m_connections.Add(list.OLEStartDrag, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int32_t& allowed) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEStartDrag(data, allowed);
        m_dragging = false;
    }));
    m_connections.Add(list.OLESetData, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int16_t format) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLESetData(data, format);
    }));
    m_connections.Add(list.OLEGiveFeedback, com::KeepingAlive(this, [this](int32_t effect, bool& defaultCursors) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEGiveFeedback(effect, defaultCursors);
    }));
    // The binder gets a key instead of a position; over empty space KeyAt gives it the key of the
    // container shown.
    m_connections.Add(list.OLEDragOver, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int32_t& effect, int16_t button,
                                               int16_t shift, float x, float y, int16_t state) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEDragOver(data, effect, button, shift, KeyAt(x, y), state, m_dragging);
    }));
    m_connections.Add(list.OLEDragDrop, com::KeepingAlive(this, [this](com::Ptr<controls::DataObject> data, int32_t& effect, int16_t button,
                                               int16_t shift, float x, float y) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLEDragDrop(data, effect, button, shift, KeyAt(x, y));
    }));
    m_connections.Add(list.OLECompleteDrag, com::KeepingAlive(this, [this](int32_t effect) {
        Required(com::Hold(m_dragBinder), "OLEDragDrop")->OLECompleteDrag(effect);
        m_dragging = false;
    }));
}

// The list is not named here because it was added to the frame and is reached through it.
std::vector<com::Ptr<controls::Control>> QVListview::Children() const { return {m_frame, m_emptyLabel}; }

// --- IWidget ---------------------------------------------------------------------------------

// A second Init keeps the number hosts know (the object-error base itself) and says what is wrong.
void QVListview::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                      com::Ptr<ox::MainWindow> pMainWindow, bool) {
    const com::KeepAlive alive(this);
    OxCliCmn::Guard(m_session, Sites::Init, [&] {
        if (m_initialised)
            throw com::Error(com::err::ObjectErrorBase, std::string(kModule), "ERROR: Init called without UnInit.");
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_mainWindow = std::move(pMainWindow);
        m_dragging = false;
        AttachImages();
        // One local reference serves both calls below, so the images and the headers come from the
        // same display object even if the host sets another in between.
        const com::Ptr<IListviewDisplay> display = m_display;
        Required(display, "ListviewDisplay");
        CopyDisplayImages(display->ListImages(), *m_images);
        display->SetListviewColumnHeaders(m_columnHeaders);
        // Column positions count from 1, so 0 matches no column and the first sort after Init
        // starts ascending.
        m_lastSortColumn = 0;
        m_mouseUpOverItem = false;
        // Set last: if the display object is absent or fails, the widget still counts as
        // uninitialised and Init can be called again.
        m_initialised = true;
    });
}

// UnInit detaches the image lists; attaching them again lets a second Init show icons.
void QVListview::AttachImages() {
    m_list->SetIcons(m_images);
    m_list->SetSmallIcons(m_images);
    m_list->SetColumnHeaderIcons(m_images);
}

void QVListview::UnInit() {
    const com::KeepAlive alive(this);  // the geometry store writes to the host's settings
    OxCliCmn::Guard(m_session, Sites::UnInit, [&] {
        m_persist.Release();
        m_sort.Reset();
        m_display.Reset();
        m_keyBinder.Reset();
        m_contextMenu.Reset();
        m_dragBinder.Reset();
        m_provider.Reset();
        m_action.Reset();
        m_list->Clear();
        m_list->SetIcons(nullptr);
        m_list->SetSmallIcons(nullptr);
        m_list->SetColumnHeaderIcons(nullptr);
        m_images->Clear();
        // A fill that is still running further up the call stack sees this flag at its next check
        // and stops, instead of adding rows to a released widget.
        m_initialised = false;
        m_session.Reset();
        m_server.Reset();
        m_mainWindow.Reset();
    });
}

void QVListview::Add(const std::string& strKey) {
    const com::KeepAlive alive(this);
    HeldCallee display(m_display);
    AddDescribedItem(strKey, display);
    DisplayEmptyMsg(false);
}

void QVListview::Remove(const std::string& strKey) {
    m_list->Remove(com::Variant(strKey));
    // Removing the last row brings the empty message to the front; while rows remain it stays
    // behind the list.
    DisplayEmptyMsg(m_list->Count() == 0);
}

void QVListview::Clear() { m_list->Clear(); }

void QVListview::Ghost(const std::string& strKey) { PaintItem(strKey, true, controls::syscolor::GrayText); }

void QVListview::UnGhost(const std::string& strKey) { PaintItem(strKey, false, controls::syscolor::WindowText); }

// Sub-items are coloured one by one, counted from 1, so an item with three sub-items gets four
// colour changes. A colour the display object chose is overwritten, and UnGhost sets the plain
// window text colour rather than the earlier one.
void QVListview::PaintItem(const std::string& key, bool ghosted, int32_t color) {
    const com::Ptr<ListItem> item = m_list->Item(com::Variant(key));
    item->SetGhosted(ghosted);
    item->SetForeColor(color);
    for (int32_t i = 1; i <= item->SubItemCount(); ++i) item->SubItemAt(com::Variant(i))->SetForeColor(color);
}

void QVListview::DropHighLight(const std::string& strKey) {
    m_list->SetDropHighlight(m_list->Item(com::Variant(strKey)));
}

void QVListview::RefreshItemDisplay(const std::string& strKey) {
    const com::KeepAlive alive(this);
    DescribeItem(m_list->Item(com::Variant(strKey)));
}

com::Ptr<com::Collection> QVListview::SelectedItems() {
    auto selected = com::Make<com::Collection>();
    // Each key is stored as the value and also as its own lookup key, so a host can walk the
    // collection or ask it for a given key.
    for (const com::Ptr<ListItem>& item : m_list->Items())
        if (item->Selected()) selected->Add(com::Variant(item->Key()), item->Key());
    return selected;
}

void QVListview::CreatePersistObject(const std::string& strParentName, const std::string& strName, int32_t nTop,
                                     int32_t nHeight, int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                                     com::Ptr<ox::MainWindow> pMainWindow) {
    m_persist.Create(strParentName, strName, nTop, nHeight, nLeft, nWidth, std::move(pSession), std::move(pMainWindow));
}

void QVListview::SetWidgetSizeUsingRegistry(int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) {
    // Geometry belongs to the frame, and GetWidgetSizeFromWidget reads it back from there too.
    ApplyGeometry(*m_frame, nTop, nHeight, nLeft, nWidth);
}

void QVListview::GetWidgetSizeFromWidget(int32_t& nTop, int32_t& nHeight, int32_t& nLeft, int32_t& nWidth) {
    ReadGeometry(*m_frame, nTop, nHeight, nLeft, nWidth);
}

// A screen reader hears the message as the list's description while it is shown.
void QVListview::DisplayEmptyMsg(bool bShowNothingAvailable) {
    m_emptyLabel->ZOrder(bShowNothingAvailable ? kFront : kBack);
    m_list->SetAccessibleDescription(bShowNothingAvailable ? m_emptyLabel->Text() : std::string());
}

// --- IQVListview -----------------------------------------------------------------------------

void QVListview::SelectAll() {
    for (const com::Ptr<ListItem>& item : m_list->Items()) item->SetSelected(true);
}
void QVListview::ShowShortDetail() { m_list->SetView(controls::ListViewStyle::List); }
void QVListview::ShowFullDetail() { m_list->SetView(controls::ListViewStyle::Report); }
int32_t QVListview::Count() { return m_list->Count(); }
// A number picks a row by position, counted from 1, where the key-based methods pass a text.
com::Ptr<ListItem> QVListview::ListItems(int32_t i) { return m_list->Item(com::Variant(i)); }
void QVListview::AddNewIconToImagList(int32_t i, const std::string& strKey, com::Ptr<controls::IPictureDisp> pPicture) {
    AddImageIgnoringFailure(*m_images, i, strKey, pPicture);
}
bool QVListview::Sorted() { return m_list->Sorted(); }
void QVListview::SetSorted(bool sorted) { m_list->SetSorted(sorted); }
int32_t QVListview::SortOrder() { return m_list->SortOrder(); }
void QVListview::SetSortOrder(int32_t order) { m_list->SetSortOrder(static_cast<int16_t>(order)); }
void QVListview::SetFocus() { m_list->SetFocus(); }

// --- Filling and sorting ---------------------------------------------------------------------

void QVListview::Fill(const std::string& containerKey, bool refresh) {
    // Taken outside the try block, so the widget is still there when the handler raises the
    // failure again. Rows added before a failure are not rolled back, and m_containerKey already
    // names the new container by then.
    const com::KeepAlive alive(this);
    try {
        WhileBusy(m_mainWindow, [&] { FillItems(containerKey, refresh); });
    } catch (const std::exception& failure) {
        com::RaiseAgain(failure, std::string(kModule));
    }
}

// The provider is read once for Count and twice for Item per shown key. The empty message counts
// every key of the provider, so a container whose keys are all refused shows no message.
void QVListview::FillItems(const std::string& containerKey, bool refresh) {
    // Filling the container shown again (a refresh, or a host showing it again after a change)
    // keeps what the person had selected and scrolled to.
    const KeptSelection kept = containerKey == m_containerKey ? KeepSelection(*m_list) : KeptSelection{};
    m_list->Clear();
    m_containerKey = containerKey;
    // One provider is held for the whole fill, so its count and its positions belong together even
    // if the host sets another one meanwhile. The display object, by contrast, is looked up again
    // for each row.
    const com::Ptr<IPopulate> provider = m_provider;
    bool refreshArgument = refresh;
    Required(provider, "Populate").SetContainerKey(containerKey, refreshArgument);
    const int32_t count = provider->Count();
    HeldCallee display(m_display);
    // Provider positions count from 0, unlike those of the list. With a count of 3 and the key at
    // position 1 refused, the rows for positions 0 and 2 are added while count stays 3.
    for (int32_t position = 0; position < count; ++position) {
        RequireStillInitialised();
        if (!provider->IsValidToUseNode(provider->Item(com::Variant(position)))) continue;
        AddDescribedItem(provider->Item(com::Variant(position)), display);
    }
    RequireStillInitialised();
    // Restoring comes before the click below, so the action object hears of the row the user had
    // chosen and not of one the list picked while filling.
    RestoreSelection(*m_list, kept);
    if (const com::Ptr<ListItem> selected = m_list->SelectedItem())
        Required(com::Hold(m_action), "BindWidgetAction")->Click(selected->Key());
    // The click just made runs host code, so the state is checked again before the sort object is
    // needed.
    RequireStillInitialised();
    SortByDefaultColumn();
    // Done last because a sort that rebuilds the list goes through Add, which sends the message to
    // the back.
    DisplayEmptyMsg(count == 0);
}

// A host may call UnInit from inside any call a fill makes; the fill then stops.
void QVListview::RequireStillInitialised() const {
    if (!m_initialised) throw NotInitialized(std::string(kModule));
}

// The order is inverted first, so that the column click's flip keeps the direction the user last
// chose when the default column is also the last sorted one.
void QVListview::SortByDefaultColumn() {
    const std::string defaultKey = Required(com::Hold(m_sort), "ListViewSort")->GetDefaultSort();
    com::Ptr<controls::ColumnHeader> sortColumn;
    for (const com::Ptr<controls::ColumnHeader>& column : m_list->Columns())
        if (column->Key() == defaultKey) sortColumn = column;  // the last match wins
    // A default key that matches no column falls back to the first column.
    if (!sortColumn) sortColumn = m_list->Column(com::Variant(1));
    // If column 2 was last sorted descending and is the default, this makes it ascending and
    // SortByColumn flips it back to descending. If another column was sorted last, SortByColumn
    // sets ascending and the inversion has no effect.
    InvertSortOrder();
    SetListviewSortMode(sortColumn->Key(), sortColumn->Index());
}

void QVListview::AddDescribedItem(const std::string& key, HeldCallee<IListviewDisplay>& display) {
    // The row enters the list with its key and no text, so the display object fills in an item
    // that is already part of the list.
    const com::Ptr<ListItem> item = m_list->Add(std::nullopt, key, "");
    DescribeItem(item, display.Current());
}

void QVListview::DescribeItem(const com::Ptr<ListItem>& item) { DescribeItem(item, com::Hold(m_display)); }

// The caller must keep display referenced through both calls, since the first may make the host
// drop it; Hold and HeldCallee::Current both do so.
void QVListview::DescribeItem(const com::Ptr<ListItem>& item, const com::Ptr<IListviewDisplay>& display) {
    Required(display, "ListviewDisplay").SetListItemDisplay(item, m_columnHeaders);
    display->SetListItemIcon(item, m_columnHeaders);
}

// Empty when the list has no current item; a double-click then opens nothing, while a label edit
// passes the empty key on.
std::string QVListview::SelectedKey() const {
    const com::Ptr<ListItem> selected = m_list->SelectedItem();
    return selected ? selected->Key() : std::string();
}

void QVListview::SetListviewSortMode(const std::string& strColumnKey, int32_t nColumnPosition) {
    OxCliCmn::Guard(m_session, Sites::SetListviewSortMode, [&] {
        com::Ptr<com::Collection> order = com::Make<com::Collection>();
        Required(com::Hold(m_sort), "ListViewSort")->DoListViewSort(strColumnKey, order);
        // The sort object takes over by filling the collection. If it leaves the collection empty
        // or sets the pointer to null, the list sorts by the column itself.
        if (order && order->Count() > 0) RebuildInOrder(*order);
        else SortByColumn(nColumnPosition);
    });
}

// The sort object chose the order: the list shows exactly its keys, and what was selected before,
// the current item and the top row stay where their keys are still shown.
void QVListview::RebuildInOrder(const com::Collection& order) {
    const KeptSelection kept = KeepSelection(*m_list);
    // Sorting is switched off first; otherwise the list could move the added rows out of the order
    // the sort object gave.
    m_list->SetSorted(false);
    m_list->Clear();
    for (const com::Collection::Entry& entry : order) Add(entry.item.ToString());
    // Undoes a selection the list may give its first row while being filled, so that the kept keys
    // alone decide. If b was selected and the new order holds just c and a, no row ends up
    // selected.
    if (m_list->Count() > 0) ListItems(1)->SetSelected(false);
    for (const std::string& key : kept.selected)
        if (const com::Ptr<ListItem> item = m_list->Find(key)) item->SetSelected(true);
    RestoreCurrentAndTop(*m_list, kept);
}

// Ascending becomes descending, and any other value becomes ascending.
void QVListview::InvertSortOrder() {
    m_list->SetSortOrder(static_cast<int16_t>(m_list->SortOrder() == kAscending ? kDescending : kAscending));
}

void QVListview::SortByColumn(int32_t position) {
    m_list->SetSorted(true);
    // Sort keys count from 0 while column positions count from 1: position 1 gives key 0, position
    // 3 gives key 2.
    m_list->SetSortKey(static_cast<int16_t>(position - 1));
    // Sorting by column 2, again by 2 and then by 3 gives ascending, descending, ascending: a
    // repeat flips the direction, and another column starts afresh.
    if (position == m_lastSortColumn) {
        InvertSortOrder();
    } else {
        m_list->SetSortOrder(kAscending);
        m_lastSortColumn = position;
    }
    m_list->Refresh();
}

// --- Events of the list control --------------------------------------------------------------

void QVListview::OnDblClick() {
    OxCliCmn::Guard(m_session, Sites::lvItemNodes_DblClick, [&] {
        const HourglassPointer hourglass;
        // The flag comes from the latest mouse release. Without this test, a double-click on empty
        // space would open the current item, which need not be under the pointer.
        if (!m_mouseUpOverItem) return;
        const std::string key = SelectedKey();
        if (key.empty()) return;
        // A false answer from the action object ends the double-click here, and the container is
        // not opened.
        if (!Required(com::Hold(m_action), "BindWidgetAction")->DblClick(key)) return;
        if (!m_initialised) return;  // the host let go of the list meanwhile
        // Just containers are opened in place; for other keys the action object's own handling is
        // all that happens.
        if (Required(com::Hold(m_provider), "Populate")->IsContainer(key)) PopulateItems(key);
    });
}

void QVListview::OnMouseUp(int16_t button, float x, float y) {
    m_mouseUpOverItem = static_cast<bool>(m_list->HitTest(x, y));
    if (button == kRightButton) ShowMenu(m_mouseUpOverItem);
}

// A right release, or the context-menu key (for the current item, if any).
void QVListview::ShowMenu(bool forItem) {
    OxCliCmn::Guard(m_session, Sites::lvItemNodes_MouseUp, [&] {
        // The binder is held across both calls, and the item states are set first so that the menu
        // appears with them already in place.
        const com::Ptr<IBindContextMenu> binder = m_contextMenu;
        Required(binder, "ContextMenu").SetContextMenuItemsState(forItem, hWnd());
        binder->ShowContextMenu(forItem, hWnd());
    });
}

void QVListview::OnMouseMove(int16_t button, float x, float y) {
    if (m_dragging || button != kLeftButton || !m_list->HitTest(x, y)) return;
    // Set before OLEDrag, so that mouse moves arriving while it runs do not start a second drag.
    // The drag handlers clear it again when the drag has started and when it completes.
    m_dragging = true;
    m_list->OLEDrag();
}

// Empty space stands for the container itself, so a drop beside the rows is reported with the
// container's key.
std::string QVListview::KeyAt(float x, float y) const {
    const com::Ptr<ListItem> item = m_list->HitTest(x, y);
    return item ? item->Key() : m_containerKey;
}

// The table is built on the first call and shared by all instances, so it must hold nothing that
// belongs to one object.
const com::DispatchTable<QVListview>& QVListview::Members() {
    static const com::DispatchTable<QVListview> table{
        com::Get(1, "QVListview", &QVListview::QVListviewFace),
        com::Method(2, "IQVListview_AddNewIconToImagList", &QVListview::AddNewIconToImagList),
    };
    return table;
}

}  // namespace Panelkit
