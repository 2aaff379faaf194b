#pragma once
// PackagePreview: the host's preview of an object package. The person picks a ".qop" file through
// the item-selection control ("Panelkit.ctlItemSelect" in FileOpen mode, whose Browse opens the
// user driver's file dialog); the package's contents then fill a tree ("Panelkit.QVTreeview" with
// "Panelkit.CPopulateImportPackage") and its users a list ("Panelkit.QVListview" with
// "Panelkit.CPopulateImpUsr"). The packages opened are kept most recent first between runs in a
// "Formwork.CPropGroupList" in the settings store.

#include "server/ContentServer.h"

#include "contracts/IQVListview.h"
#include "contracts/IQVTreeview.h"
#include "contracts/IWidget.h"

#include "interfaces/MainWindow.h"
#include "interfaces/ObjectPackage.h"

#include "controls/ListView.h"
#include "controls/TreeView.h"

#include <string>
#include <vector>

namespace deskhost {

class PackagePreview {
public:
    static constexpr std::string_view kRecentRoot = "RecentPackage";  // stored as RecentPackage1, ...
    static constexpr int32_t kRecentMax = 5;

    PackagePreview(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow);
    ~PackagePreview();  // releases the shown package
    PackagePreview(const PackagePreview&) = delete;
    PackagePreview& operator=(const PackagePreview&) = delete;

    // The item-selection control's Browse, as the person clicks it; a newly picked file is opened.
    // A package that cannot be read passes its error on and leaves the shown one as it was.
    // The file dialog starts in the folder of the package opened last.
    void Browse();
    // Opens a package by name, as File, Open Recent does; the item-selection control shows it too.
    void Open(const std::string& file);

    const com::Ptr<com::Unknown>& Picker() const { return m_picker; }
    const com::Ptr<com::Unknown>& TreeControl() const { return m_treeControl; }
    const com::Ptr<com::Unknown>& UsersControl() const { return m_usersControl; }
    controls::TreeView& TreeModel() const { return *m_treeModel; }
    controls::ListView& UsersModel() const { return *m_usersModel; }
    const std::string& ShownFile() const { return m_file; }  // empty before the first package
    std::vector<std::string> Recent() const;                   // most recent first

private:
    void SetUpPicker();
    void Show(const std::string& file);
    void Wire(const std::string& file);  // the widgets on the shown package
    void Close();

    outside::ContentServer& m_content;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<com::Unknown> m_picker;
    com::Ptr<com::Unknown> m_recent;
    com::Ptr<com::Unknown> m_treeControl;
    com::Ptr<Panelkit::IWidget> m_treeWidget;
    com::Ptr<Panelkit::IQVTreeview> m_tree;
    com::Ptr<controls::TreeView> m_treeModel;
    com::Ptr<com::Unknown> m_usersControl;
    com::Ptr<Panelkit::IWidget> m_usersWidget;
    com::Ptr<Panelkit::IQVListview> m_users;
    com::Ptr<controls::ListView> m_usersModel;
    com::Ptr<ox::ObjectPackage> m_package;  // the shown package; the widgets are initialised while there is one
    std::string m_file;
};

}  // namespace deskhost
