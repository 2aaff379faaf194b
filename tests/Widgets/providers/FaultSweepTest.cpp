// Each action a person takes on the server's tree and list, run once for every server call it
// makes with that one call failing: the failure is shown at most once, the busy state and the compact
// representation end, nothing stays alive afterwards, and the same action once the server answers
// again shows all that a run without failure shows.
#include "SampleSite.h"
#include "ServerFixture.h"
#include "WidgetHarness.h"

#include "RecordingErrorDialog.h"

#include "OxCliCmn/GalleryTree.h"
#include "OxCliCmn/TreePlaceholders.h"
#include "providers/CPopulateQuorvaneObjects.h"
#include "providers/CQuorvaneDisplayItem.h"

#include "interfaces/NodeTypeMask.h"

#include "controls/ImageList.h"
#include "controls/Picture.h"
#include "controls/Screen.h"

#include <functional>
#include <optional>

namespace providers_test {

namespace {
using widgets_test::ShownErrors;

constexpr int32_t kPlanned = -2147220001;

// The icons a channel tree asks for.
com::Ptr<controls::ImageList> ChannelImages() {
    auto images = com::Make<controls::ImageList>();
    for (const char* key : {"ImportantChannel", "ImportantChannelSel", "Channel", "ChannelSel", "Channel_NR", "ChannelSel_NR"})
        images->Add(std::nullopt, key, controls::Picture::Stock(key));
    return images;
}

// What the actions work on: a server tree with the server root and "Channels" open, a list, and a
// bare tree for the gallery procedures.
struct Views {
    Views(const com::Ptr<ox::Session>& session, const com::Ptr<ox::Server>& server) : session(session), server(server) {
        provider->Init(session, server, false);
        listProvider->Init(session, server, false);
        tree = MakeTree(wiring, com::Make<NamingDisplay>(NodeNames(session, server)), provider, session, server);
        list = MakeList(wiring, com::Make<NamingDisplay>(NodeNames(session, server)), listProvider, session, server);
        tree->Add(sample::Server);
        tree->Expand(sample::Server);
        tree->Expand(sample::Channels);
        gallery->SetImageList(ChannelImages());
    }
    ~Views() {
        tree->UnInit();
        list->UnInit();
    }
    com::Ptr<controls::Node> TreeNode(const std::string& key) const { return tree->tvContainerNodes()->Item(com::Variant(key)); }

    com::Ptr<ox::Session> session;
    com::Ptr<ox::Server> server;
    Wiring wiring;
    com::Ptr<Panelkit::CPopulateQuorvaneObjects> provider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
    com::Ptr<Panelkit::CPopulateQuorvaneObjects> listProvider = com::Make<Panelkit::CPopulateQuorvaneObjects>();
    com::Ptr<Panelkit::QVTreeview> tree;
    com::Ptr<Panelkit::QVListview> list;
    com::Ptr<controls::TreeView> gallery = com::Make<controls::TreeView>();
};

// A tree branch as "text" per child, "text+" for a child still holding its placeholder.
std::string Branch(const com::Ptr<controls::Node>& node) {
    std::string shown;
    for (const auto& child : node->ChildNodes())
        shown += child->Text() + (OxCliCmn::IsBranchFilled(child) ? "" : "+") + "|";
    return shown;
}

struct Action {
    const char* what;
    std::function<void(Views&)> prepare;        // before the calls are counted
    std::function<void(Views&)> act;            // as the person does it; a failure passed on goes to the host
    std::function<void(Views&)> again;          // the same action once more, after a failed one
    std::function<std::string(Views&)> shown;  // what the person sees afterwards
};

void ToggleNews(Views& views) { views.tree->tvContainerNodes()->UserToggle(views.TreeNode(sample::News)); }

std::string DisplayTexts(Views& views) {
    auto item = com::Make<Panelkit::CQuorvaneDisplayItem>();
    item->InitByGUID(views.session, views.server, sample::News);
    return item->Name() + "|" + item->TypeName() + "|" + item->LastModifiedDate() + "|" + item->WorkflowState() + "|" +
           item->FullPath() + "|" + item->FullyQualifiedName();
}

const Action kActions[] = {
    {"opening a channel", [](Views&) {}, ToggleNews,
     [](Views& views) {
         if (views.TreeNode(sample::News)->Expanded()) ToggleNews(views);  // closed again first
         ToggleNews(views);
     },
     [](Views& views) { return Branch(views.TreeNode(sample::News)); }},
    {"listing a container", [](Views&) {}, [](Views& views) { views.list->PopulateItems(sample::News); },
     [](Views& views) { views.list->PopulateItems(sample::News); },
     [](Views& views) {
         std::string shown;
         for (int32_t i = 1; i <= views.list->Count(); ++i) shown += views.list->ListItems(i)->Text() + "|";
         return shown;
     }},
    {"refreshing a channel", [](Views& views) { views.tree->tvContainerNodes()->UserClick(views.TreeNode(sample::News)); },
     [](Views& views) { views.tree->Refresh(); },
     [](Views& views) { views.tree->Refresh(); },
     [](Views& views) { return Branch(views.TreeNode(sample::Channels)); }},
    {"the channel gallery tree", [](Views&) {},
     [](Views& views) {
         OxCliCmn::FillContainerTree(views.gallery, views.server, views.session, ox::ntChannel, 0, false, 1, true);
     },
     [](Views& views) {
         views.gallery->Clear();
         OxCliCmn::FillContainerTree(views.gallery, views.server, views.session, ox::ntChannel, 0, false, 1, true);
     },
     [](Views& views) { return Branch(views.gallery->RootNodes().front()); }},
    {"a display item's texts", [](Views&) {}, [](Views& views) { DisplayTexts(views); }, [](Views& views) { DisplayTexts(views); },
     DisplayTexts},
};

struct Outcome {
    int64_t calls = 0;   // server calls the action made
    int failures = 0;    // failures shown to the person or passed on to the host
    std::string shown;   // after the action, or after the action again once the server answers
};

class FaultSweep : public ServerFixture {
protected:
    // The screen lives as long as the program; a report's first use of it is no leak.
    void SetUp() override { controls::Screen::Instance(); }

