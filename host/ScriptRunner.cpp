/*
 * Plays a person at the host from a text script, one command a line. Run reads the lines; RunLine
 * splits each into words, finds the command in its table and calls the method behind it. Methods
 * that are given an object's path turn it into a key, then act on the tree and list models or
 * through menu commands. Answers to dialogs are queued with the driver before the host opens them.
 * A step that cannot be done throws; Run prints the message and goes on with the next line. Two
 * counters, for events and error dialogs, keep printed output from appearing again.
 */
#include "host/ScriptRunner.h"

#include "host/NodePaths.h"
#include "host/ViewDump.h"
#include "host/WidgetModels.h"

#include "controls/CommandButton.h"
#include "controls/KeyCodes.h"
#include "controls/Form.h"
#include "controls/IndexTab.h"
#include "controls/TextBox.h"

#include "com/TextFold.h"

#include <array>
#include <sstream>

namespace deskhost {

namespace {

constexpr std::string_view kSource = "deskhost";
constexpr int16_t kLeftButton = 1;

[[noreturn]] void Refuse(const std::string& what) { throw com::Error(com::err::InvalidArgument, std::string(kSource), what); }

// Words split at blanks; "double quotes" keep blanks inside one word.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from word being empty, so that a pair of quotes with nothing between
    // them still counts as a word: rename /a "" has two arguments, the second empty.
    bool quoted = false, inWord = false;
    for (const char c : line) {
        if (c == '"') {
            // A quote may open in the middle of a word: a"b c"d becomes the one word ab cd. The
            // quote character itself is dropped wherever it stands.
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) Refuse("a quote is not closed");
    if (inWord) words.push_back(std::move(word));
    return words;
}

// One row of the command table. The counts cover the words after the command's name, and run is
// called only when the number given lies between them; otherwise usage is the error text.
struct Command {
    std::string_view name;
    std::size_t minArgs;
    std::size_t maxArgs;
    void (ScriptRunner::*run)(const ScriptRunner::Args&);
    std::string_view usage;
};

// Commands with this limit put the words back together with single blanks, so a run of blanks
// survives only inside quotes.
constexpr std::size_t kRest = 1000;  // the last argument takes the rest of the line

struct KeyName {
    std::string_view name;
    int16_t code;
};
namespace key = controls::key;
constexpr std::array kKeyNames{
    KeyName{"Up", key::Up},         KeyName{"Down", key::Down},         KeyName{"Left", key::Left},
    KeyName{"Right", key::Right},   KeyName{"Home", key::Home},         KeyName{"End", key::End},
    KeyName{"PageUp", key::PageUp}, KeyName{"PageDown", key::PageDown}, KeyName{"Return", key::Return},
    KeyName{"Delete", key::Delete}, KeyName{"Menu", key::Apps},         KeyName{"*", key::Multiply},
    KeyName{"Space", key::Space},   KeyName{"F2", key::F2},             KeyName{"F5", key::F5},
    KeyName{"F10", key::F10},
};
constexpr std::array kShiftNames{KeyName{"shift", key::ShiftMask}, KeyName{"ctrl", key::CtrlMask}};

// Looks a name up without regard to case, so pageup finds PageUp; what is the noun for the error
// text, as in no key 'F1'.
int16_t Named(const auto& table, const std::string& name, std::string_view what) {
    for (const KeyName& entry : table)
        if (com::EqualsNoCase(entry.name, name)) return entry.code;
    Refuse("no " + std::string(what) + " '" + name + "'");
}

// The UTF-16 units of UTF-8 text, as typing them gives KeyPress; text that is no UTF-8 is refused.
std::vector<int16_t> Utf16Units(const std::string& text) {
    std::vector<int16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte give the length of the sequence: 0xC3 >> 5 is 6, so
        // two bytes; 0xE2 >> 4 is 14, so three; 0xF0 >> 3 is 30, so four. A byte that fits none,
        // such as 0x80, gives 0 and is refused.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) Refuse("the text is no UTF-8");
        // The mask drops the length bits of the first byte: for two bytes 0x7F >> 2 is 0x1F, so
        // 0xC3 0xA9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
        uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (point < 0x10000) {
            units.push_back(static_cast<int16_t>(point));
        } else {
            // Points from 0x10000 up take a surrogate pair: 0x1F600 leaves 0xF600, whose upper
            // bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00. As int16_t both
            // come out negative, with the same bits.
            point -= 0x10000;
            units.push_back(static_cast<int16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<int16_t>(0xDC00 + (point & 0x3FF)));
        }
    }
    return units;
}

// Each line of a text, with a prefix.
void PrintLines(std::ostream& out, std::string_view prefix, const std::string& text) {
    // getline cuts at the line feed only, so the CR of a CR LF end is taken off below. Empty text
    // yields no line at all, so an error without details prints no details line.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << prefix << line << '\n';
    }
}

}  // namespace

