/*
 * Stands in for the person in headless runs: answers are queued beforehand, and the code under
 * test then calls the driver as it would any other. A call first notes its kind in m_order and
 * what it was asked to show in that kind's own list, and only then takes its answer through Take,
 * so a call that fails for want of an answer is on record too. ErrorDialog and Help take no answer
 * and are just recorded.
 */
#include "controls/ScriptedUserDriver.h"

#include "controls/Form.h"

namespace controls {

// Kinds have separate queues, so only the order within one kind matters: a file answer may be
// queued before or after a message box answer. The text in what ends the error message, as in "no
// answer queued for the message box 'Save?'".
template <class T>
T ScriptedUserDriver::Take(std::deque<T>& queue, std::string_view what) {
    if (queue.empty())
        throw com::Error::Runtime(com::err::InvalidArgument, "ScriptedUserDriver",
                                  "no answer queued for " + std::string(what));
    // The answer leaves the queue before it is used. A modal action that opens a second modal form
    // therefore finds the next answer in front, not itself.
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

void ScriptedUserDriver::QueueModal(ModalAction action) { m_modalAnswers.push_back(std::move(action)); }
void ScriptedUserDriver::QueueMessageBox(int32_t result) { m_messageBoxAnswers.push_back(result); }
void ScriptedUserDriver::QueueFile(std::string fileName) { m_fileAnswers.emplace_back(std::move(fileName)); }
// Cancelling is an answer of its own, an empty optional in the queue; an empty queue throws
// instead.
void ScriptedUserDriver::QueueFileCancel() { m_fileAnswers.emplace_back(std::nullopt); }
void ScriptedUserDriver::QueuePrint(bool confirm) { m_printAnswers.push_back(confirm); }
void ScriptedUserDriver::QueueSave(std::optional<std::string> fileName) { m_saveAnswers.push_back(std::move(fileName)); }
void ScriptedUserDriver::QueueFramedDialog(std::vector<bool> clicked) {
    // A fixed answer is wrapped as an action that ignores the request, so both overloads share one
    // queue and keep their order.
    m_framedAnswers.emplace_back([clicked = std::move(clicked)](const FramedDialogRequest&) { return clicked; });
}
void ScriptedUserDriver::QueueFramedDialog(FramedAction action) { m_framedAnswers.push_back(std::move(action)); }

bool ScriptedUserDriver::AllAnswersUsed() const {
    return m_modalAnswers.empty() && m_messageBoxAnswers.empty() && m_fileAnswers.empty() && m_printAnswers.empty() &&
           m_saveAnswers.empty() && m_framedAnswers.empty();
}

void ScriptedUserDriver::RunModal(Form& form) {
    m_order.push_back(Kind::Modal);
    m_modalForms.push_back(form.Caption());
    // The caption was recorded before the action runs, so a caption the action changes does not
    // show in ModalForms.
    Take(m_modalAnswers, "the modal form '" + form.Caption() + "'")(form);
}

int32_t ScriptedUserDriver::MessageBox(const MessageBoxRequest& request) {
    m_order.push_back(Kind::MessageBox);
    m_messageBoxes.push_back(request);
    return Take(m_messageBoxAnswers, "the message box '" + request.text + "'");
}

std::optional<std::string> ScriptedUserDriver::FileDialog(const FileDialogRequest& request) {
    m_order.push_back(Kind::FileDialog);
    m_fileDialogs.push_back(request);
    return Take(m_fileAnswers, "the file dialog '" + request.title + "'");
}

void ScriptedUserDriver::ErrorDialog(const ErrorDialogRequest& request) {
    m_order.push_back(Kind::ErrorDialog);
    m_errorDialogs.push_back(request);
}

void ScriptedUserDriver::Help(const HelpRequest& request) {
    m_order.push_back(Kind::Help);
    m_helps.push_back(request);
}

bool ScriptedUserDriver::PrintPrompt(const PrintRequest& request) {
    m_order.push_back(Kind::Print);
    m_prints.push_back(request);
    return Take(m_printAnswers, "the print prompt for '" + request.url + "'");
}

std::optional<std::string> ScriptedUserDriver::SavePrompt(const SaveRequest& request) {
    m_order.push_back(Kind::Save);
    m_saves.push_back(request);
    return Take(m_saveAnswers, "the save prompt for '" + request.url + "'");
}

std::vector<bool> ScriptedUserDriver::FramedDialog(const FramedDialogRequest& request) {
    m_order.push_back(Kind::FramedDialog);
    m_framedDialogs.push_back(request);
    return Take(m_framedAnswers, "the framed dialog '" + request.title + "'")(request);
}

}  // namespace controls
