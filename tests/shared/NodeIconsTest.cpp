/*
 * Checks the picture keys and text colour that tree nodes get for the nodes of a content site, and
 * the queries behind them. A test adds a tree node, lets ApplyNodeIcon choose from the server
 * node's type, state and rights and from the rights asked for, then reads the keys back from the
 * tree node. Keys are looked up in the tree's image list, so that list is part of the state under
 * test; pictures for MIME types are added to it on demand. Two tests import a small JSON site to
 * set states and rights themselves.
 */
#include "SampleSite.h"

#include "OxCliCmn/NodeIcons.h"
#include "OxCliCmn/NodeQueries.h"
#include "OxCliCmn/TreePlaceholders.h"
#include "OxCliCmn/UserKind.h"

#include "controls/ControlErrors.h"
#include "controls/ScriptedUserDriver.h"
#include "controls/SystemColors.h"

#include <gtest/gtest.h>

namespace {
namespace guid = testing_shared::guid;

class NodeIcons : public ::testing::Test {
protected:
    com::Ptr<ox::Node> NodeOf(const std::string& g) { return site->Server()->GetNodeByGuid(g, true); }

    // A new top-level tree node for the server node, with its icons applied.
    com::Ptr<controls::Node> Apply(const std::string& g, int32_t rights) {
        // The counter keeps the keys distinct when one GUID is applied repeatedly: guid::Logo
        // twice gives the GUID followed by 1, then by 2.
        const auto treeNode = tree->Add(com::Variant::Missing(), std::nullopt, g + std::to_string(++m_added), "");
        OxCliCmn::ApplyNodeIcon(site->Session(), site->Server(), tree, treeNode, NodeOf(g), rights);
        return treeNode;
    }

