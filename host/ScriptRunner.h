#pragma once
// ScriptRunner: the headless mode's script of user actions, one command a line ('#' starts a
// comment). Each command acts on the control models as the person would (a click, the expand
// button, a double click, a column click, an in-place rename, a drag from one view onto a node
// of the other), then prints what the error dialog showed meanwhile. A line that cannot run is
// reported with its number and the script goes on; Run's result says whether every line ran.

#include "host/DeskHost.h"

#include "controls/ScriptedUserDriver.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace deskhost {

class ScriptRunner {
public:
    using Screenshot = std::function<void(const std::filesystem::path& file)>;  // empty: not available

    ScriptRunner(DeskHost& host, controls::ScriptedUserDriver& driver, std::ostream& out, Screenshot screenshot);

    int Run(std::istream& script);  // 0 when every line ran, 1 otherwise
    void RunLine(const std::string& line);  // a failing command passes its error on

    using Args = std::vector<std::string>;

private:
    void Expand(const Args& args);
    void Collapse(const Args& args);
    void Click(const Args& args);
    void DblClick(const Args& args);
    void Select(const Args& args);
    void Refresh(const Args& args);
    void Sort(const Args& args);
    void Rename(const Args& args);
    void Move(const Args& args);
    void Delete(const Args& args);
    void Report(const Args& args);
    void Package(const Args& args);
    void ChooseEditor(const Args& args);
    void Galleries(const Args& args);
    void PrintGalleryPages(const com::Ptr<com::Unknown>& manager);
    void PickChannel(const Args& args);
    void Key(const Args& args);
    void Type(const Args& args);
    void Dump(const Args& args);
    void TakeScreenshot(const Args& args);

    std::string KeyOf(const std::string& path) const;
    std::vector<std::string> AncestorKeys(const std::string& path) const;  // from the top; none for a GUID
    com::Ptr<controls::Node> ShownNode(const std::string& path) const;     // in the tree, or error 5
    com::Ptr<controls::ListItem> ShownItem(const std::string& path) const;  // in the list, or error 5
    void StartDrag(const std::string& path);
    void Drop(const std::string& path);
    void PrintNewErrors();

    DeskHost& m_host;
    controls::ScriptedUserDriver& m_driver;  // answers the file dialog of package
    std::ostream& m_out;
    Screenshot m_screenshot;
    std::size_t m_errorsShown = 0;  // error dialogs printed so far
    std::size_t m_eventsShown = 0;  // events dumped so far
};

}  // namespace deskhost
