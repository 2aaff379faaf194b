#pragma once
// QVListview: the list widget. It shows the children of one container with columns: keys from
// its provider, each row's texts and icons from the host's display object, the order from the
// host's sort object (or its own sort by a column), and every user action handed to the binders.
// A fill marks the main window busy and passes failures on with the source "QVListview"; the
// handlers of the table report theirs.
//
// Sections: IWidget, IQVListview, the default interface, child controls, filling and sorting,
// event handlers, state.

#include "controls/Connections.h"
#include "HeldCallee.h"
#include "WidgetPersist.h"
#include "contracts/IBindContextMenu.h"
#include "contracts/IBindKeyPress.h"
#include "contracts/IBindOLEDragDrop.h"
#include "contracts/IBindWidgetAction.h"
#include "contracts/IListViewSort.h"
#include "contracts/IListviewDisplay.h"
#include "contracts/IPopulate.h"
#include "contracts/IQVListview.h"
#include "contracts/IWidget.h"

#include "controls/ElasticFrame.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "interfaces/Server.h"

#include <functional>
#include <vector>

namespace Panelkit {

// The default interface _QVListview.
class IQVListviewControl : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{0E513E9F-0765-11D4-92C7-00C04F8F3914}");
};

class QVListview final
    : public com::Object<QVListview, IQVListviewControl, IWidget, IQVListview, controls::Control> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED29-A438-11D3-B861-00C04F59224B}");
    static constexpr com::Guid EventsIID = com::Guid::Literal("{0E513EA0-0765-11D4-92C7-00C04F8F3914}");  // none
    static constexpr std::string_view kModule = "QVListview";

    QVListview();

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
    void PopulateItems(const std::string& strContainerKey) override { Fill(strContainerKey, false); }
    void Add(const std::string& strKey) override;
    void Remove(const std::string& strKey) override;
    void Clear() override;
    void Ghost(const std::string& strKey) override;
    void DropHighLight(const std::string& strKey) override;
    void UnGhost(const std::string& strKey) override;
    void Refresh() override { Fill(m_containerKey, true); }
    void RefreshItemDisplay(const std::string& strKey) override;
    com::Ptr<com::Collection> SelectedItems() override;
    void CreatePersistObject(const std::string& strParentName, const std::string& strName, int32_t nTop,
                             int32_t nHeight, int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                             com::Ptr<ox::MainWindow> pMainWindow) override;
    void SetWidgetSizeUsingRegistry(int32_t nTop, int32_t nHeight, int32_t nLeft, int32_t nWidth) override;
    void GetWidgetSizeFromWidget(int32_t& nTop, int32_t& nHeight, int32_t& nLeft, int32_t& nWidth) override;
    void DisplayEmptyMsg(bool bShowNothingAvailable) override;

    // IQVListview.
    void SetListviewDisplay(com::Ptr<IListviewDisplay> display) override { m_display = std::move(display); }
    std::string CurrentContainerKey() override { return m_containerKey; }
    com::Ptr<IWidget> Widget() override { return com::Ptr<IWidget>(this); }
    void SelectAll() override;
    void ShowShortDetail() override;
    void ShowFullDetail() override;
    int32_t Count() override;
    com::Ptr<controls::ListItem> ListItems(int32_t i) override;
    void AddNewIconToImagList(int32_t i, const std::string& strKey, com::Ptr<controls::IPictureDisp> pPicture) override;
    void SetListViewSort(com::Ptr<IListViewSort> sort) override { m_sort = std::move(sort); }
    bool Sorted() override;
    void SetSorted(bool sorted) override;
    int32_t SortOrder() override;
    void SetSortOrder(int32_t order) override;
    void SetFocus() override;

    // The default interface.
    com::Ptr<IQVListview> QVListviewFace() { return com::Ptr<IQVListview>(this); }

    // Child controls.
    const com::Ptr<controls::ListView>& lvItemNodes() const { return m_list; }
    const com::Ptr<controls::ImageList>& imgIcons() const { return m_images; }
    const com::Ptr<controls::ElasticFrame>& elcMain() const { return m_frame; }
    const com::Ptr<controls::TextBox>& txtEmptyLabel() const { return m_emptyLabel; }
    std::vector<com::Ptr<controls::Control>> Children() const override;

    static const com::DispatchTable<QVListview>& Members();

private:
    ~QVListview() override = default;

    void ConnectEvents();
    void AttachImages();  // the three image-list properties, and the images of the display object
    void Fill(const std::string& containerKey, bool refresh);
    void FillItems(const std::string& containerKey, bool refresh);
    // No empty-message update.
    void AddDescribedItem(const std::string& key, HeldCallee<IListviewDisplay>& display);
    void DescribeItem(const com::Ptr<controls::ListItem>& item);
    void DescribeItem(const com::Ptr<controls::ListItem>& item, const com::Ptr<IListviewDisplay>& display);
    void RequireStillInitialised() const;
    void SortByDefaultColumn();
    // Sorts by the column with that key and 1-based position: in the sort object's order when it
    // gives one, else by the list itself. Reports its own failures.
    void SetListviewSortMode(const std::string& strColumnKey, int32_t nColumnPosition);
    void RebuildInOrder(const com::Collection& order);
    void SortByColumn(int32_t position);
    void InvertSortOrder();
    void PaintItem(const std::string& key, bool ghosted, int32_t color);
    std::string KeyAt(float x, float y) const;  // the current container over empty space
    std::string SelectedKey() const;             // empty when nothing is selected

    void OnDblClick();
    void OnMouseUp(int16_t button, float x, float y);
    void ShowMenu(bool forItem);
    void OnMouseMove(int16_t button, float x, float y);

    // Child controls.
    com::Ptr<controls::ElasticFrame> m_frame;
    com::Ptr<controls::ListView> m_list;
    com::Ptr<controls::ImageList> m_images;
    com::Ptr<controls::TextBox> m_emptyLabel;
    com::Ptr<controls::ColumnHeaders> m_columnHeaders;  // the face the display object receives
    controls::Connections m_connections;

    // State.
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<IPopulate> m_provider;
    com::Ptr<IListviewDisplay> m_display;
    com::Ptr<IListViewSort> m_sort;
    com::Ptr<IBindWidgetAction> m_action;
    com::Ptr<IBindContextMenu> m_contextMenu;
    com::Ptr<IBindKeyPress> m_keyBinder;
    com::Ptr<IBindOLEDragDrop> m_dragBinder;
    WidgetPersist m_persist;
    bool m_initialised = false;
    std::string m_containerKey;  // the container of the last fill
    int32_t m_lastSortColumn = 0;  // 1-based column of the last built-in sort; 0 after Init
    bool m_mouseUpOverItem = false;
    bool m_dragging = false;
};

}  // namespace Panelkit
