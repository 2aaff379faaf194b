// The item-selection control and its gallery dialog when their host lets go of them from inside
// the control's events, the busy state or the dialog: they live until the call returns and leave
// nothing alive.
#include "HostWindows.h"
#include "SampleSite.h"

#include "commondlg/CommonDialogObject.h"
#include "itemselect/ctlItemSelect.h"

#include "controls/Form.h"
#include "controls/ScriptedUserDriver.h"
#include "controls/Screen.h"

#include "support/LetGoSweep.h"
#include "support/RecordingSink.h"

#include "com/EventSource.h"

#include <gtest/gtest.h>

namespace itemselect_test {
namespace {

using namespace Panelkit;
using test::LetGo;

struct ControlWorld {
    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<outside::HostWindow> window = testing_shared::NewHostWindow();
    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed{driver};
    com::Ptr<ctlItemSelect> control = com::Make<ctlItemSelect>();
    ctlItemSelect* const raw = control.Get();  // how the host calls: its reference may go meanwhile
    com::Ptr<controls::TextBox> textBox = control->txtSelectedItem();
    com::Ptr<controls::CommandButton> button = control->btnBrowse();
    std::function<void()> hook;
    std::vector<std::string> heard;
    com::Ptr<test::RecordingSink> sink = com::Make<test::RecordingSink>(heard, "host");  // hears late-bound

    ControlWorld() {
        outside::CommonDialogObject::ClearCalls();
        controls::Screen::Instance();  // made on first use and kept: not one of the objects counted
        control->OnSelectedItemKeyChanged.Connect([this](const std::string&) { Hook(); });
        control->PropertyChanged.Connect([this](const std::string&) { Hook(); });
        window->Frame().ObserveBusy([this](bool) { Hook(); });  // the gallery dialog's busy state
        sink->OnEvent = [this](std::span<com::Variant>) { Hook(); };
        com::Advise(com::Ptr<com::Unknown>(control), ctlItemSelect::EventsIID, sink);
        control->Init(site->Session(), site->Server(), window, false);
    }
    void OnEachCall(std::function<void()> h) { hook = std::move(h); }
    void LetGo(LetGo how) {
        if (how == LetGo::Release) control.Reset();
        else raw->UnInit();
    }
    std::size_t ErrorsShown() const { return outside::CommonDialogObject::Calls().size(); }
    void Hook() const {
        if (hook) hook();
    }
    void UseMode(eDIALOG_TYPE type) { control->Dialog()->SetDisplayType(type); }
    // The gallery dialog: the host acts while it is up, then the person presses OK.
    void AnswerGallery() {
        UseMode(QuorvaneSelect);
        control->Dialog()->Quorvane()->SetWantedQuorvaneTypes(4);
        driver.QueueModal([this](controls::Form& form) {
            Hook();
            form.UserPressEnter();
        });
    }
};

struct Case {
    std::string name;
    std::function<void(ControlWorld&)> act;
};

TEST(LettingGo, the_item_selection_control_survives_its_host_letting_go_inside_its_events_and_dialogs) {
    const Case cases[] = {
        {"a file key set (the event twice)", [](ControlWorld& w) {
             w.UseMode(FileOpen);
             w.raw->SetSelectedItemKey("/srv/packages/site.qop");
         }},
        {"a typed text", [](ControlWorld& w) { w.textBox->UserType("/srv/typed.qop"); }},
        {"a file chosen by Browse", [](ControlWorld& w) {
             w.UseMode(FileSave);
             w.driver.QueueFile("/srv/chosen.qop");
             w.button->UserClick();
         }},
        {"a channel picked by Browse", [](ControlWorld& w) {
             w.AnswerGallery();
             w.button->UserClick();
         }},
        {"a width set", [](ControlWorld& w) { w.raw->SetSelectedItemWidth(3000); }},
    };
    for (const Case& c : cases)
        for (LetGo how : {LetGo::Release, LetGo::UnInit}) {
            SCOPED_TRACE(c.name);
            test::SweepLettingGo<ControlWorld>(c.act, how);
        }
}

}  // namespace
}  // namespace itemselect_test
