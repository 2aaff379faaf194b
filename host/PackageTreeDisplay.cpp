/*
 * Gives each node of a package's tree its text and offers its members to late-bound callers
 * through a dispatch table. The node's key decides the text: the file key gives the file name, a
 * group key its caption, and a key that is neither is looked up in the contents of the package
 * held here.
 */
#include "host/PackageTreeDisplay.h"

#include "interfaces/PackageContents.h"
#include "interfaces/PackageEntry.h"

#include "controls/Node.h"

#include <array>

namespace deskhost {

namespace {
struct GroupCaption {
    std::string_view key;
    std::string_view caption;
};
// A group needs a row here: a group key without one falls through to the entry lookup in
// SetTreeNodeName, as if it were an entry of the package.
constexpr std::array kGroupCaptions{
    GroupCaption{"{PAGES}", "Pages"},         GroupCaption{"{POSTING}", "Postings"},
    GroupCaption{"{RESOURCES}", "Resources"}, GroupCaption{"{TEMPLATES}", "Templates"},
    GroupCaption{"{USERRIGHTS}", "User rights"},
};
}  // namespace

PackageTreeDisplay::PackageTreeDisplay(com::Ptr<ox::ObjectPackage> package, std::string fileName)
    : m_package(std::move(package)), m_fileName(std::move(fileName)), m_images(com::Make<controls::ImageList>()) {}

void PackageTreeDisplay::SetTreeNodeName(com::Ptr<controls::Node> pNode) {
    const std::string& key = pNode->Key();
    if (key == kFileKey) return pNode->SetText(m_fileName);
    for (const GroupCaption& group : kGroupCaptions)
        if (group.key == key) return pNode->SetText(std::string(group.caption));
    pNode->SetText(m_package->Contents()->Entry(key)->Name());
}

void PackageTreeDisplay::SetTreeNodeIcon(com::Ptr<controls::Node>) {}  // the package tree shows no images

com::Ptr<controls::ListImages> PackageTreeDisplay::ListImages() { return m_images->ListImages(); }

const com::DispatchTable<PackageTreeDisplay>& PackageTreeDisplay::Members() {
    static const com::DispatchTable<PackageTreeDisplay> table{
        com::Method(1, "SetTreeNodeName", &PackageTreeDisplay::SetTreeNodeName),
        com::Method(2, "SetTreeNodeIcon", &PackageTreeDisplay::SetTreeNodeIcon),
        com::Get(3, "ListImages", &PackageTreeDisplay::ListImages),
    };
    return table;
}

}  // namespace deskhost
