#pragma once
// UserDriver: the one place where anything that would wait for a person goes: a modal form, a
// message box, a file dialog, the error dialog, help, the browser's print and save prompts, and a
// framed dialog around a hosted control. Headless, tests install a driver that answers and records
// (ScriptedUserDriver); the Qt front end installs one that shows the real thing. With no driver
// installed every such call fails at once with error NoUserDriver instead of hanging.
//
// The driver is one per process (this library is shared), installed by whoever owns the event
// loop: the host program, the Qt front end or a test.

#include "com/Error.h"
#include "com/Ptr.h"
#include "controls/WindowPlace.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class Form;

// The error raised when something would wait for a person and no driver is installed.
inline constexpr int32_t NoUserDriver = com::err::ObjectErrorBase + 0x1001;

// Message box style flags and results, numbered as the system message box numbers them.
namespace mb {
inline constexpr int32_t OkOnly = 0;
inline constexpr int32_t OkCancel = 1;
inline constexpr int32_t AbortRetryIgnore = 2;
inline constexpr int32_t YesNoCancel = 3;
inline constexpr int32_t YesNo = 4;
inline constexpr int32_t RetryCancel = 5;
inline constexpr int32_t Critical = 16;
inline constexpr int32_t Question = 32;
inline constexpr int32_t Exclamation = 48;
inline constexpr int32_t Information = 64;
inline constexpr int32_t DefaultButton2 = 256;
inline constexpr int32_t DefaultButton3 = 512;
inline constexpr int32_t ApplicationModal = 0;
inline constexpr int32_t SystemModal = 4096;

inline constexpr int32_t Ok = 1;
inline constexpr int32_t Cancel = 2;
inline constexpr int32_t Abort = 3;
inline constexpr int32_t Retry = 4;
inline constexpr int32_t Ignore = 5;
inline constexpr int32_t Yes = 6;
inline constexpr int32_t No = 7;
}  // namespace mb

struct MessageBoxRequest {
    std::string text;
    int32_t style = mb::OkOnly;  // buttons + icon + default button, as the caller passed them
    std::string title;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string filter;   // "Description|*.ext|Other|*.*"
    int32_t flags = 0;    // the common dialog's flags, as set by the caller
    std::string initDir;
    std::string fileName; // the name shown at first
    std::string defaultExt;
};

struct ErrorDialogRequest {
    std::string message;
    std::string details;
};

struct HelpRequest {
    std::string file;     // help file path, with an optional ">window" suffix
    int32_t command = 0;  // 0 = display topic
    std::string topic;    // the command's data
};

struct PrintRequest {
    std::string url;      // the page to print
    bool prompt = true;   // false when the caller asked not to prompt
};

struct SaveRequest {
    std::string url;          // the page to save
    std::string suggestedName;
};

struct FramedDialogRequest {
    std::string title;
    int32_t width = 0;   // twips; 0 leaves the size to the driver
    int32_t height = 0;
    com::Ptr<com::Unknown> control;    // the hosted control object
    std::vector<std::string> buttons;  // captions, left to right
    std::optional<WindowPlace> place;  // where the person left it last; nothing: over its owner
    std::function<void(const WindowPlace&)> closedAt;  // told where it was when it closed
};

class UserDriver {
public:
    virtual ~UserDriver() = default;

    // Shows the form modally and returns once it is hidden or unloaded; the driver acts on the
    // form through its user entry points (typing, clicking) as the person would.
    virtual void RunModal(Form& form) = 0;
    // The pressed button, as an mb result.
    virtual int32_t MessageBox(const MessageBoxRequest& request) = 0;
    // The chosen file name, or nothing when the person cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    virtual void ErrorDialog(const ErrorDialogRequest& request) = 0;
    virtual void Help(const HelpRequest& request) = 0;
    // True when the person confirmed printing.
    virtual bool PrintPrompt(const PrintRequest& request) = 0;
    // The file to save to, or nothing when the person cancelled.
    virtual std::optional<std::string> SavePrompt(const SaveRequest& request) = 0;
    // Shows the control in a frame with the buttons and returns, per button, whether it was
    // clicked (one entry per caption).
    virtual std::vector<bool> FramedDialog(const FramedDialogRequest& request) = 0;
};

// Installs the process's driver (not owned; it must outlive its installation) and returns the one
// it replaces; nullptr uninstalls.
UserDriver* InstallUserDriver(UserDriver* driver);
void UninstallUserDriver();
UserDriver* InstalledUserDriver();
// The installed driver, or error NoUserDriver naming what could not be shown.
UserDriver& RequireUserDriver(std::string_view what);

// Installs a driver for the lifetime of the scope and puts the previous one back afterwards.
class ScopedUserDriver {
public:
    explicit ScopedUserDriver(UserDriver& driver) : m_previous(InstallUserDriver(&driver)) {}
    ~ScopedUserDriver() { InstallUserDriver(m_previous); }
    ScopedUserDriver(const ScopedUserDriver&) = delete;
    ScopedUserDriver& operator=(const ScopedUserDriver&) = delete;

private:
    UserDriver* m_previous;
};

}  // namespace controls
