#include "SampleSite.h"

#include "NameDisplay.h"

#include "hostframe/HostWindow.h"
#include "interfaces/Node.h"

namespace pyclient {

SampleSite::SampleSite(const std::filesystem::path& site, const std::filesystem::path& settings)
    : m_content(outside::ContentServer::OpenInMemory()) {
    m_content->ImportSite(site);
    m_mainWindow = outside::HostWindow::OpenMain(settings, site.parent_path());
}

std::string SampleSite::Root() const { return com::Query<ox::Node>(Server())->Guid(); }

com::Ptr<com::Unknown> SampleSite::Display() const { return com::Make<NameDisplay>(Session(), Server()); }

}  // namespace pyclient