    // gtest constructs the fixture anew for each test, so both initialisers run again and m_added
    // restarts at 0.
    std::unique_ptr<outside::ContentServer> site = testing_shared::OpenSampleSite();
    com::Ptr<controls::TreeView> tree = testing_shared::IconTree();

private:
    int m_added = 0;
};

struct IconCase {
    const char* what;
    const char* guid;
    // The rights asked for, as a bit mask; 0 asks for nothing, so no right can be missing.
    int32_t rights;
    const char* normal;    // "" when not set
    const char* selected;  // "" when not set
};

// Rows that share a node differ in the rights asked for. Archive shows Channel_NR for 1 but
// Channel for 0, while BoardPages stays Folder_NR even for 0, because the folder branch does not
// use the caller's value. For templates the value selects the kind of key: ArticleLayout gives
// Template for 1 and its workflow key Approved for 2. Postings and pages number their states
// differently: state 3 is Approved for a posting and Waiting for a page. Resources take their MIME
// type as the key and get no selected picture.
constexpr IconCase kIconCases[] = {
    {"important channel", guid::News, 1, "ImportantChannel", "ImportantChannelSel"},
    {"channel marked FALSE", guid::PressReleases, 1, "Channel", "ChannelSel"},
    {"channel without the property", guid::Channels, 1, "Channel", "ChannelSel"},
    {"channel without rights", guid::Archive, 1, "Channel_NR", "ChannelSel_NR"},
    {"channel asked for no rights", guid::Archive, 0, "Channel", "ChannelSel"},
    {"posting state 1", "{4CAE5F8D-032B-5C13-93BA-81DFFFB94905}", 1, "New", "New"},
    {"posting state 2", "{2157780B-B03E-514B-82A7-67F1326DF38B}", 1, "Waiting", "Waiting"},
    {"posting state 3", "{19399231-8846-5768-96B1-19A52DF08A75}", 1, "Approved", "Approved"},
    {"posting state 4", "{CA510812-6D62-5676-913D-2DE13C89E62D}", 1, "Declined", "Declined"},
    {"posting state 5", guid::QuarterlyResults, 1, "Published", "Published"},
    {"posting state 6", "{B4BB6F18-5332-56B4-BE32-074B589F5604}", 1, "Expired", "Expired"},
    {"posting state 7", "{1D1E038C-E3A0-518C-B700-61EF29D1C9DB}", 1, "Page Expired", "Page Expired"},
    {"posting state 8", "{A3B7E490-E978-553D-82CF-A4AED33190F0}", 1, "Page Deleted", "Page Deleted"},
    {"page state 1", "{672F5DFD-0C13-5039-836A-D47F8DC68076}", 1, "New", "New"},
    {"page state 2", "{950EEB80-7B96-5835-A786-A3739A166E43}", 1, "Saved", "Saved"},
    {"page state 3", "{2D496EC8-3052-5799-AC9A-8E3E84528BF9}", 1, "Waiting", "Waiting"},
    {"page state 4", guid::Home, 1, "Approved", "Approved"},
    {"page state 5", "{1B3E574B-3760-5CE7-AD26-2C1DDA2759FE}", 1, "Declined", "Declined"},
    {"page state 6", "{D8B3E470-8EA9-5985-8ED5-EE0B3038B5DA}", 1, "Expired", "Expired"},
    {"folder", guid::PublicSite, 1, "Folder", "FolderSel"},
    {"folder without rights", guid::BoardPages, 1, "Folder_NR", "FolderSel_NR"},
    {"folder rights are always 1", guid::BoardPages, 0, "Folder_NR", "FolderSel_NR"},
    {"template gallery", guid::WebTemplates, 1, "TemplateGallery", "TemplateGallerySel"},
    {"template gallery without rights", "{895DFAB5-E59E-5B4F-98E9-53D587DA7BD6}", 1, "TemplateGallery_NR",
     "TemplateGallerySel_NR"},
    {"template asked for rights 1", guid::ArticleLayout, 1, "Template", "Template"},
    {"template state 2", guid::ArticleLayout, 2, "Approved", "Approved"},
    {"template state 1", guid::LandingPage, 2, "Saved", "Saved"},
    {"resource gallery", guid::Images, 1, "ResourceGallery", "ResourceGallerySel"},
    {"resource", guid::Logo, 1, "image/png", ""},
    {"resource without content", guid::BrokenUpload, 1, "application/x-octetstream", ""},
    {"control gallery", guid::FormControls, 1, "ControlGallery", "ControlGallerySel"},
    {"control", guid::NavigationBar, 1, "Control", "Control"},
    {"built-in role gallery", "{94662D1E-CD1E-5D9B-9CB5-B712DEA5CFD0}", 1, "Administrators", ""},
    {"last built-in role gallery", "{712BEDE6-F5E1-5AE9-A83F-B386EBABF6DB}", 1, "Subscribers", ""},
    {"other role gallery", "{EAC0AC29-83B3-52CC-888D-E84B969032C3}", 1, "UserRoleGallery", "UserRoleGallerySel"},
    {"group rights", "{90B7F479-21B0-5A62-89D8-8F6E0BE34CAD}", 1, "", ""},
    {"unnamed container", "{0572843A-E024-540E-A2DF-7FE2F620B439}", 1, "", ""},
    {"server root", guid::Root, 1, "", ""},
    {"full recycler", guid::DeletedChannels, 1, "RECYCLE_NONEMPTY", ""},
    {"empty recycler", guid::DeletedTemplates, 1, "RECYCLE", ""},
};

// An image that was never set is an Empty variant and becomes "", which is how the table writes
// "not set".
std::string KeyOf(const com::Variant& image) { return image.IsEmpty() ? "" : image.ToString(); }
}  // namespace

TEST_F(NodeIcons, every_kind_of_node_gets_its_keys) {
    for (const IconCase& c : kIconCases) {
        SCOPED_TRACE(c.what);
        // All rows add to the same tree, so the image list also keeps the MIME type pictures added
        // by earlier rows.
        const auto treeNode = Apply(c.guid, c.rights);
        EXPECT_EQ(KeyOf(treeNode->Image()), c.normal);
        EXPECT_EQ(KeyOf(treeNode->SelectedImage()), c.selected);
    }
}

