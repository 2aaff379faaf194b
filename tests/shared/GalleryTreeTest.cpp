/*
 * Fills a tree view from the containers of a content server, one branch at a time. Fill adds one
 * or both roots of a container type, and Expand puts the children in place of a branch's
 * placeholder; a tree node's key is the GUID of the server node it shows, so tests find it by
 * that. The site's call counts tell when the server was read, and its option log tells whether
 * compact representation was switched off again. Injected faults show what an interrupted fill
 * leaves behind. The closing tests cover name paths and the fetching of single nodes.
 */
#include "SampleSite.h"

#include "OxCliCmn/GalleryTree.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/TreePlaceholders.h"

#include "interfaces/NodeTypeMask.h"

#include <gtest/gtest.h>

namespace {
namespace guid = testing_shared::guid;
using outside::Operation;

class GalleryTree : public ::testing::Test {
protected:
    void Fill(int32_t containerType, int32_t extraTypes, bool withSecondRoot, bool expand) {
        OxCliCmn::FillContainerTree(tree, site->Server(), site->Session(), containerType, extraTypes, withSecondRoot, 1,
                                    expand);
    }
    void Expand(const std::string& key, int32_t containerType, int32_t extraTypes = 0) {
        // ExpandContainerNode takes the extra types before the container type, the reverse of this
        // helper and of FillContainerTree. Both are int32_t, so a swap would compile unnoticed.
        OxCliCmn::ExpandContainerNode(tree, tree->Find(key), site->Server(), site->Session(), extraTypes, containerType, 1);
    }
    // Searches the log from its end, so the latest setting counts. "never set" keeps an option
    // that was not touched apart from one that was reset to "False".
    std::string CompactOption() const {
        for (auto it = site->OptionLog().rbegin(); it != site->OptionLog().rend(); ++it)
            if (it->first == "CompactRepresentation") return it->second;
        return "never set";
    }
    // Node fetches and child counts together stand for reading the server; the tests compare the
    // sum with zero, not with an exact number.
    int64_t ServerReads() const {
        return site->Calls().Count(Operation::GetNodeByGuid) + site->Calls().Count(Operation::ChildrenCount);
    }

    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<controls::TreeView> tree = testing_shared::IconTree();
};

// Children of a tree node as "text" or "text+" when it holds the placeholder, in display order.
std::vector<std::string> Shown(const com::Ptr<controls::Node>& treeNode) {
    std::vector<std::string> shown;
    // No plus sign means there is no placeholder, which holds for a branch already read and also
    // for a node with nothing to show below it.
    for (const auto& child : treeNode->ChildNodes())
        shown.push_back(child->Text() + (OxCliCmn::IsBranchFilled(child) ? "" : "+"));
    return shown;
}

// The root fields are expected tree keys, and the children are written in the form Shown returns,
// plus signs included.
struct FillCase {
    const char* what;
    int32_t containerType;
    int32_t extraTypes;
    const char* firstRoot;
    const char* secondRoot;
    std::vector<std::string> firstRootChildren;
};

// Extra types change the result in two ways. They can give a container a placeholder: Archive is
// plain when only channels count and becomes "Archive+" once postings do. They can also add items
// beside the containers, as Navigation Bar appears only when controls are asked for.
const FillCase kFillCases[] = {
    {"channels", ox::ntChannel, 0, guid::Channels, guid::IntranetChannels,
     {"Archive", "Hidden Drafts", "Highlights", "News+", "Press Releases", "Staging (not published)"}},
    {"channels with postings", ox::ntChannel, ox::ntPosting, guid::Channels, guid::IntranetChannels,
     {"Archive+", "Hidden Drafts", "Highlights+", "News+", "Press Releases+", "Staging (not published)"}},
    {"folders", ox::ntFolder, 0, guid::Folders, guid::SharedFolders, {"Board Pages", "Public Site+"}},
    {"folders with pages", ox::ntFolder, ox::ntPage, guid::Folders, guid::SharedFolders,
     {"Board Pages+", "Public Site+"}},
    {"template galleries", ox::ntTemplateGallery, 0, guid::Templates, "{D3FDCFCE-52C8-5B2B-81D3-B39AFC88D076}",
     {"Newsletter Templates", "Web Templates"}},
    {"template galleries with templates", ox::ntTemplateGallery, ox::ntTemplate, guid::Templates,
     "{D3FDCFCE-52C8-5B2B-81D3-B39AFC88D076}", {"Newsletter Templates+", "Web Templates+"}},
    {"resource galleries", ox::ntResourceGallery, 0, guid::Resources, "{20558471-0E8F-5708-8E82-6052CE866B3B}",
     {"Documents", "Images", "Media"}},
    {"control galleries", ox::ntControlGallery, 0, guid::Controls, "{03BF9B9C-F959-5568-98A1-3EE3E8B4DA70}",
     {"Form Controls"}},
    {"control galleries with controls", ox::ntControlGallery, ox::ntControl, guid::Controls,
     "{03BF9B9C-F959-5568-98A1-3EE3E8B4DA70}", {"Form Controls+", "Navigation Bar"}},
};
}  // namespace

