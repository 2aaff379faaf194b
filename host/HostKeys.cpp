/*
 * Listens for key presses in both views and turns F5 and Delete into menu commands, ignoring other
 * keys.
 */
#include "host/HostKeys.h"

#include "host/DeskHost.h"

#include "controls/KeyCodes.h"

namespace deskhost {

HostKeys::HostKeys(DeskHost& host) : m_host(host) {
    m_connections.Add(host.TreeModel().KeyDown, [this](int16_t& keyCode, int16_t) { OnKey(Side::Tree, keyCode); });
    m_connections.Add(host.ListModel().KeyDown, [this](int16_t& keyCode, int16_t) { OnKey(Side::List, keyCode); });
}

void HostKeys::OnKey(Side side, int16_t keyCode) {
    if (keyCode == controls::key::F5) return m_host.RunMenuCommand(MenuCommand::Refresh, {});
    if (keyCode != controls::key::Delete) return;
    // Goes by the menu's own rules, so with nothing selected Delete finds its command not enabled
    // and does nothing.
    const MenuState state = m_host.MenuFor(side, true);
    if (state.Enabled(MenuCommand::Delete)) m_host.RunMenuCommand(MenuCommand::Delete, state.key);
}

}  // namespace deskhost
