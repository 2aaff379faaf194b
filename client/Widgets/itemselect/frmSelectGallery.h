#pragma once
// frmSelectGallery: the modal dialog in which the person picks one container of the kind of the
// root container it is given (a channel, a resource gallery, a template gallery or a folder). Its
// tree shows that kind only and fills each branch when it is first opened. After the modal show,
// the caller takes SelectedGuid unless UserCancelled.
//
// Init reports its failures (after ending the busy state); activation never reports; the tree
// events and buttons pass failures to the form's event dispatch.

#include "controls/Connections.h"

#include "interfaces/MainWindow.h"
#include "interfaces/Node.h"
#include "interfaces/Server.h"
#include "interfaces/Session.h"

#include "controls/CommandButton.h"
#include "controls/Form.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/TreeView.h"

#include <string>

namespace Panelkit {

class frmSelectGallery final : public com::Object<frmSelectGallery> {
public:
    frmSelectGallery();

    // pSubObject and bReadonly are accepted and not used.
    void Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer, com::Ptr<ox::Node> pRootNode,
              com::Ptr<com::Unknown> pSubObject, com::Ptr<ox::MainWindow> pMainWindow, bool bReadonly);
    void ShowModal(com::Ptr<com::Unknown> owner);  // returns once OK, Cancel or the close box ended it
    const std::string& SelectedGuid() const { return m_selectedGuid; }
    bool UserCancelled() const { return m_userCancelled; }
    void UnInit();

    // Child controls.
    const com::Ptr<controls::Form>& Form() const { return m_form; }
    const com::Ptr<controls::Label>& LblName() const { return m_lblName; }
    const com::Ptr<controls::TreeView>& tvGallery() const { return m_tvGallery; }
    const com::Ptr<controls::ImageList>& imglistGallery() const { return m_imglistGallery; }
    const com::Ptr<controls::CommandButton>& btnOk() const { return m_btnOk; }
    const com::Ptr<controls::CommandButton>& btnCancel() const { return m_btnCancel; }

private:
    ~frmSelectGallery() override = default;

    void LayOut();
    void FillImageList();
    void ConnectEvents();
    void BuildTree();
    void ApplyTexts(int32_t rootType);
    void FillBranch(const com::Ptr<controls::Node>& treeNode);

    void Form_Activate();
    void SelectOnActivation();
    void SelectFirstNode();
    void Form_QueryUnload();
    void tvGallery_NodeClick(const com::Ptr<controls::Node>& node) { m_selectedGuid = node->Key(); }
    void tvGallery_DblClick();
    void btnOk_Click();
    void btnCancel_Click();

    // Child controls.
    com::Ptr<controls::Form> m_form;
    com::Ptr<controls::Label> m_lblName;
    com::Ptr<controls::TreeView> m_tvGallery;
    com::Ptr<controls::ImageList> m_imglistGallery;
    com::Ptr<controls::CommandButton> m_btnOk;
    com::Ptr<controls::CommandButton> m_btnCancel;
    controls::Connections m_connections;

    // State.
    com::Ptr<ox::Session> m_session;
    com::Ptr<ox::Server> m_server;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<ox::Node> m_rootNode;
    std::string m_selectedGuid;
    bool m_userCancelled = false;
};

}  // namespace Panelkit
