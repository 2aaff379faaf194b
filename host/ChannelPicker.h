#pragma once
// ChannelPicker: "Pick channel..." through the item-selection control ("Panelkit.ctlItemSelect")
// in server mode, whose Browse opens the gallery selection dialog on the channels; the picked
// channel is what the person chose there, shown by its full path in the control. The picker hears
// of it as any late-bound host does: through a sink subscribed to the control's
// OnSelectedItemKeyChanged.

#include "server/ContentServer.h"

#include "interfaces/MainWindow.h"

#include <string>

namespace deskhost {

class ChannelPicker {
public:
    ChannelPicker(outside::ContentServer& content, com::Ptr<ox::MainWindow> mainWindow);
    ~ChannelPicker();
    ChannelPicker(const ChannelPicker&) = delete;
    ChannelPicker& operator=(const ChannelPicker&) = delete;

    // The gallery selection dialog, as the person opens it; the newly picked channel, or empty
    // when the person cancelled or picked the same channel again.
    std::string Pick();
    std::string Picked() const;  // the control's key: empty before the first pick
    std::string PickedText() const;  // what the control shows for it

private:
    class KeyChangeSink;

    com::Ptr<com::Unknown> m_picker;
    com::Ptr<KeyChangeSink> m_sink;
    int32_t m_cookie = 0;
};

}  // namespace deskhost
