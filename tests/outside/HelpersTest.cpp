/*
 * Checks the helper objects that a client makes through the class registry, by class ID or ProgID:
 * the server utility, lists, events, the date converter, icons, the error dialog, the galleries
 * and the editor manager. Tests on HelpersTest get a newly opened sample site, reach its nodes by
 * path through At and pass its session and server to the helper under test. The others need no
 * site and work on environment variables or a scripted user driver. The call logs outlive a single
 * test, so a test that counts entries clears its log first.
 */
#include "SampleSite.h"

#include "commondlg/CommonDialogObject.h"
#include "galleries/GalleryCallLog.h"
#include "galleries/GalleryObject.h"
#include "server/ServerErrors.h"

#include "interfaces/ClassIds.h"
#include "interfaces/DateConverter.h"
#include "interfaces/DbEvent.h"
#include "interfaces/EditorManager.h"
#include "interfaces/GalleryMembers.h"
#include "interfaces/MimeIconSource.h"
#include "interfaces/NodeList.h"
#include "interfaces/NodeTypeMask.h"
#include "interfaces/ServerUtility.h"
#include "interfaces/StringList.h"
#include "interfaces/TemplateNode.h"

#include "controls/ScriptedUserDriver.h"

#include "com/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "support/ErrorOf.h"

namespace outside {
namespace {

namespace fs = std::filesystem;


// Makes an object through the registry and asks it for the interface Face. If the object lacks
// that interface, the test is marked as failed but goes on, and the caller gets the empty pointer.
template <class Face>
com::Ptr<Face> Create(const com::Guid& classId) {
    auto made = com::Query<Face>(com::Registry::Instance().CreateObject(classId));
    EXPECT_TRUE(made);
    return made;
}

// The members are built in the order written, so the site is open before its server and session
// are fetched. They are destroyed in reverse, which lets go of both before the site itself goes.
class HelpersTest : public ::testing::Test {
protected:
    std::unique_ptr<ContentServer> m_site = test::OpenSampleSite();
    com::Ptr<ox::Server> m_server = m_site->Server();
    com::Ptr<ox::Session> m_session = m_site->Session();
    com::Ptr<ox::ServerUtility> m_utility = Create<ox::ServerUtility>(ox::CLSID_ServerUtility);