TEST_F(GalleryTree, fills_both_roots_of_each_container_type_with_its_children) {
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE(c.what);
        // The cases share one tree, and the two channel cases use the same root keys, so the
        // earlier content has to go first.
        tree->Clear();
        Fill(c.containerType, c.extraTypes, true, true);
        const auto roots = tree->RootNodes();
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[0]->Key(), c.firstRoot);
        EXPECT_EQ(roots[1]->Key(), c.secondRoot);
        EXPECT_TRUE(roots[0]->Expanded());
        EXPECT_EQ(Shown(roots[0]), c.firstRootChildren);
        // The tag carries the server node's type, which lets later code tell a container from an
        // item without asking the server.
        EXPECT_EQ(roots[0]->Tag().ToLong(), c.containerType);
        EXPECT_TRUE(roots[0]->Sorted());
        EXPECT_EQ(CompactOption(), "False");
    }
}

// Pages and folders come back mixed in one sorted list. Of the eight names only Legal is a folder
// with something below it, so it alone has the plus sign.
TEST_F(GalleryTree, items_of_the_extra_types_show_but_get_no_placeholder) {
    Fill(ox::ntFolder, ox::ntPage, false, true);
    Expand(guid::PublicSite, ox::ntFolder, ox::ntPage);
    EXPECT_EQ(Shown(tree->Find(guid::PublicSite)),
              (std::vector<std::string>{"About Us", "Careers (draft)", "Contact", "Home", "Legal+", "Old Promo",
                                        "Pricing", "Rejected Layout"}));
    const auto home = tree->Find(guid::Home);
    EXPECT_EQ(home->Tag().ToLong(), ox::ntPage);
    EXPECT_EQ(home->Image().ToString(), "Approved") << "icons come from the node's kind";
}

TEST_F(GalleryTree, collapsed_fill_leaves_the_root_with_its_placeholder) {
    Fill(ox::ntFolder, 0, false, false);
    const auto root = tree->Find(guid::Folders);
    EXPECT_FALSE(root->Expanded());
    EXPECT_FALSE(OxCliCmn::IsBranchFilled(root));
    // The root and its placeholder make two nodes; a third would mean that children were read
    // although no expansion was asked for.
    EXPECT_EQ(tree->Count(), 2);
}

// The counts are cleared before each Expand so that each is measured alone. The second finds the
// branch filled and returns without a read and without setting a session property; the six
// channels stay as they were.
TEST_F(GalleryTree, expanding_twice_reads_the_server_once) {
    Fill(ox::ntChannel, 0, false, false);
    site->Calls().Clear();
    Expand(guid::Channels, ox::ntChannel);
    EXPECT_GT(ServerReads(), 0);
    site->Calls().Clear();
    Expand(guid::Channels, ox::ntChannel);
    EXPECT_EQ(ServerReads(), 0);
    EXPECT_EQ(site->Calls().Count(Operation::SetProperty), 0);
    EXPECT_EQ(tree->Find(guid::Channels)->Children(), 6);
}

// The type filter sits on the children collection of the server node, which other views of that
// node use too. A fill may narrow it while reading but has to put the old value back, or those
// views would lose their postings.
TEST_F(GalleryTree, filling_and_expanding_leave_the_shared_children_filters_as_they_were) {
    const auto filterOf = [&](const char* key) { return site->Server()->GetNodeByGuid(key, false)->Children()->TypeFilter(); };
    const int32_t channels = filterOf(guid::Channels);
    const int32_t news = filterOf(guid::News);
    Fill(ox::ntChannel, 0, false, true);
    Expand(guid::News, ox::ntChannel);
    EXPECT_EQ(tree->Find(guid::News)->Children(), 1) << "the fill still reads the channels only";
    EXPECT_EQ(filterOf(guid::Channels), channels);
    EXPECT_EQ(filterOf(guid::News), news) << "another view of News still sees its postings";
}

TEST_F(GalleryTree, expanding_asks_for_the_additional_children_of_the_branch) {
    // The collapsed fill leaves the branch unread, so after the counts are cleared the single
    // ClearProperties call belongs to the expansion.
    Fill(ox::ntFolder, 0, false, false);
    site->Calls().Clear();
    Expand(guid::Folders, ox::ntFolder);
    EXPECT_EQ(site->Calls().Count(Operation::ClearProperties), 1);
    const auto& log = site->OptionLog();
    const auto asked = std::find_if(log.begin(), log.end(), [](const auto& o) { return o.first == "GetAdditionalChildrenOfNode"; });
    ASSERT_NE(asked, log.end());
    // The option's value has three parts separated by spaces: the server address, the GUID of the
    // branch and True.
    EXPECT_EQ(asked->second, std::string("quorvane://sample-server ") + guid::Folders + " True");
}

