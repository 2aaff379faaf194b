/*
 * Sets up an in-memory content server filled from a site description, with a main window, and
 * builds displays and widgets over them on request. While a site is open its m_person can be the
 * installed user driver; a list shared by the open sites decides whose is.
 */
#include "SampleSite.h"

#include "hostkit/NameDisplay.h"
#include "hostkit/ServerWidget.h"

#include "hostframe/HostWindow.h"
#include "interfaces/Node.h"

#include <algorithm>

namespace pyclient {

namespace {
// Sites may be open at once and close in any order: the newest open one's person answers, and
// when the last closes, whoever answered before the first is back.
struct People {
    std::vector<controls::UserDriver*> open;
    controls::UserDriver* before = nullptr;
};

People& OpenPeople() {
    static People people;
    return people;
}
}  // namespace

SampleSite::SampleSite(const std::filesystem::path& site, const std::filesystem::path& settings)
    : m_content(outside::ContentServer::OpenInMemory()) {
    // Importing and opening the window come before the driver is registered: if either throws, the
    // destructor does not run, and the list must not keep a pointer to this site.
    m_content->ImportSite(site);
    m_mainWindow = outside::HostWindow::OpenMain(settings, site.parent_path());
    People& people = OpenPeople();
    // Saved only for the first site; later the installed driver belongs to another site, which may
    // close sooner.
    if (people.open.empty()) people.before = controls::InstalledUserDriver();
    people.open.push_back(&m_person);
    controls::InstallUserDriver(&m_person);
}

SampleSite::~SampleSite() {
    People& people = OpenPeople();
    // Removed by address, not from the end: if A opens, then B, and A closes first, B stays
    // installed, and closing B brings back the earlier driver.
    std::erase(people.open, &m_person);
    controls::InstallUserDriver(people.open.empty() ? people.before : people.open.back());
}

std::string SampleSite::Root() const { return com::Query<ox::Node>(Server())->Guid(); }

com::Ptr<com::Unknown> SampleSite::Display() const { return com::Make<hostkit::NameDisplay>(Session(), Server()); }

com::Ptr<com::Unknown> SampleSite::Wire(const std::string& progId) const {
    return hostkit::ServerWidget(progId, {Session(), Server(), MainWindow()}, Display());
}

std::vector<std::pair<std::string, std::string>> SampleSite::ErrorDialogs() const {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const controls::ErrorDialogRequest& dialog : m_person.ErrorDialogs()) shown.emplace_back(dialog.message, dialog.details);
    return shown;
}

}  // namespace pyclient
