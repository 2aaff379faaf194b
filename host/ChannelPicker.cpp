#include "host/ChannelPicker.h"

#include "host/WidgetModels.h"

#include "interfaces/NodeTypeMask.h"

#include "com/Dispatch.h"
#include "com/EventSource.h"
#include "com/Object.h"
#include "com/Registry.h"

#include <utility>

namespace deskhost {

namespace {
constexpr int32_t kQuorvaneSelect = 2;  // eDIALOG_TYPE QuorvaneSelect
const com::Guid kItemSelectEvents = com::Guid::Literal("{5DB9ADEF-4A3B-11D4-9F45-00B0D0285288}");  // __ctlItemSelect
}  // namespace

// Keeps the key of the last OnSelectedItemKeyChanged until the picker takes it.
class ChannelPicker::KeyChangeSink final : public com::Object<KeyChangeSink> {
public:
    void OnSelectedItemKeyChanged(const std::string& strNewKey) { m_changedTo = strNewKey; }
    std::string TakeChange() { return std::exchange(m_changedTo, {}); }

    static const com::DispatchTable<KeyChangeSink>& Members() {
        static const com::DispatchTable<KeyChangeSink> table{
            com::Method(1, "OnSelectedItemKeyChanged", &KeyChangeSink::OnSelectedItemKeyChanged)};
        return table;
    }

private:
    std::string m_changedTo;
};

// In the order the control expects: its dialog options, Init, then RestrictEdit for a key that is
// only ever picked.
// GCC 12 at -O3 follows the unwind path of the Init argument list into the string alternative of
// a Variant that holds an object and calls it maybe-uninitialized; it is never a string there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
ChannelPicker::ChannelPicker(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow)
    : m_picker(com::Registry::Instance().CreateObject("Panelkit.ctlItemSelect")), m_sink(com::Make<KeyChangeSink>()) {
    com::LetProperty(m_picker, "Caption", "Channel:");
    const com::Ptr<com::Unknown> dialog = com::GetProperty(m_picker, "Dialog").ToObject();
    com::LetProperty(dialog, "DisplayType", com::Variant(kQuorvaneSelect));
    com::LetProperty(com::GetProperty(dialog, "Quorvane").ToObject(), "WantedQuorvaneTypes", com::Variant(ox::ntChannel));
    com::CallMethod(m_picker, "Init",
                    {com::Variant(content.Session()), com::Variant(content.Server()), com::Variant(mainWindow), false});
    com::CallMethod(m_picker, "RestrictEdit");
    m_cookie = com::Advise(m_picker, kItemSelectEvents, m_sink);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

ChannelPicker::~ChannelPicker() {
    com::Unadvise(m_picker, m_cookie);
    com::CallMethod(m_picker, "UnInit");
}

std::string ChannelPicker::Pick() {
    m_sink->TakeChange();
    UserBrowse(m_picker);
    return m_sink->TakeChange();
}

std::string ChannelPicker::Picked() const { return com::GetProperty(m_picker, "SelectedItemKey").ToString(); }

std::string ChannelPicker::PickedText() const { return com::GetProperty(m_picker, "txtSelectedItemText").ToString(); }

}  // namespace deskhost
