/*
 * Runs a dialog from the values in a window's own store: it creates the control named there,
 * initialises it, lets the user driver show it, then writes the answers back to that store and the
 * window's place to the shared one. Load must come before ShowModal or Show. The control stays in
 * m_control until CloseControl releases it, at the end of ShowModal, before the next dialog or
 * when the window is destroyed. Windows made by NewWindow share one HostFrame, so their events and
 * busy calls end up together.
 */
#include "hostframe/HostWindow.h"

#include "hostframe/SettingsFile.h"

#include "controls/UserDriver.h"

#include "com/Registry.h"

#include <array>

namespace outside {

namespace {
constexpr char kSource[] = "Hostframe.MainWindow";

// The control's Init arguments, in order, by their names in the window's store.
constexpr std::array kInitObjects{"MODAL_DIALOG_SESSION", "MODAL_DIALOG_SERVER", "MODAL_DIALOG_NODE",
                                  "MODAL_DIALOG_SUBOBJECT"};

std::string AnswerName(int32_t answer) { return "MODAL_DIALOG_BUTTON" + std::to_string(answer) + "_CLICKED"; }

// A size in the window's store wins over the definition's.
int32_t SizeOr(ox::Settings& store, const char* name, int32_t fallback) {
    return store.Exists(name) ? store.Item(name).ToLong() : fallback;
}

// IdOfName throws for a name the control does not have, so the error is taken as a plain no.
// Without this check a control with no UnInit would fail on every close.
bool Answers(const com::Ptr<com::Unknown>& control, const char* member) {
    const auto dispatch = com::Query<com::Dispatch>(control);
    if (!dispatch) return false;
    try {
        dispatch->IdOfName(member);
        return true;
    } catch (const com::Error&) {
        return false;
    }
}
}  // namespace

com::Ptr<HostWindow> HostWindow::OpenMain(const std::filesystem::path& settingsFile, std::filesystem::path hostFolder) {
    return com::Make<HostWindow>(std::make_shared<HostFrame>(SettingsFile::Open(settingsFile), std::move(hostFolder)));
}

HostWindow::HostWindow(std::shared_ptr<HostFrame> frame) : m_frame(std::move(frame)) {}

HostWindow::~HostWindow() {
    try {
        CloseControl();
    } catch (const com::Error&) {
        // A window goes away whatever its control says while it is released.
    }
}

void HostWindow::DispatchEvent(const com::Ptr<ox::DbEvent>& event, int32_t) {
    if (!event) throw com::Error::Runtime(com::err::ObjectRequired, kSource, "DispatchEvent needs an event");
    m_frame->Deliver({event->Path(), event->EventName(), "DispatchEvent"});
}

void HostWindow::FireEvent(std::string& path, std::string& eventName) { m_frame->Deliver({path, eventName, "FireEvent"}); }

com::Ptr<ox::MainWindow> HostWindow::NewWindow() { return com::Make<HostWindow>(m_frame); }

// Host files are plain names inside the host's folder; a name that would lead elsewhere is refused.
std::string HostWindow::ResolvePath(const std::string& fileName) {
    const std::filesystem::path name(fileName);
    bool inside = !fileName.empty() && name.is_relative();
    // Any ".." part is refused, even in "forms/../dialog.axs", which would still end inside the
    // folder; "forms/dialog.axs" passes.
    for (const auto& part : name) inside = inside && part != "..";
    if (!inside)
        throw com::Error::Runtime(com::err::InvalidArgument, kSource,
                                  "\"" + fileName + "\" does not name a file in the host's folder");
    return (m_frame->HostFolder() / name).lexically_normal().string();
}

void HostWindow::Load(const std::string& path) { m_definition = DialogDefinition::Load(path); }

void HostWindow::ShowModal() {
    // A control left by an earlier Show is released first, since ShowDialog overwrites m_control.
    CloseControl();
    ShowDialog();
    CloseControl();
}

void HostWindow::Show() {
    CloseControl();
    ShowDialog();
}

void HostWindow::ShowDialog() {
    if (!m_definition)
        throw com::Error(DialogDefinitionError, kSource, "no dialog definition was loaded into the window");
    const std::string progId = m_properties->Item("MODAL_DIALOG_FRAMEOCX").ToString();
    if (progId.empty())
        throw com::Error::Runtime(com::err::InvalidArgument, kSource, "the window's store names no control to show");
    const com::Ptr<com::Unknown> control = com::Registry::Instance().CreateObject(progId);

    std::vector<com::Variant> args;
    for (const char* name : kInitObjects) args.push_back(m_properties->Item(name));
    // A window without a parent passes itself as the control's main window.
    args.emplace_back(com::Ptr<com::Unknown>(m_parent ? m_parent : com::Ptr<ox::MainWindow>(this)));
    args.emplace_back(m_properties->Exists("MODAL_DIALOG_READONLY") && m_properties->Item("MODAL_DIALOG_READONLY").ToBool());
    com::Invoke(control, "Init", com::CallKind::Method, args);
    // Kept only once Init has succeeded, so a control that failed to initialise never gets UnInit.
    m_control = control;

    controls::FramedDialogRequest request;
    request.title = m_properties->Item("MODAL_DIALOG_TILE").ToString();
    request.width = SizeOr(*m_properties, "MODAL_DIALOG_WIDTH", m_definition->width);
    request.height = SizeOr(*m_properties, "MODAL_DIALOG_HEIGHT", m_definition->height);
    request.control = control;
    for (const DialogButton& button : m_definition->buttons) request.buttons.push_back(button.caption);
    const std::string placeName = request.title + ".Placement";  // in the main store, kept between runs
    const com::Ptr<ox::Settings> kept = m_frame->Settings();
    // A place of another type than text is ignored, and the request goes out without one.
    if (kept && kept->Exists(placeName) && kept->Item(placeName).IsString())
        request.place = controls::ParseWindowPlace(kept->Item(placeName).ToString());
    std::optional<controls::WindowPlace> closedAt;
    // The callback writes to a local, so the driver must call it before FramedDialog returns; if
    // it is not called, the place kept earlier stays.
    request.closedAt = [&closedAt](const controls::WindowPlace& place) { closedAt = place; };
    std::vector<bool> clicked;
    try {
        clicked = controls::RequireUserDriver("the dialog \"" + request.title + "\"").FramedDialog(request);
    } catch (...) {
        // ShowModal's own closing call is skipped when this throws, so the control is released
        // here.
        CloseControl();
        throw;
    }
    // clicked follows the order in which the captions were added. With OK as 1 and Cancel as 2,
    // {false, true} writes only MODAL_DIALOG_BUTTON2_CLICKED.
    for (std::size_t i = 0; i < m_definition->buttons.size() && i < clicked.size(); ++i)
        if (clicked[i]) m_properties->SetItem(AnswerName(m_definition->buttons[i].answer), true);
    if (kept && closedAt) kept->SetItem(placeName, com::Variant(controls::TextOf(*closedAt)));  // after the answers
}

void HostWindow::CloseControl() {
    // Emptying m_control first makes a second call do nothing, even after UnInit has thrown.
    const com::Ptr<com::Unknown> control = std::move(m_control);
    if (control && Answers(control, "UnInit")) com::CallMethod(control, "UnInit");
}

const com::DispatchTable<HostWindow>& HostWindow::Members() {
    using W = HostWindow;
    static const com::DispatchTable<W> table{
        com::Method(1, "DispatchEvent", &W::DispatchEvent), com::Method(2, "FireEvent", &W::FireEvent),
        com::Method(3, "ShowBusy", &W::ShowBusy),           com::Get(4, "Settings", &W::Settings),
        com::Method(5, "NewWindow", &W::NewWindow),         com::Get(6, "ParentWindow", &W::ParentWindow),
        com::Set(6, "ParentWindow", &W::SetParentWindow),   com::Get(7, "Properties", &W::Properties),
        com::Method(8, "ResolvePath", &W::ResolvePath),     com::Method(9, "Load", &W::Load),
        com::Method(10, "ShowModal", &W::ShowModal),        com::Method(11, "Show", &W::Show),
    };
    return table;
}

}  // namespace outside