    // Finds a node in two steps, from the path to its GUID and from the GUID to the node. The path
    // starts with the name of a top-level container, as in "Channels/News".
    com::Ptr<ox::Node> At(const std::string& path) { return m_server->GetNodeByGuid(test::GuidAt(*m_server, path), true); }
};

TEST_F(HelpersTest, well_known_guids_name_the_root_containers_of_every_kind) {
    struct Case {
        int32_t kind;
        const char* name;
    };
    // The numbers run from 1 to 11 without 9, which has no root container and is tried separately
    // below.
    const Case cases[] = {{1, "Folders"}, {2, "Shared Folders"}, {3, "Channels"}, {4, "Intranet Channels"},
                          {5, "Resources"}, {6, "Shared Resources"}, {7, "Templates"}, {8, "Partner Templates"},
                          {10, "Controls"}, {11, "Partner Controls"}};
    for (const Case& c : cases)
        EXPECT_EQ(m_server->GetNodeByGuid(m_utility->WellKnownGuid(m_session, m_server, c.kind), true)->Name(), c.name);
    EXPECT_EQ(::test::ErrorOf([&] { m_utility->WellKnownGuid(m_session, m_server, 9); }).Number(), server_err::BadRequest);
    // Ten kinds from the table and the refused 9 make 11, so a call that fails is counted too.
    EXPECT_EQ(m_site->Calls().Count("WellKnownGuid"), 11);
}

TEST_F(HelpersTest, workflow_states_by_kind_of_node) {
    EXPECT_EQ(m_utility->PostingState(m_session, m_server, At("Channels/News/Product Launch")), 2);
    EXPECT_EQ(m_utility->PageState(m_session, m_server, At("Folders/Public Site/Contact")), 2);
    EXPECT_EQ(m_utility->TemplateState(m_session, m_server, At("Templates/Web Templates/Landing Page")), 1);
    // News is a channel and not a page, so the page question is refused instead of answered with
    // some state.
    EXPECT_EQ(::test::ErrorOf([&] { m_utility->PageState(m_session, m_server, At("Channels/News")); }).Number(),
              server_err::BadRequest);
    // This call goes by method name with variant arguments, the way a late-bound client makes it,
    // and the answer comes back as a variant.
    EXPECT_EQ(com::CallMethod(m_utility, "PostingState", {m_session, m_server, At("Channels/News/Removed Story")}).ToLong(), 8);
}

TEST_F(HelpersTest, nodes_at_any_depth_below_a_recycler_are_in_it_and_the_recycler_is_not) {
    EXPECT_FALSE(m_utility->IsInRecycler(m_session, m_server, At("Deleted Channels")));
    EXPECT_TRUE(m_utility->IsInRecycler(m_session, m_server, At("Deleted Channels/Old Campaign")));
    // Two levels down: a check of the direct parent alone would find Old Campaign here, not the
    // recycler.
    EXPECT_TRUE(m_utility->IsInRecycler(m_session, m_server, At("Deleted Channels/Old Campaign/Summer Sale")));
    EXPECT_FALSE(m_utility->IsInRecycler(m_session, m_server, At("Channels/News")));
}

TEST_F(HelpersTest, lists_and_events_come_from_the_registry_by_class_id) {
    auto strings = Create<ox::StringList>(ox::CLSID_StringList);
    strings->Add("{A}");
    strings->Add("{B}");
    EXPECT_EQ(strings->Count(), 2);
    EXPECT_EQ(strings->Item(1), "{B}");
    // Two entries have the indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(::test::ErrorOf([&] { strings->Item(2); }).Number(), com::err::SubscriptOutOfRange);
    auto nodes = Create<ox::NodeList>(ox::CLSID_NodeList);
    nodes->Init(m_server, m_session, 0);
    nodes->Add(At("Channels"));
    EXPECT_EQ(nodes->Item(0)->Name(), "Channels");
    auto event = Create<ox::DbEvent>(ox::CLSID_DbEvent);
    // The values are set by property name through dispatch and read back through the typed
    // interface, so both ways have to reach the same fields.
    com::LetProperty(event, "Path", "Database/{A}/");
    com::LetProperty(event, "EventName", "Deleted");
    EXPECT_EQ(event->Path(), "Database/{A}/");
    EXPECT_EQ(event->EventName(), "Deleted");
    // Find looks the class up by its ProgID. The pointer is checked before use, so an unregistered
    // class ends the test here.
    const auto* info = com::Registry::Instance().Find("OXInterfaces.ServerUtility");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->classId, ox::CLSID_ServerUtility);
    EXPECT_EQ(info->typeLibrary, ox::LIBID_OXInterfaces);
}

TEST_F(HelpersTest, a_string_list_gives_back_each_text_whole_whatever_its_neighbours) {
    auto strings = Create<ox::StringList>(ox::CLSID_StringList);
    // Empty texts stand first and between others, and one text has a NUL inside, so a list that
    // loses track of where a text starts or ends gives back a wrong one. The explicit length 3 is
    // needed because a plain literal would stop at the NUL.
    const std::vector<std::string> texts{"", "{C9488263-6E0D-5C43-B953-7C4F886178B3}", "", std::string("a\0b", 3), "z"};
    for (const std::string& text : texts) strings->Add(text);
    ASSERT_EQ(strings->Count(), static_cast<int32_t>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(strings->Item(static_cast<int32_t>(i)), texts[i]) << i;
    EXPECT_EQ(::test::ErrorOf([&] { strings->Item(-1); }).Number(), com::err::SubscriptOutOfRange);
}

// Handing out a node asks for the nodes 8 and 16 entries on: walks of lists shorter and longer than
// that, in and out of order, get each entry's own node, and the end of the list stays the end.
TEST_F(HelpersTest, a_node_list_hands_out_each_entry_whatever_it_reads_ahead) {
    // Entry i holds node i % 3. Entry 0 therefore has node 0, entry 8 node 2 and entry 16 node 1,
    // so handing out the node read ahead in place of the one asked for is noticed.
    const std::vector<com::Ptr<ox::Node>> kinds{At("Channels"), At("Channels/News"), At("Folders/Public Site/Contact")};
    // Seen from entry 0, sizes 1 and 8 have nothing 8 places on, 9 just reaches entry 8, and 17
    // just reaches entry 16.
    for (const int32_t size : {1, 8, 9, 17, 20}) {
        auto nodes = Create<ox::NodeList>(ox::CLSID_NodeList);
        nodes->Init(m_server, m_session, 0);
        for (int32_t i = 0; i < size; ++i) nodes->Add(kinds[static_cast<std::size_t>(i) % kinds.size()]);
        // Out of order first, before any walk has gone through the list: for size 17 these are the
        // entries 16, 0 and 8.
        for (const int32_t i : {size - 1, 0, size / 2})
            EXPECT_TRUE(nodes->Item(i).SameObject(kinds[static_cast<std::size_t>(i) % kinds.size()])) << size << " " << i;
        for (int32_t i = 0; i < size; ++i)
            EXPECT_TRUE(nodes->Item(i).SameObject(kinds[static_cast<std::size_t>(i) % kinds.size()])) << size << " " << i;
        // The first index past the end has to fail even though reading ahead near the end looks
        // beyond it.
        EXPECT_EQ(::test::ErrorOf([&] { nodes->Item(size); }).Number(), com::err::SubscriptOutOfRange) << size;
    }
}

TEST(DateConverter, shows_utc_dates_in_local_time) {
    const char* previous = std::getenv("TZ");
    // Copied into a string, because the pointer from getenv may no longer hold once setenv changes
    // the variable.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    auto converter = Create<ox::DateConverter>(ox::CLSID_DateConverter);
    const com::Date winter = com::Date::FromParts({2025, 1, 15, 10, 30, 0});
    const com::Date summer = com::Date::FromParts({2025, 7, 15, 23, 30, 0});
    // In January the zone is one hour ahead of UTC, so 10:30 becomes 11:30.
    EXPECT_EQ(converter->ToDisplay(winter).Parts(), (com::DateParts{2025, 1, 15, 11, 30, 0}));
    // In July it is two hours ahead, so 23:30 on the 15th becomes 01:30 on the 16th and the day
    // has to change as well.
    EXPECT_EQ(converter->ToDisplay(summer).Parts(), (com::DateParts{2025, 7, 16, 1, 30, 0}));
    // The time zone belongs to the whole process, so later tests need it back. A variable that was
    // not set is removed again, since an empty TZ does not mean the same as none.
    if (previous) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST(MimeIconSource, icons_come_from_the_icon_theme_with_a_generic_fallback) {
    // The process ID in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path data = fs::temp_directory_path() / ("outside-icons-" + std::to_string(::getpid()));
    fs::create_directories(data / "icons/hicolor/48x48/mimetypes");
    // The icon theme names a file after the MIME type with a hyphen for the slash: image/png is
    // looked up as image-png. The contents differ in length, 9 and 10 bytes, so the size tells
    // which file was read.
    std::ofstream(data / "icons/hicolor/48x48/mimetypes/image-png.png", std::ios::binary) << "png bytes";
    std::ofstream(data / "icons/hicolor/48x48/mimetypes/text-x-generic.png", std::ios::binary) << "text bytes";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (data / "none").c_str(), 1);
    // Both search variables point into the test's folder by now, so icons installed on the machine
    // cannot be found in place of these two.
    auto icons = Create<ox::MimeIconSource>(ox::CLSID_MimeIconSource);
    auto png = icons->PictureForMimeType("image/png");
    EXPECT_EQ(png->Format(), "png");
    EXPECT_EQ(png->Size(), 9);
    EXPECT_TRUE(icons->PictureForMimeType("image/png").SameObject(png)) << "one picture per MIME type";
    // There is no text-csv icon, so the lookup falls back to text-x-generic, known by its 10
    // bytes.
    EXPECT_EQ(icons->PictureForMimeType("text/csv")->Size(), 10) << "the generic icon of the media type";
    // A type without an icon, a text made of path steps and an empty text all end at the stock
    // picture and not at an error.
    for (const char* other : {"application/x-octetstream", "../../etc/passwd", ""})
        EXPECT_TRUE(icons->PictureForMimeType(other)->IsStock()) << other;
    fs::remove_all(data);
}

TEST(CommonDialog, shows_message_and_details_through_the_user_driver) {
    controls::ScriptedUserDriver driver;
    controls::ScopedUserDriver installed(driver);
    // The list of calls is kept outside the dialog object, so entries from earlier tests would
    // spoil the count of one below.
    CommonDialogObject::ClearCalls();
    auto dialog = com::Registry::Instance().CreateObject(ox::PROGID_CommonDlg);
    std::vector<com::Variant> args{com::Variant("An unexpected error has occurred."), com::Variant("Error: \t\t\tboom")};
    com::Invoke(dialog, "ShowErrorMsg", com::CallKind::Method, args);
    ASSERT_EQ(driver.ErrorDialogs().size(), 1u);
    EXPECT_EQ(driver.ErrorDialogs()[0].message, "An unexpected error has occurred.");
    EXPECT_EQ(driver.ErrorDialogs()[0].details, "Error: \t\t\tboom");
    EXPECT_EQ(CommonDialogObject::Calls().size(), 1u);
    // The driver is taken away while the dialog object lives on, which shows that the driver is
    // looked up at each call and its absence reported to the caller.
    controls::UninstallUserDriver();
    EXPECT_EQ(::test::ErrorOf([&] { com::Invoke(dialog, "ShowErrorMsg", com::CallKind::Method, args); }).Number(),
              controls::NoUserDriver);
}

// Each listed row as "name | MIME type | icon key" (the MIME type only where the list has the column).
std::vector<std::string> Rows(const GalleryObject& gallery) {
    std::vector<std::string> rows;
    for (const auto& item : gallery.List()->Items()) {
        std::string row = item->Text();
        // The second column is read only if the list has one; a gallery with a single column gives
        // rows of two parts, name and icon key.
        if (gallery.List()->ColumnCount() > 1) row += " | " + item->SubItem(1);
        const std::string icon = item->SmallIcon().ToString();
        // The item carries just a key, and the picture has to be in the list's own image
        // collection under that key.
        EXPECT_TRUE(gallery.List()->SmallIcons()->Find(icon)) << "a picture for " << icon;
        rows.push_back(row + " | " + icon);
    }
    return rows;
}

TEST_F(HelpersTest, galleries_are_controls_whose_list_shows_each_item_with_its_type_and_icon) {
    auto resources = com::Registry::Instance().CreateObject(ox::PROGID_ResourceGallery);
    auto controlsGallery = com::Registry::Instance().CreateObject(ox::PROGID_ControlGallery);
    std::vector<com::Variant> six{m_session, m_server, com::Variant(), com::Variant(), com::Variant(), false};
    com::Invoke(resources, ox::resource_gallery::Init, com::CallKind::Method, six);
    com::Invoke(controlsGallery, ox::control_gallery::Init, com::CallKind::Method, six);
    // The cast reaches the list inside the control, and a control of another class would throw
    // here. The references stay valid as long as resources and controlsGallery hold the objects.
    const auto& resourceList = dynamic_cast<GalleryObject&>(*com::Query<controls::Control>(resources));
    const auto& controlList = dynamic_cast<GalleryObject&>(*com::Query<controls::Control>(controlsGallery));
    const std::vector<std::string> shown = Rows(resourceList);
    // Has to stop the test if it fails, because the next check takes an iterator two places past
    // the beginning.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 2),
              (std::vector<std::string>{"Logo | image/png | image/png", "Team Photo | image/jpeg | image/jpeg"}));
    EXPECT_EQ(Rows(controlList), (std::vector<std::string>{"Search Box | Control", "Login Form | Control",
                                                           "Navigation Bar | Control"}));
    // Columns count from 1 while subitems count from 1 after the item's own text, so Column 2
    // heads the texts that SubItem(1) gives.
    EXPECT_EQ(resourceList.List()->Column(com::Variant(2))->Text(), "MIME type");
    EXPECT_EQ(controlList.List()->ColumnCount(), 1);

    // The arguments are left, top, width and height; the list inside has to take over the last
    // two.
    com::Query<controls::Control>(resources)->Move(36, 300, 4560, 3732);
    EXPECT_EQ(resourceList.List()->Width(), 4560) << "the list fills the gallery";
    EXPECT_EQ(resourceList.List()->Height(), 3732);
    std::vector<com::Variant> none;
    com::Invoke(resources, ox::resource_gallery::UnInit, com::CallKind::Method, none);
    EXPECT_EQ(resourceList.ItemCount(), 0);
}

TEST_F(HelpersTest, galleries_answer_their_dispatch_ids_record_calls_and_list_the_servers_items) {
    // The log is shared by all galleries in the process and has to start empty for the count of
    // five below.
    GalleryCalls().clear();
    auto resources = com::Registry::Instance().CreateObject(ox::PROGID_ResourceGallery);
    auto controlsGallery = com::Registry::Instance().CreateObject(ox::PROGID_ControlGallery);
    std::vector<com::Variant> six{m_session, m_server, At("Channels"), com::Variant(), com::Variant(), false};
    com::Invoke(resources, ox::resource_gallery::Prepare, com::CallKind::Method, six);
    com::Invoke(resources, ox::resource_gallery::Init, com::CallKind::Method, six);
    EXPECT_EQ(com::GetProperty(resources, "ItemCount").ToLong(), 10);
    EXPECT_EQ(com::GetProperty(resources, "ItemName", {0}).ToString(), "Logo");
    com::Invoke(controlsGallery, ox::control_gallery::Init, com::CallKind::Method, six);
    EXPECT_EQ(com::GetProperty(controlsGallery, "ItemCount").ToLong(), 3);
    std::vector<com::Variant> none;
    com::Invoke(resources, ox::resource_gallery::UnInit, com::CallKind::Method, none);
    com::Invoke(controlsGallery, ox::control_gallery::UnInit, com::CallKind::Method, none);
    // Prepare, two Init and two UnInit make five; reading ItemCount and ItemName in between adds
    // no entry.
    ASSERT_EQ(GalleryCalls().size(), 5u);
    const char* expected[] = {"ResourceGallery.Prepare", "ResourceGallery.Init", "ControlGallery.Init",
                              "ResourceGallery.UnInit", "ControlGallery.UnInit"};
    for (std::size_t i = 0; i < GalleryCalls().size(); ++i)
        EXPECT_EQ(GalleryCalls()[i].object + "." + GalleryCalls()[i].member, expected[i]);
    EXPECT_EQ(GalleryCalls()[1].args.size(), 6u);
    // The ID is one the control gallery does not answer, and the caller gets an error for it, not
    // silence.
    EXPECT_EQ(::test::ErrorOf([&] { com::Invoke(controlsGallery, 0x60030002, com::CallKind::Method, none); }).Number(),
              com::err::NotSupported);
}

TEST_F(HelpersTest, the_editor_manager_starts_on_a_template) {
    GalleryCalls().clear();
    auto manager = Create<ox::EditorManager>(ox::CLSID_EditorManager);
    auto article = com::Query<ox::TemplateNode>(At("Templates/Web Templates/Article Layout"));
    manager->Start(m_session, m_server, article, nullptr);
    // The editor manager writes to the same log as the galleries. Its third argument has to be the
    // very template object passed in, not another object for the same node.
    ASSERT_EQ(GalleryCalls().size(), 1u);
    EXPECT_EQ(GalleryCalls()[0].member, "Start");
    EXPECT_TRUE(GalleryCalls()[0].args[2].ToObject().SameObject(article));
}

}  // namespace
}  // namespace outside