ScriptRunner::ScriptRunner(DeskHost& host, controls::ScriptedUserDriver& driver, std::ostream& out,
                           Screenshot screenshot)
    : m_host(host), m_driver(driver), m_out(out), m_screenshot(std::move(screenshot)) {}

// Returns 1 if at least one line failed, else 0; a failed command does not stop the lines after
// it.
int ScriptRunner::Run(std::istream& script) {
    int result = 0;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before parsing, blank and comment lines included, so the number in a message is
        // the line's place in the script.
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& failure) {
            // The throw skipped RunLine's own call, so dialogs the command raised before failing
            // are printed here, ahead of its message.
            PrintNewErrors();
            m_out << "deskhost: line " << number << ": " << com::Error::From(failure).Description() << '\n';
            result = 1;
        }
        m_host.Idle();  // the next line may come from a person at a terminal
    }
    return result;
}

void ScriptRunner::RunLine(const std::string& line) {
    static constexpr std::array<Command, 19> kCommands{{
        {"expand", 1, 1, &ScriptRunner::Expand, "expand PATH"},
        {"collapse", 1, 1, &ScriptRunner::Collapse, "collapse PATH"},
        {"click", 1, 1, &ScriptRunner::Click, "click PATH"},
        {"dblclick", 1, 1, &ScriptRunner::DblClick, "dblclick PATH"},
        {"select", 1, 1, &ScriptRunner::Select, "select PATH"},
        {"refresh", 0, 0, &ScriptRunner::Refresh, "refresh"},
        {"sort", 1, kRest, &ScriptRunner::Sort, "sort COLUMN"},
        {"rename", 2, kRest, &ScriptRunner::Rename, "rename PATH NEWNAME"},
        {"move", 2, 2, &ScriptRunner::Move, "move PATH TOPATH"},
        {"delete", 1, 1, &ScriptRunner::Delete, "delete PATH"},
        {"report", 1, 1, &ScriptRunner::Report, "report PATH"},
        {"package", 1, 1, &ScriptRunner::Package, "package FILE.qop"},
        {"editor", 1, kRest, &ScriptRunner::ChooseEditor, "editor PATH-OF-PROGRAM"},
        {"galleries", 0, 0, &ScriptRunner::Galleries, "galleries"},
        {"pick", 1, 1, &ScriptRunner::PickChannel, "pick PATH"},
        {"key", 2, 3, &ScriptRunner::Key, "key tree|list KEY [shift|ctrl]"},
        {"type", 2, kRest, &ScriptRunner::Type, "type tree|list TEXT"},
        {"dump", 1, 1, &ScriptRunner::Dump, "dump tree|list|events|report|package|recent|editor|channel"},
        {"screenshot", 1, 1, &ScriptRunner::TakeScreenshot, "screenshot FILE.png"},
    }};
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return;
    std::vector<std::string> words = Words(line);
    // A line of nothing but a carriage return passes the test above, which skips only blanks and
    // tabs, yet has no words.
    if (words.empty()) return;
    const std::string name = words.front();
    const Args args(words.begin() + 1, words.end());
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        if (args.size() < command.minArgs || args.size() > command.maxArgs)
            Refuse("usage: " + std::string(command.usage));
        // Echoed only once the argument count fits and before the command runs, so its output
        // follows it; a usage error or unknown command is reported without an echo.
        m_out << "> " << line.substr(start) << '\n';
        (this->*command.run)(args);
        PrintNewErrors();
        return;
    }
    Refuse("unknown command '" + name + "'");
}

std::string ScriptRunner::KeyOf(const std::string& path) const { return KeyOfPath(m_host.Content().Server(), path); }

// Keys of the nodes above a path, top first and without the path itself: /Site/News/Item gives the
// keys of /Site and /Site/News. The search starts at 1 to pass the leading slash; a path that does
// not start with one gives none.
std::vector<std::string> ScriptRunner::AncestorKeys(const std::string& path) const {
    std::vector<std::string> keys;
    for (std::size_t slash = path.find('/', 1); path.starts_with('/') && slash != std::string::npos;
         slash = path.find('/', slash + 1))
        keys.push_back(KeyOf(path.substr(0, slash)));
    return keys;
}