TEST_F(NodeIcons, recycler_with_children_in_the_tree_only_counts_as_full) {
    const auto treeNode = tree->Add(com::Variant::Missing(), std::nullopt, guid::DeletedControls, "");
    // The child has to be in the tree before ApplyNodeIcon runs, since the choice between full and
    // empty is made during that call. The Apply helper adds and decides in one step, so it cannot
    // be used here.
    tree->Add(com::Variant(treeNode), static_cast<int16_t>(controls::TreeRelationship::Child), "", "");
    OxCliCmn::ApplyNodeIcon(site->Session(), site->Server(), tree, treeNode, NodeOf(guid::DeletedControls), 1);
    EXPECT_EQ(KeyOf(treeNode->Image()), "RECYCLE_NONEMPTY");
}

TEST_F(NodeIcons, only_nodes_below_a_recyclers_children_are_grey) {
    // News lies outside the recyclers and supplies the reference colour for the comparisons below.
    const int32_t normal = Apply(guid::News, 1)->ForeColor();
    EXPECT_EQ(Apply(guid::OldCampaign, 1)->ForeColor(), normal) << "a recycler's own child";
    EXPECT_EQ(Apply(guid::OldHome, 1)->ForeColor(), normal) << "a page right in the folders' recycler";
    EXPECT_EQ(Apply(guid::OldLogo, 1)->ForeColor(), normal) << "a resource right in the resources' recycler";
    // SummerSale lies deeper than a direct child of a recycler, so it is the one node here that
    // turns grey.
    EXPECT_EQ(Apply(guid::SummerSale, 1)->ForeColor(), controls::syscolor::GrayText);
    // If the default colour were GrayText itself, the equal colours above would prove nothing.
    EXPECT_NE(normal, controls::syscolor::GrayText);
}

TEST_F(NodeIcons, a_mime_type_picture_is_added_once_and_shared) {
    const int32_t before = tree->ImageList()->Count();
    Apply(guid::Logo, 1);
    Apply(guid::Logo, 1);
    Apply(guid::BrokenUpload, 1);
    // Three calls add two pictures: image/png on the first Logo call, reused by the second, and
    // application/x-octetstream for BrokenUpload.
    EXPECT_EQ(tree->ImageList()->Count(), before + 2);
    EXPECT_TRUE(tree->ImageList()->Find("image/png"));
    EXPECT_TRUE(tree->ImageList()->Find("application/x-octetstream"));
}

TEST_F(NodeIcons, a_key_missing_from_the_image_list_fails_towards_the_caller) {
    // The "Folder" key stays in the list, so the normal picture can still be found and the error
    // comes from the selected one.
    tree->ImageList()->Remove(com::Variant("FolderSel"));
    try {
        Apply(guid::PublicSite, 1);
        FAIL() << "no picture under FolderSel";
    } catch (const com::Error& e) {
        // ApplyNodeIcon lets the list's own error through with its number unchanged, so a caller
        // has to be ready for it.
        EXPECT_EQ(e.Number(), controls::err::ElementNotFound);
    }
}

TEST_F(NodeIcons, template_in_a_state_without_key_keeps_its_images) {
    const auto site2 = outside::ContentServer::OpenInMemory();
    // State 3 has no template key, unlike states 1 (Saved) and 2 (Approved) in the table above.
    site2->ImportSiteText(R"({"server": {"guid": "{00000000-0000-0000-0000-000000000001}", "name": "S"},
        "nodes": [{"guid": "{00000000-0000-0000-0000-000000000002}", "name": "G", "type": "Template Gallery",
                   "children": [{"guid": "{00000000-0000-0000-0000-000000000003}", "name": "T", "type": "Template",
                                 "state": 3}]}]})",
                          "states.json");
    // The node starts with both images set to "Saved", so an untouched image can be told from one
    // that was cleared or replaced.
    const auto treeNode = tree->Add(com::Variant::Missing(), std::nullopt, "T", "", com::Variant("Saved"),
                                    com::Variant("Saved"));
    const auto node = site2->Server()->GetNodeByGuid("{00000000-0000-0000-0000-000000000003}", true);
    OxCliCmn::ApplyTemplateIcon(site2->Session(), site2->Server(), treeNode, node, 2);
    EXPECT_EQ(KeyOf(treeNode->Image()), "Saved");
    EXPECT_EQ(KeyOf(treeNode->SelectedImage()), "Saved");
    // The same node asked for rights 1 gets the plain key, so the state matters for rights 2 but
    // not here.
    OxCliCmn::ApplyTemplateIcon(site2->Session(), site2->Server(), treeNode, node, 1);
    EXPECT_EQ(KeyOf(treeNode->Image()), "Template");
}

