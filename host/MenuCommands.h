#pragma once
// The context menu of the tree and the list: its commands, with the captions the menu shows, and
// the state SetContextMenuItemsState leaves for ShowContextMenu.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace deskhost {

enum class Side { Tree, List };

enum class MenuCommand { Refresh, Rename, Delete, NewChannel, NewFolder, Approve, Report };

struct MenuEntry {
    MenuCommand command;
    std::string_view caption;
};
inline constexpr std::array kMenuEntries{
    MenuEntry{MenuCommand::Refresh, "Refresh"},         MenuEntry{MenuCommand::Rename, "Rename..."},
    MenuEntry{MenuCommand::Delete, "Delete"},           MenuEntry{MenuCommand::NewChannel, "New channel..."},
    MenuEntry{MenuCommand::NewFolder, "New folder..."}, MenuEntry{MenuCommand::Approve, "Approve"},
    MenuEntry{MenuCommand::Report, "Report"},
};

struct MenuState {
    Side side = Side::Tree;
    std::string key;  // the item the menu acts on (the list's container over empty space)
    std::array<bool, kMenuEntries.size()> enabled{};
    bool Enabled(MenuCommand command) const { return enabled[static_cast<std::size_t>(command)]; }
};

// Shows the context menu and runs the chosen command, and asks before a delete; only a windowed
// host has one (a script's delete is the person's own instruction, asked nothing).
class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;
    virtual void ShowMenu(const MenuState& state) = 0;
    // Whether the person wants the node of that name deleted; asked before every delete.
    virtual bool ConfirmDelete(const std::string& name) = 0;
};

}  // namespace deskhost
