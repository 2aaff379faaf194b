#include "host/ChannelPicker.h"

#include "host/WidgetModels.h"

#include "interfaces/NodeTypeMask.h"

#include "com/Dispatch.h"
#include "com/Registry.h"

namespace deskhost {

namespace {
constexpr int32_t kQuorvaneSelect = 2;  // eDIALOG_TYPE QuorvaneSelect
}  // namespace

// In the order the control expects: its dialog options, Init, then RestrictEdit for a key that is
// only ever picked.
// GCC 12 at -O3 follows the unwind path of the Init argument list into the string alternative of
// a Variant that holds an object and calls it maybe-uninitialized; it is never a string there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
ChannelPicker::ChannelPicker(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow)
    : m_picker(com::Registry::Instance().CreateObject("Panelkit.ctlItemSelect")) {
    com::LetProperty(m_picker, "Caption", "Channel:");
    const com::Ptr<com::Unknown> dialog = com::GetProperty(m_picker, "Dialog").ToObject();
    com::LetProperty(dialog, "DisplayType", com::Variant(kQuorvaneSelect));
    com::LetProperty(com::GetProperty(dialog, "Quorvane").ToObject(), "WantedQuorvaneTypes", com::Variant(ox::ntChannel));
    com::CallMethod(m_picker, "Init",
                    {com::Variant(content.Session()), com::Variant(content.Server()), com::Variant(mainWindow), false});
    com::CallMethod(m_picker, "RestrictEdit");
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

ChannelPicker::~ChannelPicker() { com::CallMethod(m_picker, "UnInit"); }

std::string ChannelPicker::Pick() {
    const std::string before = Picked();
    UserBrowse(m_picker);
    const std::string after = Picked();
    return after == before ? std::string() : after;
}

std::string ChannelPicker::Picked() const { return com::GetProperty(m_picker, "SelectedItemKey").ToString(); }

std::string ChannelPicker::PickedText() const { return com::GetProperty(m_picker, "txtSelectedItemText").ToString(); }

}  // namespace deskhost
