// The report viewer when its host closes it (UnInit) or lets go of it from inside a dialog the
// viewer shows: nothing freed is used, the command ends quietly and nothing stays alive once the
// window is closed.
#include "Doubles.h"
#include "ViewerFixture.h"

#include "CWebHosting.h"
#include "frmPageview.h"

#include "controls/Screen.h"

#include "support/LetGoSweep.h"
#include "support/TempFolder.h"

#include <fstream>

namespace pageview_test {
namespace {

using Pageview::CWebHosting;
using Pageview::frmPageview;
using test::LetGo;

struct ViewerWorld {
    test::TempFolder folder;
    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed{driver};
    com::Ptr<RecordingSession> session = com::Make<RecordingSession>();
    com::Ptr<InertServer> server = com::Make<InertServer>();
    com::Ptr<CWebHosting> hosting = com::Make<CWebHosting>();
    CWebHosting* const raw = hosting.Get();  // how the host calls: its reference may go meanwhile
    com::Ptr<controls::Menu> editMenu;
    std::function<void()> hook;

    ViewerWorld() {
        controls::Screen::Instance();  // made on first use and kept: not one of the objects counted
        const std::filesystem::path page = folder.Path() / "report.html";
        std::ofstream(page) << "<html><body><p>Alpha beta alpha</p></body></html>";
        hosting->Init(session, server, nullptr, "", "file://" + page.string(), 0);
        hosting->ShowURL();
        editMenu = frmPageview::OpenWindows().at(0)->EditMenu();
    }
    ~ViewerWorld() {
        for (const com::Ptr<frmPageview>& window : frmPageview::OpenWindows()) window->Unload();  // the person closes it
    }
    void OnEachCall(std::function<void()> h) { hook = std::move(h); }
    void LetGo(LetGo how) {
        if (how == LetGo::Release) hosting.Reset();
        else raw->UnInit();
    }
    std::size_t ErrorsShown() const { return driver.ErrorDialogs().size(); }
    // One Find dialog: the host acts while it is up, then the person presses the button.
    void AnswerFind(const std::string& text, const std::string& button) {
        driver.QueueModal([this, text, button](controls::Form& form) {
            if (hook) hook();
            if (!text.empty()) SearchBox(form)->UserType(text);
            Click(form, button);
        });
    }
};

TEST(LettingGo, the_viewer_survives_its_host_closing_it_while_Find_is_up) {
    const std::function<void(ViewerWorld&)> findToTheEnd = [](ViewerWorld& w) {
        w.AnswerFind("alpha", "btnFind");
        w.AnswerFind("", "btnFind");
        w.AnswerFind("", "btnFind");
        w.driver.QueueMessageBox(controls::mb::Ok);
        w.editMenu->UserClick(2);
    };
    const std::function<void(ViewerWorld&)> findThenCancel = [](ViewerWorld& w) {
        w.AnswerFind("beta", "btnFind");
        w.AnswerFind("", "btnCancel");
        w.editMenu->UserClick(2);
    };
    for (const auto& act : {findToTheEnd, findThenCancel})
        for (LetGo how : {LetGo::Release, LetGo::UnInit}) test::SweepLettingGo<ViewerWorld>(act, how);
}

}  // namespace
}  // namespace pageview_test
