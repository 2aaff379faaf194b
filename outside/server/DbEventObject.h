/*
 * Holds two independent texts that start out empty and are filled in through the setters. Nothing
 * is checked, so an event whose setters were not called reads as two empty strings.
 */
#pragma once
// One database-change notification: a path and an event name, both set by the sender.

#include "interfaces/DbEvent.h"

#include "com/Object.h"

namespace outside {

class DbEventObject final : public com::Object<DbEventObject, ox::DbEvent> {
public:
    std::string Path() override { return m_path; }
    void SetPath(const std::string& path) override { m_path = path; }
    std::string EventName() override { return m_eventName; }
    void SetEventName(const std::string& name) override { m_eventName = name; }

    static const com::DispatchTable<DbEventObject>& Members() {
        // A property's getter and setter share one number, 1 for Path and 2 for EventName, so a
        // new property needs a number of its own, used for both of its entries.
        static const com::DispatchTable<DbEventObject> table{
            com::Get(1, "Path", &DbEventObject::Path),           com::Let(1, "Path", &DbEventObject::SetPath),
            com::Get(2, "EventName", &DbEventObject::EventName), com::Let(2, "EventName", &DbEventObject::SetEventName),
        };
        return table;
    }

private:
    std::string m_path;
    std::string m_eventName;
};

}  // namespace outside