// Every bit asked for must be held by the node. The page holds 5 (4 + 1): asking for 5 gives
// Waiting, asking for 6 (4 + 2) lacks bit 2 and gives Waiting_NR. The channel holds 1, so asking
// for 3 (2 + 1) fails as well, and its key then falls back to Channel_NR: the importance no longer
// shows.
TEST_F(NodeIcons, workflow_keys_take_the_no_rights_form_when_rights_are_missing) {
    const auto site2 = outside::ContentServer::OpenInMemory();
    site2->ImportSiteText(R"({"server": {"guid": "{00000000-0000-0000-0000-000000000001}", "name": "S"},
        "nodes": [{"guid": "{00000000-0000-0000-0000-000000000002}", "name": "C", "type": "Channel", "rights": 1,
                   "properties": {"_IsImportant": "true"},
                   "children": [{"guid": "{00000000-0000-0000-0000-000000000003}", "name": "P", "type": "Posting",
                                 "state": 7, "rights": 1}]},
                  {"guid": "{00000000-0000-0000-0000-000000000004}", "name": "F", "type": "Folder",
                   "children": [{"guid": "{00000000-0000-0000-0000-000000000005}", "name": "Pg", "type": "Page",
                                 "state": 3, "rights": 5}]}]})",
                          "rights.json");
    struct Case {
        const char* guid;
        int32_t rights;
        const char* normal;
        const char* selected;
    } const cases[] = {
        {"{00000000-0000-0000-0000-000000000002}", 1, "ImportantChannel", "ImportantChannelSel"},
        {"{00000000-0000-0000-0000-000000000002}", 3, "Channel_NR", "ChannelSel_NR"},
        {"{00000000-0000-0000-0000-000000000003}", 2, "Page Expired_NR", "Page Expired_NR"},
        {"{00000000-0000-0000-0000-000000000005}", 5, "Waiting", "Waiting"},
        {"{00000000-0000-0000-0000-000000000005}", 6, "Waiting_NR", "Waiting_NR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.guid) + " rights " + std::to_string(c.rights));
        const auto treeNode = tree->Add(com::Variant::Missing(), std::nullopt, "", "");
        OxCliCmn::ApplyNodeIcon(site2->Session(), site2->Server(), tree, treeNode,
                                site2->Server()->GetNodeByGuid(c.guid, true), c.rights);
        EXPECT_EQ(KeyOf(treeNode->Image()), c.normal);
        EXPECT_EQ(KeyOf(treeNode->SelectedImage()), c.selected);
    }
}

