#pragma once
// The do-nothing class published beside the IWidget contract: every member returns the zero value
// of its result and raises nothing. Not creatable; implementers implement the interface instead.

#include "contracts/IWidget.h"
#include "interfaces/MainWindow.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"
#include "com/Collection.h"
#include "contracts/IPopulate.h"
#include "contracts/IQVUIPersist.h"
#include "contracts/IBindKeyPress.h"
#include "contracts/IBindContextMenu.h"
#include "contracts/IBindOLEDragDrop.h"
#include "contracts/IBindWidgetAction.h"

namespace Panelkit::abstract {

class IWidget final : public com::Object<IWidget, Panelkit::IWidget> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED25-A438-11D3-B861-00C04F59224B}");

    void Init(com::Ptr<ox::Session> /*pSession*/, com::Ptr<ox::Server> /*pServer*/, com::Ptr<ox::MainWindow> /*pMainWindow*/, bool /*bReadonly*/) override {}
    void UnInit() override {}
    void SetKeyBinding(com::Ptr<Panelkit::IBindKeyPress> /*binder*/) override {}
    void SetContextMenu(com::Ptr<Panelkit::IBindContextMenu> /*binder*/) override {}
    void SetOLEDragDrop(com::Ptr<Panelkit::IBindOLEDragDrop> /*binder*/) override {}
    void SetPopulate(com::Ptr<Panelkit::IPopulate> /*provider*/) override {}
    com::Ptr<Panelkit::IPopulate> Populate() override { return {}; }
    void SetPersist(com::Ptr<Panelkit::IQVUIPersist> /*store*/) override {}
    com::Ptr<Panelkit::IQVUIPersist> Persist() override { return {}; }
    void SetBindWidgetAction(com::Ptr<Panelkit::IBindWidgetAction> /*binder*/) override {}
    com::Ptr<Panelkit::IBindWidgetAction> BindWidgetAction() override { return {}; }
    int32_t Cookie() override { return {}; }
    void PopulateItems(const std::string& /*strContainerKey*/) override {}
    void Add(const std::string& /*strKey*/) override {}
    void Remove(const std::string& /*strKey*/) override {}
    void Clear() override {}
    void Ghost(const std::string& /*strKey*/) override {}
    void DropHighLight(const std::string& /*strKey*/) override {}
    void UnGhost(const std::string& /*strKey*/) override {}
    void Refresh() override {}
    void RefreshItemDisplay(const std::string& /*strKey*/) override {}
    com::Ptr<com::Collection> SelectedItems() override { return {}; }
    void CreatePersistObject(const std::string& /*strParentName*/, const std::string& /*strName*/, int32_t /*nTop*/, int32_t /*nHeight*/, int32_t /*nLeft*/, int32_t /*nWidth*/, com::Ptr<ox::Session> /*pSession*/, com::Ptr<ox::MainWindow> /*pMainWindow*/) override {}
    void SetWidgetSizeUsingRegistry(int32_t /*nTop*/, int32_t /*nHeight*/, int32_t /*nLeft*/, int32_t /*nWidth*/) override {}
    void GetWidgetSizeFromWidget(int32_t& /*nTop*/, int32_t& /*nHeight*/, int32_t& /*nLeft*/, int32_t& /*nWidth*/) override {}
    void DisplayEmptyMsg(bool /*bShowNothingAvailable*/) override {}

    static const com::DispatchTable<Panelkit::IWidget>& Members() { return Panelkit::IWidget::FaceMembers(); }
};

}  // namespace Panelkit::abstract
