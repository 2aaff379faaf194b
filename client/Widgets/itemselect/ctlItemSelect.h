#pragma once
// ctlItemSelect: the item-selection control a host places on its dialogs. One row: a caption, a
// text box showing the chosen item and a Browse button that opens what Dialog.DisplayType names (a
// file-open or file-save dialog, or the gallery selection dialog). It keeps the chosen item's key
// (a file path, or a node GUID in the server mode) and raises OnSelectedItemKeyChanged on every
// change: to the C++ signal first, then to the sinks a host subscribed to the events interface
// late-bound. Only Init and a failing sink report their failures; every other member passes them
// to its caller.
//
// Sections: _ctlItemSelect (in slot order), saving and loading, events, child controls, state.

#include "itemselect/CItemSelectDialog.h"
#include "itemselect/IPersistPropertyBag.h"

#include "com/EventSource.h"
#include "controls/Connections.h"
#include "contracts/Enumerations.h"

#include "interfaces/MainWindow.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "controls/CommandButton.h"
#include "controls/CommonDialog.h"
#include "controls/ElasticFrame.h"
#include "controls/Signal.h"
#include "controls/TextBox.h"

#include <string>
#include <vector>

namespace Panelkit {

class _ctlItemSelect : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{5DB9ADEE-4A3B-11D4-9F45-00B0D0285288}");
};

class ctlItemSelect final
    : public com::Object<ctlItemSelect, _ctlItemSelect, IPersistPropertyBag, controls::Control,
                         com::EventSourceOf<ctlItemSelect>> {
public:
    static constexpr com::Guid CLSID = com::Guid::Literal("{7B9CED3F-A438-11D3-B861-00C04F59224B}");
    // The outgoing interface __ctlItemSelect, which OnSelectedItemKeyChanged belongs to.
    static constexpr com::Guid EventsIID = com::Guid::Literal("{5DB9ADEF-4A3B-11D4-9F45-00B0D0285288}");
    static constexpr com::EventMember kOnSelectedItemKeyChanged{1, "OnSelectedItemKeyChanged"};  // (strNewKey)

    ctlItemSelect();

    // _ctlItemSelect. Init must come before a Browse in the server mode and before a key is
    // set in that mode; bReadonly has no effect.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::MainWindow> pMainWindow,
              bool bReadonly);
    void UnInit();  // the key and the text stay; the next Dialog is a new one
    const std::string& txtSelectedItemText() const { return m_txtSelectedItem->Text(); }
    void SettxtSelectedItemText(const std::string& text) { m_txtSelectedItem->SetText(text); }
    eSIZE_MODE ResizeMode() const { return m_resizeMode; }  // 0 in a new instance
    void SetResizeMode(eSIZE_MODE mode);                    // also brings the pane's element to the front
    const std::string& Caption() const { return m_elcCaption->Caption(); }
    void SetCaption(const std::string& caption);
    const std::string& BrowseButtonCaption() const { return m_btnBrowse->Caption(); }
    void SetBrowseButtonCaption(const std::string& caption);
    int32_t CaptionWidth() const;
    void SetCaptionWidth(int32_t width);
    int32_t SelectedItemWidth() const;
    void SetSelectedItemWidth(int32_t width);
    int32_t BrowseButtonWidth() const;
    void SetBrowseButtonWidth(int32_t width);
    int32_t BrowseButtonLeft() const;  // within the button's pane
    void SetBrowseButtonLeft(int32_t left);
    const std::string& SelectedItemKey() const { return m_selectedItemKey; }
    void SetSelectedItemKey(const std::string& key) { SelectItemKey(std::string(key)); }
    com::Ptr<CItemSelectDialog> Dialog();  // made on first use
    void RestrictEdit();  // the server mode only: a locked text box in the button-face colour
    const std::string& txtDefaultDirectory() const { return m_commonDialog->InitDir(); }
    void SettxtDefaultDirectory(const std::string& directory) { m_commonDialog->SetInitDir(directory); }

    // Saving and loading with the host's form. A new instance placed without saved properties
    // keeps its design state; a bag whose values do not convert changes nothing.
    void InitNew() override {}
    void Load(const com::Ptr<IPropertyBag>& bag) override;
    void Save(const com::Ptr<IPropertyBag>& bag) override;

    // Events.
    controls::Signal<const std::string& /*strNewKey*/> OnSelectedItemKeyChanged;
    controls::Signal<const std::string& /*property*/> PropertyChanged;  // reported to the container

    // Child controls.
    const com::Ptr<controls::ElasticFrame>& elcMain() const { return m_elcMain; }
    const com::Ptr<controls::ElasticFrame>& elcCaption() const { return m_elcCaption; }
    const com::Ptr<controls::ElasticFrame>& vstextbox() const { return m_vstextbox; }
    const com::Ptr<controls::TextBox>& txtSelectedItem() const { return m_txtSelectedItem; }
    const com::Ptr<controls::ElasticFrame>& vsbutton() const { return m_vsbutton; }
    const com::Ptr<controls::CommandButton>& btnBrowse() const { return m_btnBrowse; }
    const com::Ptr<controls::CommonDialog>& CommonDialog1() const { return m_commonDialog; }
    std::vector<com::Ptr<controls::Control>> Children() const override { return {m_elcMain}; }

    static const com::DispatchTable<ctlItemSelect>& Members();

private:
    ~ctlItemSelect() override = default;

    void LayOut();
    void ArrangeRow();
    void GeometryChanged() override;
    controls::Control* ElementOf(eSIZE_MODE pane) const;  // nothing for a value without an element
    float ElementSize(eSIZE_MODE pane, eTYPE_MODE kind) const;  // as the element holds it
    int32_t SizeOf(eSIZE_MODE pane, eTYPE_MODE kind) const;       // in whole twips
    void SizingStep(eSIZE_MODE pane, int32_t value, eTYPE_MODE kind);
    void SetSize(eSIZE_MODE pane, int32_t value, eTYPE_MODE kind, const char* property);
    void SelectItemKey(std::string strNewKey);  // a copy: the caller's text may go with the host's event
    std::string FullyQualifiedNameOf(const std::string& guid) const;
    bool InFileMode();
    void RequireInit() const;
    void RaiseKeyChanged(std::string key);

    void txtSelectedItem_Change();
    void btnBrowse_Click();
    void BrowseFile(bool save);
    void BrowseQuorvane();

    // Child controls.
    com::Ptr<controls::ElasticFrame> m_elcMain;
    com::Ptr<controls::ElasticFrame> m_elcCaption;
    com::Ptr<controls::ElasticFrame> m_vstextbox;
    com::Ptr<controls::TextBox> m_txtSelectedItem;
    com::Ptr<controls::ElasticFrame> m_vsbutton;
    com::Ptr<controls::CommandButton> m_btnBrowse;
    com::Ptr<controls::CommonDialog> m_commonDialog;
    controls::Connections m_connections;

    // State.
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::MainWindow> m_mainWindow;
    eSIZE_MODE m_resizeMode = static_cast<eSIZE_MODE>(0);
    std::string m_selectedItemKey;
    com::Ptr<CItemSelectDialog> m_dialog;  // made on first use
};

}  // namespace Panelkit