TEST_F(NodeIcons, node_queries_read_rights_flags_and_properties) {
    EXPECT_TRUE(OxCliCmn::HasRights(NodeOf(guid::Archive), 0)) << "nothing asked, nothing missing";
    EXPECT_FALSE(OxCliCmn::HasRights(NodeOf(guid::Archive), 1));
    // All 31 lower bits are asked for at once, so News must hold each of them.
    EXPECT_TRUE(OxCliCmn::HasRights(NodeOf(guid::News), 0x7FFFFFFF));
    EXPECT_TRUE(OxCliCmn::HasStatusFlag4(NodeOf(guid::News)));
    EXPECT_FALSE(OxCliCmn::HasStatusFlag128(NodeOf(guid::News)));
    // 132 is 128 + 4, so both flag queries must answer true for this one node.
    const auto hidden = NodeOf("{A39F1927-4EFD-5F81-A3B3-AB4E0012F1C4}");  // flags 132
    EXPECT_TRUE(OxCliCmn::HasStatusFlag4(hidden));
    EXPECT_TRUE(OxCliCmn::HasStatusFlag128(hidden));
    EXPECT_FALSE(OxCliCmn::HasStatusFlag4(NodeOf("{9D140738-0FFE-5F2C-BAAC-0E8071234FE7}")));  // flags 0
    EXPECT_EQ(OxCliCmn::GetNodeProperty(NodeOf(guid::News), "_IsImportant"), "True");
    // A property the node does not have reads as an empty text and raises no error.
    EXPECT_EQ(OxCliCmn::GetNodeProperty(NodeOf(guid::Home), "_IsImportant"), "");
    // The root's property holds the GUID of the folders' recycler, stored as text.
    EXPECT_EQ(OxCliCmn::GetNodeProperty(OxCliCmn::ServerRoot(site->Server()), "_FoldersRecycler"),
              "{AE6EC7A1-0D59-56E6-8ACB-E833B7C5569C}");
    EXPECT_EQ(OxCliCmn::ChannelImportance(NodeOf(guid::News)), "High");
    // A property set to FALSE and a missing one, as on Channels in the next line, both count as
    // Normal.
    EXPECT_EQ(OxCliCmn::ChannelImportance(NodeOf(guid::PressReleases)), "Normal");
    EXPECT_EQ(OxCliCmn::ChannelImportance(NodeOf(guid::Channels)), "Normal");
}

TEST_F(NodeIcons, user_kind_follows_the_account_path_marker_in_any_case) {
    const std::pair<const char*, const char*> cases[] = {
        {"{5FCAB180-BD1F-5266-89B9-667A34E5163F}", "NT group"},
        {"{F4EB555E-6256-5702-A925-A48FCE8126DB}", "NT user"},
        {"{3A93CD88-FC50-5639-A2FC-7D15380BFA43}", "NT user"},  // "winnt://"
        {"{ED8C87AF-7B3A-5172-8749-BC184B16A281}", "LDAP mgroup"},
        {"{FEB2763F-812D-5890-AD51-83789F218434}", "LDAP member"},
    };
    for (const auto& [user, kind] : cases)
        EXPECT_EQ(OxCliCmn::UserKindText(site->Server()->GetUserNodeByGuid(user)), kind) << user;
    // A null user is a permitted argument and gets a text of its own.
    EXPECT_EQ(OxCliCmn::UserKindText(nullptr), "<Unknown>");
}

TEST_F(NodeIcons, image_and_tree_failures_other_than_the_expected_key_errors_are_reported) {
    controls::ScriptedUserDriver driver;
    // Declared after driver, so it is destroyed first and the driver outlives its installation.
    // While it is installed, error dialogs are recorded in the driver, where the test can read
    // them.
    controls::ScopedUserDriver installed(driver);
    const auto picture = controls::Picture::Stock("x");
    OxCliCmn::addImageToImageList("Folder", picture, tree);  // the key is there already: kept, no dialog
    EXPECT_TRUE(driver.ErrorDialogs().empty());

    // A new TreeView has no image list, which gives the "Object required" error that is reported
    // in place of being thrown.
    OxCliCmn::addImageToImageList("image/png", picture, com::Make<controls::TreeView>());  // no image list
    // Without a tree the answer is false, and the failure is reported as the second dialog.
    EXPECT_FALSE(OxCliCmn::isInTree(nullptr, guid::Home));
    // ASSERT ends the test on a wrong count, so the indexed reads below cannot run past the end.
    ASSERT_EQ(driver.ErrorDialogs().size(), 2u);
    EXPECT_EQ(driver.ErrorDialogs()[0].details, "Error: \t\t\tObject required\r\nSource: \t\t\tOxCliCmn::addImageToImageList");
    EXPECT_EQ(driver.ErrorDialogs()[1].details, "Error: \t\t\tObject required\r\nSource: \t\t\tOxCliCmn::isInTree");
}
