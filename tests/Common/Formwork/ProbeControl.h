/*
 * Late-bound calls find the control's methods by name in its dispatch table, and Init appends its
 * arguments to one list shared by all instances, which tests read and clear.
 */
#pragma once
// A control the dialog definition can create by ProgID ("FormworkTest.ProbeControl"): it records
// the arguments of each late-bound Init. Registered by the test program.

#include "com/Object.h"

#include <vector>

namespace formwork_test {

class IProbeControl : public virtual com::Dispatch {
public:
    // Lets a test query an object for this interface to recognise the probe.
    static constexpr com::Guid IID = com::Guid::Literal("{5A0C7E11-3B2D-4F60-9C1A-7D2E4B6F0001}");
};

class ProbeControl final : public com::Object<ProbeControl, IProbeControl> {
public:
    static constexpr const char* ProgId = "FormworkTest.ProbeControl";

    struct InitCall {
        com::Ptr<com::Unknown> session, server, node, subObject, mainWindow;
        bool readOnly = false;
    };
    // Created on first use and kept after the controls are gone. Its entries hold references until
    // a test clears them.
    static std::vector<InitCall>& Inits() {
        static std::vector<InitCall> calls;
        return calls;
    }

    void Init(com::Ptr<com::Unknown> session, com::Ptr<com::Unknown> server, com::Ptr<com::Unknown> node,
              com::Ptr<com::Unknown> subObject, com::Ptr<com::Unknown> mainWindow, bool readOnly) {
        Inits().push_back({session, server, node, subObject, mainWindow, readOnly});
    }
    // Does nothing, but is listed below so a late-bound UnInit call resolves.
    void UnInit() {}

    static const com::DispatchTable<ProbeControl>& Members() {
        static const com::DispatchTable<ProbeControl> table{
            com::Method(1, "Init", &ProbeControl::Init),
            com::Method(2, "UnInit", &ProbeControl::UnInit),
        };
        return table;
    }
};

}  // namespace formwork_test
