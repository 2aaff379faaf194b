#pragma once
// ScriptedUserDriver: the user driver of headless tests. Each call that needs an answer takes the
// next one queued for its kind and fails loudly (error 5 naming what was shown) when none is
// queued; every call is recorded, in order, so a test can assert what the person was shown.

#include "controls/UserDriver.h"

#include <deque>
#include <functional>

namespace controls {

class ScriptedUserDriver final : public UserDriver {
public:
    enum class Kind { Modal, MessageBox, FileDialog, ErrorDialog, Help, Print, Save, FramedDialog };

    using ModalAction = std::function<void(Form&)>;  // acts as the person; must close the form
    using FramedAction = std::function<std::vector<bool>(const FramedDialogRequest&)>;

    // Answers, each taken by the next call of its kind.
    void QueueModal(ModalAction action);
    void QueueMessageBox(int32_t result);
    void QueueFile(std::string fileName);
    void QueueFileCancel();
    void QueuePrint(bool confirm);
    void QueueSave(std::optional<std::string> fileName);  // nothing = cancel
    void QueueFramedDialog(std::vector<bool> clicked);
    void QueueFramedDialog(FramedAction action);

    // What was shown.
    const std::vector<Kind>& Order() const { return m_order; }
    const std::vector<std::string>& ModalForms() const { return m_modalForms; }  // form captions
    const std::vector<MessageBoxRequest>& MessageBoxes() const { return m_messageBoxes; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return m_fileDialogs; }
    const std::vector<ErrorDialogRequest>& ErrorDialogs() const { return m_errorDialogs; }
    const std::vector<HelpRequest>& Helps() const { return m_helps; }
    const std::vector<PrintRequest>& Prints() const { return m_prints; }
    const std::vector<SaveRequest>& Saves() const { return m_saves; }
    const std::vector<FramedDialogRequest>& FramedDialogs() const { return m_framedDialogs; }
    // True when every queued answer was used.
    bool AllAnswersUsed() const;

    void RunModal(Form& form) override;
    int32_t MessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    void ErrorDialog(const ErrorDialogRequest& request) override;
    void Help(const HelpRequest& request) override;
    bool PrintPrompt(const PrintRequest& request) override;
    std::optional<std::string> SavePrompt(const SaveRequest& request) override;
    std::vector<bool> FramedDialog(const FramedDialogRequest& request) override;

private:
    template <class T>
    static T Take(std::deque<T>& queue, std::string_view what);

    std::deque<ModalAction> m_modalAnswers;
    std::deque<int32_t> m_messageBoxAnswers;
    std::deque<std::optional<std::string>> m_fileAnswers;
    std::deque<bool> m_printAnswers;
    std::deque<std::optional<std::string>> m_saveAnswers;
    std::deque<FramedAction> m_framedAnswers;

    std::vector<Kind> m_order;
    std::vector<std::string> m_modalForms;
    std::vector<MessageBoxRequest> m_messageBoxes;
    std::vector<FileDialogRequest> m_fileDialogs;
    std::vector<ErrorDialogRequest> m_errorDialogs;
    std::vector<HelpRequest> m_helps;
    std::vector<PrintRequest> m_prints;
    std::vector<SaveRequest> m_saves;
    std::vector<FramedDialogRequest> m_framedDialogs;
};

}  // namespace controls
