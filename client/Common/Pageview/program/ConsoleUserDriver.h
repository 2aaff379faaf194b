#pragma once
// ConsoleUserDriver: the user driver of the pageview program when no windowing front end runs. It
// prints what it would show and takes the person's answers from the action script, one line each:
//
//   modal form     lines "type NAME TEXT", "click NAME", "enter", "close" until the form is hidden;
//                  the end of the script closes it by its close box
//   message box    answered with its default button
//   file / save    the next line is the file name, an empty line or the end cancels
//   print          the next line confirms unless it is empty or the script has ended

#include "controls/UserDriver.h"

#include <iosfwd>

namespace Pageview {

class ConsoleUserDriver final : public controls::UserDriver {
public:
    ConsoleUserDriver(std::istream& script, std::ostream& out) : m_script(script), m_out(out) {}

    void RunModal(controls::Form& form) override;
    int32_t MessageBox(const controls::MessageBoxRequest& request) override;
    std::optional<std::string> FileDialog(const controls::FileDialogRequest& request) override;
    void ErrorDialog(const controls::ErrorDialogRequest& request) override;
    void Help(const controls::HelpRequest& request) override;
    bool PrintPrompt(const controls::PrintRequest& request) override;
    std::optional<std::string> SavePrompt(const controls::SaveRequest& request) override;
    std::vector<bool> FramedDialog(const controls::FramedDialogRequest& request) override;

    // The next line of the script, or nothing at its end.
    std::optional<std::string> NextLine();

private:
    void ActOnForm(controls::Form& form, const std::string& action);
    std::optional<std::string> AskFileName();

    std::istream& m_script;
    std::ostream& m_out;
};

}  // namespace Pageview
