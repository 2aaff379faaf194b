/*
 * Builds and runs a modal dialog in which the user picks a program file. The constructor makes the
 * controls, nests them and wires their events; a caller then runs Init, shows the form and reads
 * NewEditor once the form is hidden. The path box is the hub: Init and Browse write to it, its
 * change event switches OK on or off, and OK copies its text into m_newEditor. Results are cleared
 * in Init alone, so Init has to run before each showing.
 */
#include "Markupdesk/ConfigHTMLEditor.h"

#include "Markupdesk/Library.h"
#include "Markupdesk/modFile.h"

#include "OxCliCmn/LocaleFont.h"

#include "controls/Font.h"
#include "controls/MessageBox.h"

#include "com/KeepAlive.h"

namespace Markupdesk {

namespace {
constexpr char kNoEditor[] = "No HTML Editor Configured";
constexpr char kDesignPath[] = "No Path";
constexpr char kInvalidPath[] = "You must enter the path to an existing file. Please enter a valid path.";
constexpr char kDialogTitle[] = "Configure HTML Editor";
constexpr char kDefaultExt[] = ".exe";
// Labels and patterns alternate between the bars, and semicolons part the patterns of one entry,
// so this string makes two entries.
constexpr char kFilter[] = "Programs (*.exe;*.com, *.bat)|*.exe;*.com;*.bat|All Files (*.*)|*.*";
constexpr int32_t kLocaleFontSize = 8;

// Filled by position in brace lists: {240, 120, 5625, 480} is left 240, top 120, width 5625,
// height 480.
struct Box {
    float left, top, width, height;
};

// Hands back the pointer it was given, with its type kept, so that a control can be made, named
// and placed within one member initialiser.
template <class T>
com::Ptr<T> Placed(com::Ptr<T> control, const char* name, Box box) {
    control->SetName(name);
    control->Move(box.left, box.top, box.width, box.height);
    return control;
}

com::Ptr<controls::Label> BoldLabel(const char* name, const char* caption, Box box) {
    auto label = Placed(com::Make<controls::Label>(caption), name, box);
    label->Font()->SetBold(true);
    return label;
}

com::Ptr<controls::Frame> BoldFrame(const char* name, const char* caption, Box box) {
    auto frame = Placed(com::Make<controls::Frame>(caption), name, box);
    frame->Font()->SetName("MS Sans Serif");
    frame->Font()->SetSize(8.25f);
    frame->Font()->SetBold(true);
    return frame;
}

com::Ptr<controls::ElasticFrame> MakeMainFrame() {
    auto frame = Placed(com::Make<controls::ElasticFrame>(), "elcMain", {0, 0, 6135, 4050});
    frame->SetAutoSizeChildren(false);  // the children keep their places
    return frame;
}

com::Ptr<controls::TextBox> MakePathBox() {
    auto box = Placed(com::Make<controls::TextBox>(), "txtNewPath", {960, 585, 3615, 285});
    // Set before Connect has wired the change event, so this text is never tested as a path; Init
    // replaces it.
    box->SetText(kDesignPath);
    return box;
}

com::Ptr<controls::Form> MakeForm() {
    auto form = com::Make<controls::Form>("Select HTML Editor");
    form->SetName("ConfigHTMLEditor");
    form->Move(0, 0, 6135, 4050);
    form->SetBorder(controls::BorderStyle::FixedDialog);
    form->SetMinButton(false);
    form->SetMaxButton(false);
    form->SetShowInTaskbar(false);
    form->SetStartUp(controls::StartUpPosition::WindowsDefault);
    return form;
}

com::Ptr<controls::CommonDialog> MakeFileDialog() {
    auto dialog = com::Make<controls::CommonDialog>();
    dialog->SetDialogTitle(kDialogTitle);
    dialog->SetDefaultExt(kDefaultExt);
    dialog->SetFilter(kFilter);
    return dialog;
}
}  // namespace

ConfigHTMLEditor::ConfigHTMLEditor()
    : m_form(MakeForm()),
      m_elcMain(MakeMainFrame()),
      m_lblInstructionsInfo(Placed(
          com::Make<controls::Label>("Choose an HTML editor for use when editing Calvenne Quorvane templates."),
          "lblInstructionsInfo", {240, 120, 5625, 480})),
      m_frameCurrent(BoldFrame("frameCurrent", "Current HTML Editor:", {240, 720, 5655, 1215})),
      m_lblCurrPathInfo(BoldLabel("lblCurrPathInfo", "Path:", {240, 600, 735, 255})),
      m_lblCurrPath(Placed(com::Make<controls::Label>(kDesignPath), "lblCurrPath", {960, 600, 4455, 255})),
      m_frameNew(BoldFrame("frameNew", "New HTML Editor:", {240, 2160, 5655, 1215})),
      m_lblNewPathInfo(BoldLabel("lblNewPathInfo", "Path:", {240, 600, 735, 255})),
      m_txtNewPath(MakePathBox()),
      m_btnBrowse(Placed(com::Make<controls::CommandButton>("Browse..."), "btnBrowse", {4680, 540, 855, 375})),
      m_btnOk(Placed(com::Make<controls::CommandButton>("OK"), "btnOk", {3600, 3600, 1095, 375})),
      m_btnCancel(Placed(com::Make<controls::CommandButton>("Cancel"), "btnCancel", {4800, 3600, 1095, 375})),
      m_dlgCommon(MakeFileDialog()) {
    // Build and Connect use the controls, so they wait for the body, when all the members have
    // been made.
    Build();
    Connect();
    OxCliCmn::ApplyLocaleFont(m_lblCurrPath->Font(), kLocaleFontSize);
    OxCliCmn::ApplyLocaleFont(m_txtNewPath->Font(), kLocaleFontSize);
}

// Nests from the inside out. Places are relative to the holder: both "Path:" labels sit at
// 240,600, though their frames start at 720 and 2160.
void ConfigHTMLEditor::Build() {
    m_frameCurrent->Add(m_lblCurrPathInfo);
    m_frameCurrent->Add(m_lblCurrPath);
    m_frameNew->Add(m_lblNewPathInfo);
    m_frameNew->Add(m_txtNewPath);
    m_frameNew->Add(m_btnBrowse);
    m_elcMain->Add(m_lblInstructionsInfo);
    m_elcMain->Add(m_frameCurrent);
    m_elcMain->Add(m_frameNew);
    m_elcMain->Add(m_btnOk);
    m_elcMain->Add(m_btnCancel);
    m_form->Add(m_elcMain);
}

// The controls live no longer than this object: it is their only holder.
void ConfigHTMLEditor::Connect() {
    m_txtNewPath->Change.Connect([this] { txtNewPath_Change(); });
    // Browse and OK show modal dialogs, in which the host may let go of the editor selection.
    m_btnBrowse->Click.Connect(com::KeepingAlive(this, [this] { btnBrowse_Click(); }));
    m_btnOk->Click.Connect(com::KeepingAlive(this, [this] { btnOk_Click(); }));
    // Cancel and closing open no dialog of their own, so these handlers take this without a
    // keep-alive.
    m_btnCancel->Click.Connect([this] { btnCancel_Click(); });
    m_form->QueryUnload.Connect([this](bool& cancel, controls::UnloadMode mode) { Form_QueryUnload(cancel, mode); });
}

// The numbers are dispatch ids. Clients may bind to them ahead of the call, so an id must keep its
// meaning once it is in use.
const com::DispatchTable<ConfigHTMLEditor>& ConfigHTMLEditor::Members() {
    static const com::DispatchTable<ConfigHTMLEditor> table{
        com::Method(1, "Init", &ConfigHTMLEditor::Init),
        com::Get(2, "NewEditor", &ConfigHTMLEditor::NewEditor),
        com::Get(3, "NewEditorName", &ConfigHTMLEditor::NewEditorName),
    };
    return table;
}

void ConfigHTMLEditor::Init(const std::string& strCurrEditor, const std::string& /*strCurrEditorName*/) {
    // Cancel does nothing but hide the form, so a result left from an earlier showing would come
    // back as a new choice.
    m_newEditor.clear();
    m_newEditorName.clear();
    // Kept as a flag because the caption below holds either a path or the notice, and Browse must
    // not take the notice for a file name.
    m_hasCurrentEditor = !strCurrEditor.empty();
    m_lblCurrPath->SetCaption(m_hasCurrentEditor ? strCurrEditor : kNoEditor);
    // Emptied first, so that the text-change rule runs even when the path is the one shown last.
    m_txtNewPath->SetText({});
    // An empty strCurrEditor leaves the box as empty as it is now, so OK cannot rely on a change
    // event to switch it off. This must come before the next line, whose event may switch OK on.
    m_btnOk->SetEnabled(false);
    m_txtNewPath->SetText(strCurrEditor);
}

// Tests the file at each change of the text. While "/usr/bin/vi" is being typed, "/usr/bin" is a
// directory and keeps OK off; the full path turns it on if it names a readable regular file.
void ConfigHTMLEditor::txtNewPath_Change() { m_btnOk->SetEnabled(modFile::FileExists(m_txtNewPath->Text())); }

// Starts from the current editor's path, not from what has been typed. For "/opt/ed/edit" the
// start folder is "/opt/ed/"; a path without a separator gives an empty folder.
void ConfigHTMLEditor::btnBrowse_Click() {
    if (m_hasCurrentEditor) {
        m_dlgCommon->SetFileName(m_lblCurrPath->Caption());
        m_dlgCommon->SetInitDir(modFile::DirectoryOf(m_lblCurrPath->Caption()));
    }
    try {
        // Setting the text raises the change event, so OK follows the chosen file without further
        // work here.
        if (m_dlgCommon->ShowOpen()) m_txtNewPath->SetText(m_dlgCommon->FileName());
    } catch (const com::Error&) {
        // A failing file dialog leaves the new path as it was.
    }
}

// Tests the file again, since it may have gone after the last text change. On failure the form
// stays open and m_newEditor stays empty.
void ConfigHTMLEditor::btnOk_Click() {
    const std::string& path = m_txtNewPath->Text();
    if (!modFile::FileExists(path)) {  // an empty path fails too
        controls::MessageBox::Show(kInvalidPath, controls::mb::OkOnly | controls::mb::Exclamation,
                                   std::string(kLibraryTitle));
        return;
    }
    // Stored before hiding, because hiding ends the modal call and the caller reads NewEditor
    // next.
    m_newEditor = path;
    m_form->Hide();
}

void ConfigHTMLEditor::btnCancel_Click() { m_form->Hide(); }

// Closing the window is Cancel; the form stays loaded, as the control keeps this one instance.
void ConfigHTMLEditor::Form_QueryUnload(bool& cancel, controls::UnloadMode mode) {
    // Other modes leave cancel untouched, so this handler does not stop an unload that the user
    // did not start from the window.
    if (mode != controls::UnloadMode::FormControlMenu) return;
    cancel = true;
    btnCancel_Click();
}

}  // namespace Markupdesk
