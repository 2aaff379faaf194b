#pragma once
// The host's objects a widget is wired to, as a host wires them: recording doubles of the
// provider and binders and fakes of the main window, server and session, all writing to one log.

#include "CallLog.h"
#include "FakeHost.h"
#include "RecordingBinders.h"
#include "RecordingProvider.h"

namespace widgets_test {

struct HostDoubles {
    Log log = std::make_shared<CallLog>();
    com::Ptr<RecordingProvider> provider = com::Make<RecordingProvider>(log);
    com::Ptr<RecordingAction> action = com::Make<RecordingAction>(log);
    com::Ptr<RecordingContextMenu> menu = com::Make<RecordingContextMenu>(log);
    com::Ptr<RecordingDragDrop> drag = com::Make<RecordingDragDrop>(log);
    com::Ptr<FakeMainWindow> window = com::Make<FakeMainWindow>(log);
    com::Ptr<FakeServer> server = com::Make<FakeServer>(log);
    com::Ptr<FakeSession> session = com::Make<FakeSession>();
};

}  // namespace widgets_test
