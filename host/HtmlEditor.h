#pragma once
// HtmlEditor: the host's HTML editor commands. "Choose HTML editor..." asks Markupdesk's editor
// selection ("Markupdesk.ConfigHTMLEditorUI") with the current choice and keeps a confirmed new
// one in the settings store; "Galleries..." shows the editor manager
// ("Markupdesk.HTMLEditorManagerUI") inside a modal framework dialog ("Formwork.CModalFrameworkDlg"),
// laid out by the host's "dialog.axs". Both are made by ProgID and driven late-bound.

#include "server/ContentServer.h"

#include "interfaces/MainWindow.h"

#include <string>
#include <vector>

namespace deskhost {

class HtmlEditor {
public:
    static constexpr std::string_view kSetting = "HTMLEditor";  // the chosen editor's path
    static constexpr std::string_view kGalleriesTitle = "Galleries";

    HtmlEditor(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow);

    std::string Current() const;  // empty before the first choice
    void Choose();                // a cancelled choice keeps the current one
    // Shows the galleries and returns, per button of the dialog, whether it was clicked.
    std::vector<bool> ShowGalleries();

private:
    outside::ContentServer& m_content;
    com::Ptr<ox::MainWindow> m_mainWindow;
    com::Ptr<com::Unknown> m_selection;  // made on first use and kept, like its dialog
};

}  // namespace deskhost
