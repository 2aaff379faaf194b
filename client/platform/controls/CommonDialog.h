#pragma once
// CommonDialog: the file open and save dialogs, shown through the user driver. A confirmed choice
// becomes FileName (with DefaultExt added when the chosen name has no extension); a cancel leaves
// FileName as it was, sets Cancelled and, with CancelError on, fails with 32755.

#include "com/Object.h"

#include <string>

namespace controls {

// Flags, numbered as the common dialog numbers them.
namespace cdl {
inline constexpr int32_t ReadOnly = 0x1;
inline constexpr int32_t OverwritePrompt = 0x2;
inline constexpr int32_t HideReadOnly = 0x4;
inline constexpr int32_t PathMustExist = 0x800;
inline constexpr int32_t FileMustExist = 0x1000;
inline constexpr int32_t Explorer = 0x80000;
inline constexpr int32_t LongNames = 0x200000;
}  // namespace cdl

class CommonDialog final : public com::Object<CommonDialog> {
public:
    const std::string& DialogTitle() const { return m_title; }
    void SetDialogTitle(std::string title) { m_title = std::move(title); }
    const std::string& Filter() const { return m_filter; }
    void SetFilter(std::string filter) { m_filter = std::move(filter); }
    int32_t Flags() const { return m_flags; }
    void SetFlags(int32_t flags) { m_flags = flags; }
    const std::string& InitDir() const { return m_initDir; }
    void SetInitDir(std::string dir) { m_initDir = std::move(dir); }
    const std::string& FileName() const { return m_fileName; }
    void SetFileName(std::string name) { m_fileName = std::move(name); }
    std::string FileTitle() const;  // the file name without its folder
    const std::string& DefaultExt() const { return m_defaultExt; }
    void SetDefaultExt(std::string ext) { m_defaultExt = std::move(ext); }
    bool CancelError() const { return m_cancelError; }
    void SetCancelError(bool on) { m_cancelError = on; }
    bool Cancelled() const { return m_cancelled; }  // the last dialog was cancelled

    // True when the person chose a file. No user driver: error NoUserDriver, nothing changed.
    bool ShowOpen();
    bool ShowSave();

    static const com::DispatchTable<CommonDialog>& Members();

private:
    bool Show(bool save);
    void ShowOpenMember() { ShowOpen(); }
    void ShowSaveMember() { ShowSave(); }

    std::string m_title;
    std::string m_filter;
    int32_t m_flags = 0;
    std::string m_initDir;
    std::string m_fileName;
    std::string m_defaultExt;
    bool m_cancelError = false;
    bool m_cancelled = false;
};

}  // namespace controls
