#pragma once
// The module and procedure names every error handler reports ("Client Source: " of the error
// dialog). Each text is the procedure's own spelling, so some end in "()" and some do not; use
// these constants, never a literal, so two handlers cannot disagree on a name:
//
//   OxCliCmn::Guard(m_session, OxCliCmn::Sites::QVTreeview::Init, [&] { ... });

#include <string_view>

namespace OxCliCmn {

// Where a failure happened: the module (class, form, control or module) and its procedure.
struct Site {
    std::string_view moduleName;
    std::string_view procedureName;
};

namespace Sites {

namespace Common {  // the module itself; these pass no session
inline constexpr std::string_view Module = "OxCliCmn";
inline constexpr Site RaiseDbEvnt{Module, "RaiseDbEvnt"};
inline constexpr Site isInTree{Module, "isInTree"};
inline constexpr Site addImageToImageList{Module, "addImageToImageList"};
}  // namespace Common

namespace QVListview {
inline constexpr std::string_view Module = "QVListview";
inline constexpr Site Init{Module, "Init()"};
inline constexpr Site UnInit{Module, "UnInit()"};
inline constexpr Site lvItemNodes_DblClick{Module, "lvItemNodes_DblClick()"};
inline constexpr Site lvItemNodes_MouseUp{Module, "lvItemNodes_MouseUp()"};
inline constexpr Site SetListviewSortMode{Module, "SetListviewSortMode"};
}  // namespace QVListview

namespace QVTreeview {
inline constexpr std::string_view Module = "QVTreeview";
inline constexpr Site Init{Module, "Init()"};
inline constexpr Site UnInit{Module, "UnInit()"};
inline constexpr Site IWidget_Add{Module, "QVTreeview::IWidget_Add()"};
// Both the Expand operation and the tree control's expand event report under this name.
inline constexpr Site tvContainerNodes_Expand{Module, "tvContainerNodes_Expand()"};
inline constexpr Site tvContainerNodes_MouseUp{Module, "tvContainerNodes_MouseUp()"};
inline constexpr Site RefreshTreeBranch{Module, "RefreshTreeBranch()"};  // passes no session
}  // namespace QVTreeview

namespace CPersist {
inline constexpr Site Init{"CPersist", "Init"};
}

namespace CPopulateQuorvaneObjects {
inline constexpr Site Init{"CPopulateQuorvaneObjects", "Init"};
}

namespace CPopulateImportPackage {
inline constexpr Site Init{"CPopulateImportPackage", "Init"};
}

namespace CPopulateImpUsr {
inline constexpr Site Init{"CPopulateImpUsr", "Init"};
}

namespace CPopulateNothing {
inline constexpr Site Init{"CPopulateNothing", "Init"};
}

namespace CQuorvaneDisplayItem {
inline constexpr std::string_view Module = "CQuorvaneDisplayItem";
inline constexpr Site Init{Module, "Init"};
inline constexpr Site InitByGUID{Module, "InitByGUID"};
}  // namespace CQuorvaneDisplayItem

namespace CUsrDisplayItem {
inline constexpr std::string_view Module = "CUsrDisplayItem";
inline constexpr Site Init{Module, "Init"};
inline constexpr Site InitByGUID{Module, "InitByGUID"};
}  // namespace CUsrDisplayItem

namespace ctlItemSelect {
inline constexpr Site init{"ctlItemSelect", "init"};  // lower case, as the control spells it
}

namespace frmSelectGallery {
inline constexpr Site Init{"frmSelectGallery", "Init"};
}

namespace cWebHosting {
inline constexpr std::string_view Module = "cWebHosting";
inline constexpr Site Init{Module, "Init"};
inline constexpr Site UnInit{Module, "UnInit"};
inline constexpr Site ShowURL{Module, "ShowURL"};
inline constexpr Site UseURL{Module, "UseURL"};
}  // namespace cWebHosting

namespace frmPageview {
inline constexpr std::string_view Module = "frmPageview";
inline constexpr Site Init{Module, "Init"};
inline constexpr Site UseURL{Module, "UseURL"};
inline constexpr Site UnInit{Module, "UnInit"};
inline constexpr Site mnuCopyItem_Click{Module, "mnuCopyItem_Click"};
inline constexpr Site mnuFileItem_Click{Module, "mnuFileItem_Click"};
inline constexpr Site mnuHelplItem_Click{Module, "mnuHelplItem_Click"};  // the form's own spelling
}  // namespace frmPageview

namespace cPageview {
inline constexpr Site Init{"cPageview", "Init"};
}

namespace TestControl {
inline constexpr std::string_view Module = "TestControl";
inline constexpr Site Init{Module, "Init"};
inline constexpr Site UnInit{Module, "UnInit"};
}  // namespace TestControl

namespace HTMLEditorManagerUI {
inline constexpr std::string_view Module = "HTMLEditorManagerUI";
inline constexpr Site Init{Module, "Init"};
inline constexpr Site UnInit{Module, "UnInit"};
}  // namespace HTMLEditorManagerUI

}  // namespace Sites
}  // namespace OxCliCmn
