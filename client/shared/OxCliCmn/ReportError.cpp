/*
 * Gathers everything known about a failure and shows it in a dialog. ReportError looks for the
 * server's record, lays out that record or else the local description, resets the mouse pointer
 * and then calls the dialog. The details are complete before the dialog is created, so when
 * reading the record fails, no dialog appears. Nothing is caught here and no state is kept between
 * reports.
 */
#include "OxCliCmn/ReportError.h"

#include "interfaces/ClassIds.h"

#include "controls/Screen.h"

#include "com/Registry.h"

#include <span>
#include <string>
#include <vector>

namespace OxCliCmn {

namespace {
constexpr std::string_view kLineEnd = "\r\n";

// Lines joined by CR LF, with no line end after the last.
std::string JoinLines(std::span<const std::string> lines) {
    std::string text;
    // The line end goes in front of every line but the first, so an empty span gives an empty
    // text.
    for (std::size_t i = 0; i < lines.size(); ++i) text.append(i == 0 ? "" : kLineEnd).append(lines[i]);
    return text;
}

std::string ClientSource(std::string_view moduleName, std::string_view procedureName) {
    std::string text(moduleName);
    return text.append("::").append(procedureName);
}

// The server's record; its properties are read in the order the server documents them.
std::string RecordDetails(ox::ServerError& record, const std::string& clientSource) {
    // The values are read into locals first because the operands of + have no fixed evaluation
    // order; read inside the "Source" line, its three parts could be fetched in another order.
    const std::string number = std::to_string(record.Number());
    const std::string description = record.Description();
    const std::string severity = std::to_string(record.Severity());
    const std::string sourceText1 = record.SourceText1();
    const std::string sourceText2 = record.SourceText2();
    const std::string sourceNumber = std::to_string(record.SourceNumber());
    const std::string debugInfo = record.DebugInfo();
    const std::string extraInfo = record.ExtraInfo();
    const std::string action = record.RecommendedAction();
    const std::string lines[] = {
        "Error: \t\t\t" + number,
        "Description: \t\t" + description,
        "Severity: \t\t\t" + severity,
        "Source: \t\t\t" + sourceText1 + " " + sourceText2 + " " + sourceNumber,
        "Debug info:\t\t" + debugInfo,
        "Extra info:\t\t" + extraInfo,
        "Client Source: \t\t" + clientSource,
        "Recommended Action: \t" + action,
    };
    return JoinLines(lines);
}

std::string LocalDetails(const std::string& description, const std::string& clientSource) {
    const std::string lines[] = {"Error: \t\t\t" + description, "Source: \t\t\t" + clientSource};
    return JoinLines(lines);
}

com::Ptr<ox::ServerError> FindRecord(const com::Ptr<ox::Session>& session, const std::string& description) {
    // The description is the key of the lookup, so without one, or without a session, there is
    // nothing to ask. The null result sends ReportError to LocalDetails.
    if (!session || description.empty()) return {};
    return session->GetErrorInfo(description);
}

void ShowErrorDialog(std::string message, std::string details) {
    com::Ptr<com::Unknown> dialog = com::Registry::Instance().CreateObject(ox::PROGID_CommonDlg);
    // The dialog method is called by name with positional arguments: message first, then details.
    std::vector<com::Variant> args{com::Variant(std::move(message)), com::Variant(std::move(details))};
    com::Invoke(dialog, "ShowErrorMsg", com::CallKind::Method, args);
}
}  // namespace

void ReportError(const com::Ptr<ox::Session>& session, const com::Error& error, std::string_view moduleName,
                 std::string_view procedureName, std::string_view message) {
    // An owned copy, since message is only a view and the text is moved into the dialog's argument
    // below.
    std::string shown(message.empty() ? DefaultErrorMessage : message);
    const std::string clientSource = ClientSource(moduleName, procedureName);
    const com::Ptr<ox::ServerError> record = FindRecord(session, error.Description());
    std::string details = record ? RecordDetails(*record, clientSource) : LocalDetails(error.Description(), clientSource);
    // An hourglass the failed operation set must not stay on behind the dialog.
    controls::Screen::Instance().SetMousePointer(controls::pointer::Default);
    ShowErrorDialog(std::move(shown), std::move(details));
}

}  // namespace OxCliCmn
