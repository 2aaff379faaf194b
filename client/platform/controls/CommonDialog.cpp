/*
 * Runs the file dialogs through the user driver and turns the answer into the dialog object's
 * state. ShowOpen and ShowSave share Show, which hands over the current properties, records
 * whether the person cancelled, and stores the chosen name, completed with the default extension
 * where needed.
 */
#include "controls/CommonDialog.h"

#include <filesystem>

#include "controls/ControlErrors.h"
#include "controls/UserDriver.h"

namespace controls {

namespace {
// The last dot counts only when it comes after the last slash: with "txt", "a.b/report" becomes
// "a.b/report.txt", while "a/report.b" stays as it is. A trailing dot also counts as an extension.
std::string WithDefaultExtension(std::string name, std::string_view defaultExt) {
    // Lets ".txt" and "txt" mean the same.
    if (!defaultExt.empty() && defaultExt.front() == '.') defaultExt.remove_prefix(1);
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (defaultExt.empty() || hasExtension) return name;
    return name + "." + std::string(defaultExt);
}
}  // namespace

// A name that ends in a slash gives an empty title.
std::string CommonDialog::FileTitle() const {
    const std::size_t slash = m_fileName.find_last_of("/\\");
    return slash == std::string::npos ? m_fileName : m_fileName.substr(slash + 1);
}

bool CommonDialog::ShowOpen() { return Show(false); }

bool CommonDialog::ShowSave() { return Show(true); }

bool CommonDialog::Show(bool save) {
    UserDriver& driver = RequireUserDriver(save ? "the file save dialog" : "the file open dialog");
    const std::optional<std::string> chosen = driver.FileDialog(
        {save ? FileDialogKind::Save : FileDialogKind::Open, m_title, m_filter, m_flags, m_initDir, m_fileName,
         m_defaultExt});
    // Recorded before the error is thrown, so code that catches it can already read Cancelled as
    // true.
    m_cancelled = !chosen;
    if (m_cancelled) {
        if (m_cancelError) throw err::Raise(err::Cancelled, "CommonDialog");
        return false;
    }
    // Programs here have no extension: an existing file picked to open is taken as it is. A name
    // the system refuses to look up (too long, ...) is simply not an existing file.
    std::error_code unreadable;
    const bool existing = !save && std::filesystem::is_regular_file(*chosen, unreadable);
    // When saving, existing is false, so a bare name gets the extension even if a file of that
    // bare name is there.
    m_fileName = existing ? *chosen : WithDefaultExtension(*chosen, m_defaultExt);
    return true;
}

// ShowOpen and ShowSave are published through wrappers that drop the result, and Cancelled is not
// in the table, so late-bound code detects a cancel by turning CancelError on.
const com::DispatchTable<CommonDialog>& CommonDialog::Members() {
    static const com::DispatchTable<CommonDialog> table{
        com::Get(1, "DialogTitle", &CommonDialog::DialogTitle), com::Let(1, "DialogTitle", &CommonDialog::SetDialogTitle),
        com::Get(2, "Filter", &CommonDialog::Filter),           com::Let(2, "Filter", &CommonDialog::SetFilter),
        com::Get(3, "Flags", &CommonDialog::Flags),             com::Let(3, "Flags", &CommonDialog::SetFlags),
        com::Get(4, "InitDir", &CommonDialog::InitDir),         com::Let(4, "InitDir", &CommonDialog::SetInitDir),
        com::Get(5, "FileName", &CommonDialog::FileName),       com::Let(5, "FileName", &CommonDialog::SetFileName),
        com::Get(6, "FileTitle", &CommonDialog::FileTitle),
        com::Get(7, "DefaultExt", &CommonDialog::DefaultExt),   com::Let(7, "DefaultExt", &CommonDialog::SetDefaultExt),
        com::Get(8, "CancelError", &CommonDialog::CancelError), com::Let(8, "CancelError", &CommonDialog::SetCancelError),
        com::Method(9, "ShowOpen", &CommonDialog::ShowOpenMember),
        com::Method(10, "ShowSave", &CommonDialog::ShowSaveMember),
    };
    return table;
}

}  // namespace controls