com::Ptr<controls::Node> ScriptRunner::ShownNode(const std::string& path) const {
    const com::Ptr<controls::Node> node = m_host.TreeModel().Find(KeyOf(path));
    if (!node) Refuse("'" + path + "' is not shown in the tree");
    return node;
}

com::Ptr<controls::ListItem> ScriptRunner::ShownItem(const std::string& path) const {
    const com::Ptr<controls::ListItem> item = m_host.ListModel().Find(KeyOf(path));
    if (!item) Refuse("'" + path + "' is not shown in the list");
    return item;
}

void ScriptRunner::Expand(const Args& args) {
    const com::Ptr<controls::Node> node = ShownNode(args[0]);
    // UserToggle flips the branch, so without the test expanding an open branch would close it.
    if (!node->Expanded()) m_host.TreeModel().UserToggle(node);
}

void ScriptRunner::Collapse(const Args& args) {
    const com::Ptr<controls::Node> node = ShownNode(args[0]);
    if (node->Expanded()) m_host.TreeModel().UserToggle(node);
}

void ScriptRunner::Click(const Args& args) { m_host.TreeModel().UserClick(ShownNode(args[0])); }

void ScriptRunner::DblClick(const Args& args) { m_host.ListModel().UserDblClick(ShownItem(args[0])); }

void ScriptRunner::Select(const Args& args) { m_host.ListModel().UserClick(ShownItem(args[0])); }

void ScriptRunner::Refresh(const Args&) { m_host.RunMenuCommand(MenuCommand::Refresh, {}); }

void ScriptRunner::Sort(const Args& args) {
    std::string wanted = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) wanted += " " + args[i];
    for (const com::Ptr<controls::ColumnHeader>& column : m_host.ListModel().Columns()) {
        if (com::EqualsNoCase(column->Text(), wanted) || com::EqualsNoCase(column->Key(), wanted)) {
            m_host.ListModel().UserColumnClick(column);
            return;
        }
    }
    Refuse("the list has no column '" + wanted + "'");
}

// In place in the list when it shows the item, else in the tree when it shows the node, else as
// the context menu's Rename. An edit the host refuses is said so.
void ScriptRunner::Rename(const Args& args) {
    // rename /Site/Old New name passes the path and two more words, which become New name; a path
    // with blanks in it needs quotes.
    std::string name = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) name += " " + args[i];
    const std::string key = KeyOf(args[0]);
    if (const com::Ptr<controls::ListItem> item = m_host.ListModel().Find(key)) {
        if (!m_host.ListModel().UserBeginLabelEdit(item)) Refuse("'" + args[0] + "' cannot be renamed");
        m_host.ListModel().UserEndLabelEdit(name);
    } else if (const com::Ptr<controls::Node> node = m_host.TreeModel().Find(key)) {
        if (!m_host.TreeModel().UserBeginLabelEdit(node)) Refuse("'" + args[0] + "' cannot be renamed");
        m_host.TreeModel().UserEndLabelEdit(name);
    } else {
        m_host.RunMenuCommand(MenuCommand::Rename, key, name);
    }
}

// A drag from the list when it shows the node, else from the tree, onto the target in the tree
// when the tree shows it, else in the list.
void ScriptRunner::Move(const Args& args) {
    StartDrag(args[0]);
    if (!controls::OleDrag::DragInProgress()) Refuse("'" + args[0] + "' cannot be dragged");
    try {
        Drop(args[1]);
    } catch (...) {
        // A drop can fail with the drag still on, for instance when the target is not shown; it is
        // ended here, or it would hang over the next line. The test is needed because the drop may
        // have ended it already.
        if (controls::OleDrag::DragInProgress()) controls::OleDrag::UserCancelDrag();
        throw;
    }
}

void ScriptRunner::StartDrag(const std::string& path) {
    controls::ListView& list = m_host.ListModel();
    if (const com::Ptr<controls::ListItem> item = list.Find(KeyOf(path))) {
        const auto [x, y] = list.PointOf(item);
        list.UserMouseDown(kLeftButton, 0, x, y);
        list.UserMouseMove(kLeftButton, 0, x, y);
        return;
    }
    controls::TreeView& tree = m_host.TreeModel();
    const auto [x, y] = tree.PointOf(ShownNode(path));
    tree.UserMouseDown(kLeftButton, 0, x, y);
    tree.UserMouseMove(kLeftButton, 0, x, y);
}