// A key can stand only once in the tree, so Legal cannot be added under Public Site while the
// stray copy holds its GUID. The stray is removed with everything under it, and the new node
// starts as a fresh branch.
TEST_F(GalleryTree, a_node_shown_elsewhere_moves_into_the_branch_being_expanded) {
    Fill(ox::ntFolder, 0, false, true);
    const auto stray = tree->Add(com::Variant::Missing(), std::nullopt, guid::Legal, "Legal");
    tree->Add(com::Variant(stray), static_cast<int16_t>(controls::TreeRelationship::Child), "{UNDER-STRAY}", "x");
    Expand(guid::PublicSite, ox::ntFolder);
    const auto legal = tree->Find(guid::Legal);
    ASSERT_TRUE(legal);
    EXPECT_EQ(legal->Parent()->Key(), guid::PublicSite);
    EXPECT_EQ(tree->RootNodes().size(), 1u) << "the stray copy is gone";
    EXPECT_FALSE(tree->Find("{UNDER-STRAY}")) << "with its branch";
}

// The fault strikes with the branch half read: two of the six channels are in the tree and are not
// rolled back. The number and description reach the caller unchanged with the module as source,
// and compact representation is reset on this path as well.
TEST_F(GalleryTree, a_fault_in_the_middle_raises_from_the_module_and_resets_compact_representation) {
    Fill(ox::ntChannel, 0, false, false);
    site->Calls().Clear();
    site->Faults().FailCall("GetNodeByGuid", 4, -2147217900, "The server is gone.");
    try {
        Expand(guid::Channels, ox::ntChannel);
        FAIL() << "the fill must fail";
    } catch (const com::Error& e) {
        EXPECT_EQ(e.Number(), -2147217900);
        EXPECT_EQ(e.Description(), "The server is gone.");
        EXPECT_EQ(e.Source(), "OxCliCmn");
    }
    EXPECT_EQ(CompactOption(), "False");
    EXPECT_EQ(tree->Find(guid::Channels)->Children(), 2) << "the children added before the fault stay";
}

// The root is looked up before anything is added, so a failure there leaves the tree empty,
// without a lone root or placeholder.
TEST_F(GalleryTree, a_root_that_cannot_be_fetched_fails_the_fill_from_the_module) {
    site->Faults().FailEvery("WellKnownGuid", 5, "No such root.");
    try {
        Fill(ox::ntChannel, 0, true, true);
        FAIL();
    } catch (const com::Error& e) {
        EXPECT_EQ(e.Number(), 5);
        EXPECT_EQ(e.Source(), "OxCliCmn");
    }
    EXPECT_EQ(tree->Count(), 0);
}

// Leaving out the node itself keeps the slash after its parent, so a name can be appended
// directly: Imprint gives "Folders/Public Site/Legal/". Folders lies directly below the omitted
// root, so without itself its path is empty.
TEST_F(GalleryTree, name_paths_leave_out_the_root_and_optionally_the_node) {
    const auto path = [&](const char* g, bool self) {
        return OxCliCmn::NodeNamePath(site->Session(), site->Server(), g, self);
    };
    EXPECT_EQ(path(guid::Imprint, true), "Folders/Public Site/Legal/Imprint");
    EXPECT_EQ(path(guid::Imprint, false), "Folders/Public Site/Legal/");
    EXPECT_EQ(path(guid::Folders, true), "Folders");
    EXPECT_EQ(path(guid::Folders, false), "");
    EXPECT_EQ(CompactOption(), "False");
}

// The last argument decides what an unknown GUID does: false gives an empty pointer, true throws.
// The compact option has to be back at "False" after each outcome, because it belongs to the
// session and would affect later fetches.
TEST_F(GalleryTree, fetching_in_compact_representation_with_and_without_raising) {
    EXPECT_EQ(OxCliCmn::FetchNode(site->Session(), site->Server(), guid::Home, true, true)->Name(), "Home");
    EXPECT_FALSE(OxCliCmn::FetchNode(site->Session(), site->Server(), "{00000000-0000-0000-0000-00000000DEAD}", true, false));
    EXPECT_EQ(CompactOption(), "False");
    EXPECT_THROW(OxCliCmn::FetchNode(site->Session(), site->Server(), "{00000000-0000-0000-0000-00000000DEAD}", true, true),
                 com::Error);
    EXPECT_EQ(CompactOption(), "False") << "a failed fetch does not leave later fetches compact";

    // Starts with old text to show that success clears it. Callers can therefore reuse one string:
    // after each call it is empty on success and holds the reason on failure.
    std::string errorText = "stale";
    EXPECT_TRUE(OxCliCmn::TryGetNodeByGuid(site->Server(), guid::Home, false, errorText));
    EXPECT_EQ(errorText, "");
    EXPECT_FALSE(OxCliCmn::TryGetNodeByGuid(site->Server(), "{00000000-0000-0000-0000-00000000DEAD}", false, errorText));
    EXPECT_FALSE(errorText.empty());
}
