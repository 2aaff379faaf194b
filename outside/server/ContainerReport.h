#pragma once
// The content server's report of one container, for the report viewer: a page listing the
// container's items with their type, workflow state and last change. Publishing writes the page
// as a file only this user can read (PrivateReportFile), which a viewer in another process loads.

#include "interfaces/Server.h"

#include <string>

namespace outside {

// The report page of the container with that GUID, as the server's data stand now; an unknown
// GUID fails with the server's error.
std::string ContainerReportPage(const com::Ptr<ox::Server>& server, const std::string& containerGuid);
// Writes the page to the file "container-" + GUID + ".html" and returns its file: address.
// Publishing again replaces the page with the data as they stand then.
std::string PublishContainerReport(const com::Ptr<ox::Server>& server, const std::string& containerGuid);

}  // namespace outside
