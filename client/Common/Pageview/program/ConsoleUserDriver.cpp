/*
 * Stands in for a person at dialogs and prompts: each request is printed to the output stream, and
 * those that need an answer read it from the script. Modal forms take as many lines as they need
 * to become hidden, file and print prompts take exactly one, and message boxes, errors, help and
 * framed dialogs take none. The front end's main loop reads through the same NextLine, so the
 * order of lines in the script must follow the order in which the viewer asks.
 */
#include "ConsoleUserDriver.h"

#include "ConsoleText.h"

#include "controls/CommandButton.h"
#include "controls/Form.h"
#include "controls/TextBox.h"

#include <array>
#include <istream>
#include <ostream>

namespace Pageview {

namespace {
namespace mb = controls::mb;

// The results of a message box's buttons, left to right, by its button style.
constexpr std::array<std::array<int32_t, 3>, 6> kButtons{{
    {mb::Ok, 0, 0},
    {mb::Ok, mb::Cancel, 0},
    {mb::Abort, mb::Retry, mb::Ignore},
    {mb::Yes, mb::No, mb::Cancel},
    {mb::Yes, mb::No, 0},
    {mb::Retry, mb::Cancel, 0},
}};

// The low three bits choose the row and bits 8 and 9 the button in it. Style 0x103 gives row 3 and
// position 1, so No. Style 0x204 gives row 4 and position 2, an empty place, so the first button,
// Yes, is taken. The remainder keeps row values 6 and 7 inside the table.
int32_t DefaultButton(int32_t style) {
    const auto& buttons = kButtons[static_cast<std::size_t>(style & 0x7) % kButtons.size()];
    const std::size_t chosen = static_cast<std::size_t>((style >> 8) & 0x3);
    return chosen < buttons.size() && buttons[chosen] != 0 ? buttons[chosen] : buttons[0];
}

// Searches depth first: a control is compared before its children, and its children before its
// next sibling, so the first of several equal names in that order is returned. No match gives an
// empty pointer.
com::Ptr<controls::Control> FindControl(const std::vector<com::Ptr<controls::Control>>& controls,
                                        std::string_view name) {
    for (const com::Ptr<controls::Control>& control : controls) {
        if (control->Name() == name) return control;
        if (com::Ptr<controls::Control> inner = FindControl(control->Children(), name)) return inner;
    }
    return {};
}

// The form's control of kind T by name; another name or kind fails with error 5.
template <class T>
com::Ptr<T> RequireControl(const controls::Form& form, const std::string& name) {
    if (com::Ptr<T> control = com::Query<T>(FindControl(form.Children(), name))) return control;
    throw com::Error::Runtime(com::err::InvalidArgument, "pageview", "no such control: '" + name + "'");
}

// "verb rest": the verb and what follows its blank.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
    // Only the first blank splits, so later blanks stay in the rest. Without a blank the whole
    // text is the verb and the rest is empty.
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}
}  // namespace

std::optional<std::string> ConsoleUserDriver::NextLine() {
    std::string line;
    // A last line without a line break still counts as a line; the call after it reports the end.
    if (!std::getline(m_script, line)) return std::nullopt;
    return line;
}

void ConsoleUserDriver::RunModal(controls::Form& form) {
    m_out << "[dialog] " << ConsoleText(form.Caption()) << "\n";
    // Tested again after each line, because any action may hide the form. A form already hidden
    // takes no line from the script.
    while (form.Visible()) {
        const std::optional<std::string> line = NextLine();
        if (!line) {
            form.UserClose();
            // Leaves even if the form is still visible after the close: with the script ended, no
            // further line could hide it and the loop would not finish.
            return;
        }
        try {
            ActOnForm(form, *line);
        } catch (const com::Error& error) {  // a mistyped action is the script's, not the dialog's
            m_out << "pageview: " << error.Description() << "\n";
        }
    }
}

void ConsoleUserDriver::ActOnForm(controls::Form& form, const std::string& action) {
    const auto [verb, rest] = SplitWord(action);
    if (verb == "type") {
        // The second split keeps blanks in the typed text: "type txtFind net sales" types "net
        // sales" into txtFind.
        const auto [name, text] = SplitWord(rest);
        RequireControl<controls::TextBox>(form, name)->UserType(text);
    } else if (verb == "click") {
        RequireControl<controls::CommandButton>(form, rest)->UserClick();
    } else if (verb == "enter") {
        form.UserPressEnter();
    } else if (verb == "close") {
        form.UserClose();
    } else {
        throw com::Error::Runtime(com::err::InvalidArgument, "pageview", "unknown dialog action '" + action + "'");
    }
}

int32_t ConsoleUserDriver::MessageBox(const controls::MessageBoxRequest& request) {
    m_out << "[message] " << request.title << ": " << request.text << "\n";
    return DefaultButton(request.style);
}

std::optional<std::string> ConsoleUserDriver::AskFileName() {
    std::optional<std::string> name = NextLine();
    // An empty line and the end of the script both come back as no name, so callers have one case
    // for cancel.
    if (name && name->empty()) return std::nullopt;
    return name;
}

std::optional<std::string> ConsoleUserDriver::FileDialog(const controls::FileDialogRequest& request) {
    m_out << "[file dialog] " << request.title << "\n";
    return AskFileName();
}

void ConsoleUserDriver::ErrorDialog(const controls::ErrorDialogRequest& request) {
    m_out << "[error] " << request.message << "\n" << request.details << "\n";
}

void ConsoleUserDriver::Help(const controls::HelpRequest& request) {
    m_out << "[help] " << request.file << " topic " << request.topic << "\n";
}

bool ConsoleUserDriver::PrintPrompt(const controls::PrintRequest& request) {
    m_out << "[print] " << request.url << "\n";
    const std::optional<std::string> answer = NextLine();
    return answer && !answer->empty();
}

std::optional<std::string> ConsoleUserDriver::SavePrompt(const controls::SaveRequest& request) {
    m_out << "[save as] " << request.url << " (suggested " << request.suggestedName << ")\n";
    return AskFileName();
}

std::vector<bool> ConsoleUserDriver::FramedDialog(const controls::FramedDialogRequest& request) {
    m_out << "[framed dialog] " << request.title << "\n";
    // One false for each button asked for, so the result has the size of the request.
    return std::vector<bool>(request.buttons.size(), false);
}

}  // namespace Pageview
