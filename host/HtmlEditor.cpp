/*
 * Remembers which HTML editor the person chose and opens two late-bound dialogs. The choice is one
 * text value in the main window's settings, read before the selection dialog opens and written
 * back afterwards. The selection object is reused from call to call, while the galleries dialog is
 * made anew for each showing.
 */
#include "host/HtmlEditor.h"

#include "interfaces/Settings.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

namespace deskhost {

namespace {
constexpr std::string_view kManagerProgId = "Markupdesk.HTMLEditorManagerUI";
constexpr int32_t kGalleryButtons = 3;  // a framework dialog has up to three buttons
}  // namespace

HtmlEditor::HtmlEditor(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow)
    : m_content(content), m_mainWindow(std::move(mainWindow)) {}

std::string HtmlEditor::Current() const {
    const com::Ptr<ox::Settings> settings = m_mainWindow->Settings();
    const std::string name(kSetting);
    // Asking Exists first makes a setting that was never written read as empty text.
    return settings->Exists(name) ? settings->Item(name).ToString() : std::string();
}

void HtmlEditor::Choose() {
    if (!m_selection) m_selection = com::Registry::Instance().CreateObject("Markupdesk.ConfigHTMLEditorUI");
    // The new editor and its name come back by reference.
    std::vector<com::Variant> args{com::Variant(Current()), com::Variant(""), com::Variant(""), com::Variant("")};
    // The arguments stay in a named vector so that they can be read after the call; index 2 holds
    // the chosen editor.
    com::Invoke(m_selection, "ConfigureHTMLEditor", com::CallKind::Method, args);
    const std::string chosen = args[2].ToString();
    // An empty result counts as cancelled, so the stored choice is not overwritten.
    if (!chosen.empty()) m_mainWindow->Settings()->SetItem(std::string(kSetting), com::Variant(chosen));
}

std::vector<bool> HtmlEditor::ShowGalleries() {
    const com::Ptr<com::Unknown> dialog = com::Registry::Instance().CreateObject("Formwork.CModalFrameworkDlg");
    com::CallMethod(dialog, "ShowModalDialog",
                    {com::Variant(m_content.Session()), com::Variant(m_content.Server()), com::Variant(), com::Variant(),
                     com::Variant(m_mainWindow), com::Variant(kManagerProgId), com::Variant(kGalleriesTitle)});
    std::vector<bool> clicked;
    // Buttons are asked by 0-based index, 0 to 2, once the modal call has returned.
    for (int32_t i = 0; i < kGalleryButtons; ++i)
        clicked.push_back(com::CallMethod(dialog, "ButtonClicked", {com::Variant(i)}).ToBool());
    return clicked;
}

}  // namespace deskhost
