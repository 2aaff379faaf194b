/*
 * Writes the views' models out as plain text, reading them without changing them. Each function
 * starts with a heading and, apart from the bare tree, prints a line in brackets when there is
 * nothing to show, so an empty view can be told from a missing dump. The package dump reuses the
 * tree dump for its own tree.
 */
#include "host/ViewDump.h"

#include "controls/SystemColors.h"

#include <sstream>

namespace deskhost {

namespace {

constexpr std::string_view kPlaceholderTag = "DUMMY";

// An image that was never set prints as "-", which keeps the field in its place on the line.
std::string KeyText(const com::Variant& image) { return image.IsEmpty() ? "-" : image.ToString(); }

// All three must hold, so a real node that merely carries the same tag is still printed in full.
bool IsPlaceholder(const controls::Node& node) {
    return node.Key().empty() && node.Text().empty() && node.Tag().ToString() == kPlaceholderTag;
}

// Prints the node, then its children one level deeper, whether or not the node is expanded. Roots
// come in at level 1 and are indented by two spaces, their children by four.
void DumpNode(std::ostringstream& out, const controls::Node& node, int level) {
    out << std::string(static_cast<std::size_t>(level) * 2, ' ');
    if (IsPlaceholder(node)) {
        out << "(placeholder)\n";
        return;
    }
    out << node.Text() << " [" << node.Key() << "] image=" << KeyText(node.Image())
        << " selected-image=" << KeyText(node.SelectedImage());
    if (node.ForeColor() == controls::syscolor::GrayText) out << " grey";
    if (node.Expanded()) out << " expanded";
    if (node.Selected()) out << " selected";
    out << '\n';
    for (const com::Ptr<controls::Node>& child : node.ChildNodes()) DumpNode(out, *child, level + 1);
}

}  // namespace

std::string DumpTree(const controls::TreeView& tree) {
    std::ostringstream out;
    out << "tree:\n";
    for (const com::Ptr<controls::Node>& node : tree.RootNodes()) DumpNode(out, *node, 1);
    return out.str();
}

std::string DumpList(const controls::ListView& list, const std::string& containerKey) {
    std::ostringstream out;
    out << "list of [" << containerKey << "]:\n  columns:";
    // Index counts from 1, so the first column follows the colon after a space and the later ones
    // get a bar: "columns: Name | Type".
    for (const com::Ptr<controls::ColumnHeader>& column : list.Columns()) out << (column->Index() > 1 ? " | " : " ") << column->Text();
    out << '\n';
    for (const com::Ptr<controls::ListItem>& item : list.Items()) {
        out << "  " << item->Text();
        // Column 0 is the item's own text, printed just above, so subitems start at 1: a list of
        // three columns adds SubItem(1) and SubItem(2).
        for (int32_t i = 1; i < list.ColumnCount(); ++i) out << " | " << item->SubItem(i);
        out << "  icon=" << KeyText(item->SmallIcon());
        if (item->Ghosted()) out << " ghosted";
        if (item->Selected()) out << " selected";
        out << '\n';
    }
    if (list.Count() == 0) out << "  (no items)\n";
    return out.str();
}

std::string DumpEvents(std::span<const outside::DeliveredEvent> events) {
    std::ostringstream out;
    out << "events:\n";
    for (const outside::DeliveredEvent& event : events)
        out << "  " << event.eventName << ' ' << event.path << " (" << event.via << ")\n";
    if (events.empty()) out << "  (none)\n";
    return out.str();
}

std::string DumpReport(const std::optional<ReportViewer::Shown>& shown) {
    if (!shown) return "report viewer: (not open)\n";
    return "report viewer:\n  caption: " + shown->caption + "\n  address: " + shown->address + "\n";
}

std::string DumpPackage(const PackagePreview& preview) {
    // An empty file name means that no package is open, and the models are then not read at all.
    if (preview.ShownFile().empty()) return "package: (none open)\n";
    std::ostringstream out;
    out << "package " << preview.ShownFile() << ":\n" << DumpTree(preview.TreeModel()) << "users:\n";
    for (const com::Ptr<controls::ListItem>& item : preview.UsersModel().Items()) out << "  " << item->Text() << '\n';
    if (preview.UsersModel().Count() == 0) out << "  (no users)\n";
    return out.str();
}

std::string DumpRecent(const std::vector<std::string>& files) {
    std::string out = "recent packages:\n";
    for (const std::string& file : files) out += "  " + file + "\n";
    if (files.empty()) out += "  (none)\n";
    return out;
}

}  // namespace deskhost
