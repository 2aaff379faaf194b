#pragma once
// What the views show, as text: the tree node by node (indented by level: text, key, image and
// selected-image keys, then the marks grey, expanded and selected; a placeholder child as
// "(placeholder)"), the list row by row in the order shown (the container, the columns, each
// row's texts and icon key), database-change events one a line, and the report viewer's window
// (its caption and address), the package preview (its file, tree and users) and the recent
// packages, most recent first.

#include "host/PackagePreview.h"
#include "host/ReportViewer.h"

#include "hostframe/HostFrame.h"

#include "controls/ListView.h"
#include "controls/TreeView.h"

#include <span>
#include <string>

namespace deskhost {

std::string DumpTree(const controls::TreeView& tree);
std::string DumpList(const controls::ListView& list, const std::string& containerKey);
std::string DumpEvents(std::span<const outside::DeliveredEvent> events);
std::string DumpReport(const std::optional<ReportViewer::Shown>& shown);
std::string DumpPackage(const PackagePreview& preview);
std::string DumpRecent(const std::vector<std::string>& files);

}  // namespace deskhost
