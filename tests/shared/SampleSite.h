/*
 * Gives tests a content server filled from the sample site and a tree ready to show its nodes'
 * icons. Each call of OpenSampleSite yields a server of its own, owned by the caller, in which the
 * nodes can be looked up by the texts in guid. IconTree puts a new list from IconImageList on a
 * new tree. The functions and constants are inline, so several test files of one program can
 * include this header.
 */
#pragma once
// The content server substitute over an in-memory copy of the sample site, with the GUIDs the
// tests name, and a tree whose image list holds a picture for every icon key a node can ask for.

#include "server/ContentServer.h"

#include "controls/ImageList.h"
#include "controls/TreeView.h"

#include <memory>
#include <string>

namespace testing_shared {

namespace guid {
// A lookup by one of these finds its node only if the imported site holds the same GUID, so a
// change to the site's GUIDs has to be made here too. They are plain character pointers: ==
// compares addresses, and joining two texts needs a std::string on one side, as in
// std::string("Database/") + guid::News.
inline constexpr const char* Root = "{9E04D57D-BEE0-59D1-9D37-C26512BDCF50}";
inline constexpr const char* Channels = "{D0B42C8A-F76D-54E5-BA9C-115524CB5B13}";
// RemoteFacesTest describes this node, Logo and ArticleLayout in both processes, and builds its
// event path from this one.
inline constexpr const char* News = "{724B75ED-5B40-5C7F-82B9-F65068E6CBE3}";
inline constexpr const char* LocalNews = "{0984DBA3-A83A-53FF-A1D4-5793D6DA7863}";
inline constexpr const char* PressReleases = "{B30AF929-D935-59FE-964B-7B96B22C2315}";
inline constexpr const char* Archive = "{F5DFEF60-A24D-5252-9DA4-C6BC2A599378}";
inline constexpr const char* IntranetChannels = "{4D46FBC9-C090-5FA1-93D7-F03967B84AD5}";
inline constexpr const char* QuarterlyResults = "{C9488263-6E0D-5C43-B953-7C4F886178B3}";
inline constexpr const char* PressKit2025 = "{3376A61A-0778-5328-8E82-5E42D6F97B09}";
inline constexpr const char* Folders = "{7C7F452C-24F6-56D3-B003-8AFA38D74790}";
inline constexpr const char* PublicSite = "{ECDC91E4-2DAE-5B14-9AF7-584890BFBDC4}";
inline constexpr const char* Legal = "{C4387206-8BF6-59FD-AE81-55FFE5E4FAB7}";
inline constexpr const char* BoardPages = "{2FB0016E-036A-5019-A667-D3733AC7B84B}";
inline constexpr const char* Home = "{4D60FBCB-F093-5FC8-BFC9-77C2F3172382}";
inline constexpr const char* Imprint = "{2480396D-78B1-5586-B7F5-AE0DB6D6050B}";
inline constexpr const char* SharedFolders = "{5D37DB97-30E9-5922-A4BD-2F8EB5399E3A}";
inline constexpr const char* Templates = "{D8E1E9C3-1FC1-5D25-8802-3F853C7593C0}";
inline constexpr const char* WebTemplates = "{B9F02600-B648-5C4E-B080-735D9BEFD942}";
inline constexpr const char* ArticleLayout = "{A699B13A-2C26-542A-BC89-D94993FDE93D}";
inline constexpr const char* LandingPage = "{04D11C81-DD8F-5223-B393-9E68FAF586CD}";
inline constexpr const char* Resources = "{E67711AD-DF82-53D7-A26D-118106B79EE8}";
inline constexpr const char* Images = "{05543E36-F772-578E-BAD5-B079C54DF28F}";
inline constexpr const char* Logo = "{A8715D40-5E39-58B5-8ECA-C641EC8E9226}";
inline constexpr const char* BrokenUpload = "{D6CC700A-4FBD-5F5D-A745-3A58A8114EC0}";
inline constexpr const char* Controls = "{E0FED94B-9F00-58A7-A3D9-7ECCE0543434}";
inline constexpr const char* FormControls = "{3A0ED88C-D13D-52C1-8FEE-0D45782AE0FA}";
inline constexpr const char* NavigationBar = "{EF4A5AE7-3A21-5885-88C9-7388699AAD9E}";
inline constexpr const char* DeletedChannels = "{216BC0AD-E850-5B2B-B4BD-CFAFEA56B903}";
inline constexpr const char* OldCampaign = "{2AA6D929-A81B-5134-BB68-86BCCF1436CF}";
inline constexpr const char* SummerSale = "{2B668A39-5075-5DC0-B13D-F6B30869406D}";
inline constexpr const char* OldHome = "{1A132A3B-CDED-51E9-8165-7CBFCBE2984E}";  // a page in Deleted Folders
inline constexpr const char* OldLogo = "{D6958B6A-024B-5FA1-8750-CB9F84608E5C}";  // a resource in Deleted Resources
inline constexpr const char* DeletedTemplates = "{F77160E0-7036-5F11-93B3-4DD392C937AF}";
inline constexpr const char* DeletedControls = "{5CCF79C9-E20C-5B7E-9DA1-9DE38D89B2C7}";
}  // namespace guid

// SAMPLE_SITE is not defined in this header; it has to be defined where the header is included, or
// the function does not compile, even if no test calls it.
inline std::unique_ptr<outside::ContentServer> OpenSampleSite() {
    auto server = outside::ContentServer::OpenInMemory();
    // Imported before the server is handed out, so a test can use the GUIDs above at once.
    server->ImportSite(SAMPLE_SITE);
    return server;
}

// Every key ApplyNodeIcon can set, except MIME types (it adds those itself).
inline com::Ptr<controls::ImageList> IconImageList() {
    // Channel, Folder and the resource, control and template galleries have four forms each:
    // plain, "Sel", "_NR" and "Sel_NR". ImportantChannel and UserRoleGallery come only with and
    // without "Sel", the states from New to Page Deleted with and without "_NR". Blanks belong to
    // the key, as in "Page Expired_NR". A new key for ApplyNodeIcon needs an entry here as well.
    static const char* const kKeys[] = {
        "ImportantChannel", "ImportantChannelSel", "Channel", "ChannelSel", "Channel_NR", "ChannelSel_NR",
        "ResourceGallery", "ResourceGallerySel", "ResourceGallery_NR", "ResourceGallerySel_NR", "ControlGallery",
        "ControlGallerySel", "ControlGallery_NR", "ControlGallerySel_NR", "TemplateGallery", "TemplateGallerySel",
        "TemplateGallery_NR", "TemplateGallerySel_NR", "Folder", "FolderSel", "Folder_NR", "FolderSel_NR", "Control",
        "Template", "Administrators", "Authors", "Editors", "Moderators", "Resource Managers", "Template Designers",
        "Subscribers", "UserRoleGallery", "UserRoleGallerySel", "RECYCLE", "RECYCLE_NONEMPTY", "New", "Saved",
        "Waiting", "Approved", "Declined", "Published", "Expired", "Page Expired", "Page Deleted", "New_NR",
        "Saved_NR", "Waiting_NR", "Approved_NR", "Declined_NR", "Published_NR", "Expired_NR", "Page Expired_NR",
        "Page Deleted_NR"};
    auto images = com::Make<controls::ImageList>();
    // The same text serves as the entry's key and as the name of its stock picture, so the two
    // cannot drift apart.
    for (const char* key : kKeys) images->Add(std::nullopt, key, controls::Picture::Stock(key));
    return images;
}

// The list is set before the tree has any nodes, so the first icon key given to a node already has
// its picture. Each tree gets a separate list, and a picture added to one does not show up in
// another.
inline com::Ptr<controls::TreeView> IconTree() {
    auto tree = com::Make<controls::TreeView>();
    tree->SetImageList(IconImageList());
    return tree;
}

}  // namespace testing_shared