    // The action on a fresh site and views, with the failing-th server call failing.
    Outcome Run(const Action& action, std::optional<int64_t> failing) {
        const int64_t liveBefore = com::Unknown::LiveObjects();
        Outcome outcome;
        {
            OpenSampleSite();
            Views views(Session(), Server());
            action.prepare(views);
            ShownErrors().clear();
            m_content->Calls().Clear();
            if (failing) m_content->Faults().FailAnyCall(*failing, kPlanned, "Planned: call " + std::to_string(*failing) + " fails.");
            outcome.failures = Failures([&] { action.act(views); });
            outcome.calls = m_content->Calls().Total();
            EXPECT_EQ(views.wiring.mainWindow->busyDepth, 0) << "busy state left on";
            EXPECT_NE(CompactOption(), "True") << "compact representation left on";
            if (failing) {
                m_content->Faults().Clear();
                EXPECT_EQ(Failures([&] { action.again(views); }), 0) << "the action failed again";
            }
            outcome.shown = action.shown(views);
        }
        m_content.reset();
        EXPECT_EQ(com::Unknown::LiveObjects(), liveBefore) << "objects left alive";
        return outcome;
    }

    static int Failures(const std::function<void()>& body) {
        ShownErrors().clear();
        int passedOn = 0;
        try {
            body();
        } catch (const com::Error&) {
            passedOn = 1;
        }
        return static_cast<int>(ShownErrors().size()) + passedOn;
    }
    std::string CompactOption() const {
        const auto& log = m_content->OptionLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->first == "CompactRepresentation") return it->second;
        return {};
    }
};

TEST_F(FaultSweep, every_failing_server_call_is_shown_once_and_the_action_recovers) {
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.what);
        const Outcome clean = Run(action, std::nullopt);
        ASSERT_EQ(clean.failures, 0);
        ASSERT_GT(clean.calls, 0);
        for (int64_t failing = 1; failing <= clean.calls; ++failing) {
            SCOPED_TRACE("call " + std::to_string(failing) + " of " + std::to_string(clean.calls) + " fails");
            const Outcome faulted = Run(action, failing);
            // Never shown twice; not shown only where a later call does the same work again (the
            // refresh looks the node up a second time), so the person still sees all of it.
            EXPECT_LE(faulted.failures, 1);
            EXPECT_EQ(faulted.shown, clean.shown);
        }
    }
}

}  // namespace
}  // namespace providers_test