void ScriptRunner::Drop(const std::string& path) {
    const std::string key = KeyOf(path);
    controls::TreeView& tree = m_host.TreeModel();
    if (const com::Ptr<controls::Node> node = tree.Find(key)) {
        const auto [x, y] = tree.PointOf(node);
        tree.UserDragOver(x, y);
        tree.UserDragDrop(x, y);
        return;
    }
    controls::ListView& list = m_host.ListModel();
    const auto [x, y] = list.PointOf(ShownItem(path));
    list.UserDragOver(x, y);
    list.UserDragDrop(x, y);
}

void ScriptRunner::Delete(const Args& args) { m_host.RunMenuCommand(MenuCommand::Delete, KeyOf(args[0])); }

void ScriptRunner::Report(const Args& args) {
    const std::string key = KeyOf(args[0]);
    if (!m_host.IsContainer(key)) Refuse("'" + args[0] + "' is not a container");
    m_host.RunMenuCommand(MenuCommand::Report, key);
}

// The person picks the file in the item selection's file dialog.
void ScriptRunner::Package(const Args& args) {
    // The answer has to wait in the driver before the host opens the dialog that asks for it.
    m_driver.QueueFile(args[0]);
    m_host.OpenPackage();
}

// The person types the path into the selection dialog and confirms it; a path the dialog does
// not accept (OK stays disabled) is given up with Cancel.
void ScriptRunner::ChooseEditor(const Args& args) {
    std::string path = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) path += " " + args[i];
    m_driver.QueueModal([path](controls::Form& form) {
        const com::Ptr<controls::Control> face(&form);
        ControlNamed<controls::TextBox>(face, "txtNewPath")->SetText(path);
        const com::Ptr<controls::CommandButton> ok = ControlNamed<controls::CommandButton>(face, "btnOk");
        (ok->Enabled() ? ok : ControlNamed<controls::CommandButton>(face, "btnCancel"))->UserClick();
    });
    m_host.ChooseEditor();
    // A cancel raises no error in the handler, so the outcome is read from the host: the command
    // counts as done only if the editor now is the path typed.
    if (m_host.Editor().Current() != path) Refuse("the dialog did not accept '" + path + "' as the HTML editor");
}

// The person looks at the galleries and clicks OK; what the dialog showed is printed.
void ScriptRunner::Galleries(const Args&) {
    m_driver.QueueFramedDialog([this](const controls::FramedDialogRequest& request) {
        m_out << "framed dialog \"" << request.title << "\" showing " << (request.control ? "the editor manager" : "nothing")
              << ", buttons:";
        for (const std::string& button : request.buttons) m_out << ' ' << button;
        m_out << '\n';
        PrintGalleryPages(request.control);
        // The answer holds one flag for each button in the request; with two buttons it is true,
        // false, which clicks the first. With none it stays empty, since front() on an empty
        // vector is undefined.
        std::vector<bool> clicked(request.buttons.size(), false);
        if (!clicked.empty()) clicked.front() = true;
        return clicked;
    });
    m_host.ShowGalleries();
}

// The person looks at each page of the manager's index tab in turn; each page's list is printed.
void ScriptRunner::PrintGalleryPages(const com::Ptr<com::Unknown>& manager) {
    // No pages are printed when the manager is no control or holds no GalleryTab; the tab is
    // looked for only if the query gave a control.
    const com::Ptr<controls::Control> face = com::Query<controls::Control>(manager);
    const com::Ptr<controls::IndexTab> tab = face ? ControlNamed<controls::IndexTab>(face, "GalleryTab") : nullptr;
    if (!tab) return;
    const std::vector<std::string> captions = tab->Captions();
    for (int16_t page = 0; page < tab->PageCount(); ++page) {
        tab->UserClickTab(page);
        m_out << "  " << captions[static_cast<std::size_t>(page)] << ':';
        for (const com::Ptr<controls::Control>& gallery : tab->PageControls(page))
            if (const auto list = ControlNamed<controls::ListView>(gallery, "lvItems"))
                for (std::size_t i = 0; const auto& item : list->Items()) m_out << (i++ ? ", " : " ") << item->Text();
        m_out << '\n';
    }
}

// The person opens the branches down to the channel in the gallery selection dialog, clicks it
// and presses Enter; a channel the dialog does not offer is given up with Escape.
void ScriptRunner::PickChannel(const Args& args) {
    const std::string key = KeyOf(args[0]);
    const std::vector<std::string> ancestors = AncestorKeys(args[0]);
    m_driver.QueueModal([key, ancestors](controls::Form& form) {
        const com::Ptr<controls::TreeView> tree = TreeViewOf(com::Ptr<com::Unknown>(&form));
        // Top-down order matters: opening one branch can bring in the nodes below it, where the
        // next ancestor is then found. Branches already open are left alone, as a toggle would
        // close them.
        for (const std::string& ancestor : ancestors)
            if (const com::Ptr<controls::Node> node = tree->Find(ancestor); node && !node->Expanded()) tree->UserToggle(node);
        const com::Ptr<controls::Node> node = tree->Find(key);
        if (!node) return form.UserPressEscape();
        tree->UserClick(node);
        form.UserPressEnter();
    });
    m_host.PickChannel();
    if (m_host.Channels().Picked() != key) Refuse("'" + args[0] + "' cannot be picked as a channel");
}

// A key pressed in the tree or the list, which has the focus.
void ScriptRunner::Key(const Args& args) {
    const int16_t code = Named(kKeyNames, args[1], "key");
    const int16_t shift = args.size() > 2 ? Named(kShiftNames, args[2], "shift") : int16_t{0};
    if (args[0] == "tree") m_host.TreeModel().UserKeyDown(code, shift);
    else if (args[0] == "list") m_host.ListModel().UserKeyDown(code, shift);
    else Refuse("usage: key tree|list KEY [shift|ctrl]");
}

void ScriptRunner::Type(const Args& args) {
    std::string text = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
    // Checked before the loop so that a wrong target is refused even for empty text, which would
    // press no key at all.
    if (args[0] != "tree" && args[0] != "list") Refuse("usage: type tree|list TEXT");
    // The whole text is converted before the first key press, so a refusal by Utf16Units leaves
    // nothing half typed.
    for (const int16_t unit : Utf16Units(text))
        args[0] == "tree" ? m_host.TreeModel().UserKeyPress(unit) : m_host.ListModel().UserKeyPress(unit);
}

void ScriptRunner::Dump(const Args& args) {
    if (args[0] == "tree") {
        m_out << DumpTree(m_host.TreeModel());
    } else if (args[0] == "list") {
        m_out << DumpList(m_host.ListModel(), m_host.List().CurrentContainerKey());
    } else if (args[0] == "events") {
        const auto& log = m_host.MainWindow()->Frame().EventLog();
        // Only events added since the last dump are printed: with 10 shown and 14 logged, the last
        // 4. The min keeps the start inside the log should it be shorter than the count, since
        // subspan past the end is undefined.
        m_out << DumpEvents(std::span(log).subspan(std::min(m_eventsShown, log.size())));
        m_eventsShown = log.size();
    } else if (args[0] == "report") {
        m_out << DumpReport(m_host.Reports().LastShown());
    } else if (args[0] == "package") {
        m_out << DumpPackage(m_host.Packages());
    } else if (args[0] == "recent") {
        m_out << DumpRecent(m_host.Packages().Recent());
    } else if (args[0] == "editor") {
        const std::string editor = m_host.Editor().Current();
        m_out << "HTML editor: " << (editor.empty() ? "(none chosen)" : editor) << '\n';
    } else if (args[0] == "channel") {
        const std::string picked = m_host.Channels().Picked();
        m_out << "picked channel: " << (picked.empty() ? "(none)" : m_host.Channels().PickedText() + " [" + picked + "]") << '\n';
    } else {
        Refuse("usage: dump tree|list|events|report|package|recent|editor|channel");
    }
}

void ScriptRunner::TakeScreenshot(const Args& args) {
    if (!m_screenshot) Refuse("screenshot needs the Qt front end, which this build of deskhost lacks");
    m_screenshot(args[0]);
    m_out << "screenshot written to " << args[0] << '\n';
}

void ScriptRunner::PrintNewErrors() {
    const auto& shown = m_driver.ErrorDialogs();
    // m_errorsShown is a member and moves on with the loop, so a dialog printed after one command
    // is not printed again after the next.
    for (; m_errorsShown < shown.size(); ++m_errorsShown) {
        PrintLines(m_out, "error: ", shown[m_errorsShown].message);
        PrintLines(m_out, "details: ", shown[m_errorsShown].details);
    }
}

}  // namespace deskhost
