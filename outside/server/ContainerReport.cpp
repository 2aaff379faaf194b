/*
 * Renders a container's children as an HTML table with name, type, workflow state and modification
 * time, and can write that page to a file and return its file URL. ContainerReportPage lifts the
 * collection's type filter, fetches the children one by one and joins their rows into the page.
 * The workflow column is driven by a table that pairs a node type with the utility method reading
 * its state and the names of the states. Numbers without a known name are printed as they are, so
 * an unexpected type or state still shows up.
 */
#include "server/ContainerReport.h"

#include "server/NodeTypeNames.h"
#include "server/PrivateReportFile.h"
#include "server/ServerUtilityObject.h"

#include "controls/HtmlText.h"


#include <array>
#include <span>

namespace outside {

namespace {
// Workflow state names by state number (from 1), for the types that have a workflow.
struct Workflow {
    ox::NodeTypeMask type;
    // A pointer to a member function, so one loop can serve the three types though each has its
    // own state method.
    int32_t (ServerUtilityObject::*state)(const com::Ptr<ox::Session>&, const com::Ptr<ox::Server>&,
                                          const com::Ptr<ox::Node>&);
    // The span only refers to the names, so the arrays behind it need to live as long as the
    // table; here they are constants at namespace scope. Their order matters: the name at position
    // 0 belongs to state 1.
    std::span<const std::string_view> names;
};
constexpr std::array<std::string_view, 6> kPageStates{"New", "Saved", "Waiting", "Approved", "Declined", "Expired"};
constexpr std::array<std::string_view, 8> kPostingStates{"New",      "Waiting",   "Approved",     "Declined",
                                                         "Published", "Expired", "Page Expired", "Page Deleted"};
constexpr std::array<std::string_view, 2> kTemplateStates{"Saved", "Approved"};
const std::array<Workflow, 3> kWorkflows{{
    {ox::ntPage, &ServerUtilityObject::PageState, kPageStates},
    {ox::ntPosting, &ServerUtilityObject::PostingState, kPostingStates},
    {ox::ntTemplate, &ServerUtilityObject::TemplateState, kTemplateStates},
}};

// A type without an entry is shown as its number.
std::string TypeName(int32_t type) {
    const auto named = NodeTypeByValue(type);
    return named ? std::string(named->name) : std::to_string(type);
}

std::string WorkflowState(ServerUtilityObject& utility, const com::Ptr<ox::Server>& server,
                          const com::Ptr<ox::Node>& node) {
    for (const Workflow& workflow : kWorkflows) {
        // The type has to equal the entry's value exactly; sharing some bits with it is not
        // enough.
        if (node->Type() != workflow.type) continue;
        const int32_t state = (utility.*workflow.state)(nullptr, server, node);
        // The lower bound is tested first, so the cast never sees a negative number and the - 1
        // below stays in range. For a page, state 2 gives "Saved" and state 7, past the six names,
        // gives "7".
        const bool named = state >= 1 && static_cast<std::size_t>(state) <= workflow.names.size();
        return named ? std::string(workflow.names[static_cast<std::size_t>(state - 1)]) : std::to_string(state);
    }
    // A type with no workflow leaves the cell empty.
    return {};
}

// NoDate marks a node without a modification time and becomes an empty cell instead of a printed
// date.
std::string LastModified(const com::Ptr<ox::Node>& node) {
    const com::Date date = node->LastModified();
    return date == ox::Node::NoDate ? std::string() : date.ToIsoString();
}

// Lists every item while the report runs: the collection is the one every caller shares.
class AllItems {
public:
    // m_filter is read through m_items, as the parameter has been moved from by then. This relies
    // on m_items being declared before m_filter, because members are initialised in the order of
    // declaration.
    explicit AllItems(com::Ptr<ox::NodeCollection> items) : m_items(std::move(items)), m_filter(m_items->TypeFilter()) {
        m_items->SetTypeFilter(0);
    }
    // The caller's filter is put back on every way out of the scope, including an exception while
    // the rows are built. Copying is ruled out because a second object would restore it too.
    ~AllItems() { m_items->SetTypeFilter(m_filter); }
    AllItems(const AllItems&) = delete;
    AllItems& operator=(const AllItems&) = delete;
    ox::NodeCollection& operator*() const { return *m_items; }

private:
    com::Ptr<ox::NodeCollection> m_items;
    int32_t m_filter;
};

std::string Count(int32_t count) { return std::to_string(count) + (count == 1 ? " item" : " items"); }

// The name is free text and is escaped; the other cells hold type and state names, numbers or a
// date. An item with no workflow and no date still yields four cells, so the columns stay aligned.
std::string Row(ServerUtilityObject& utility, const com::Ptr<ox::Server>& server, const com::Ptr<ox::Node>& item) {
    return "<tr><td>" + controls::EscapedHtml(item->Name()) + "</td><td>" + TypeName(item->Type()) + "</td><td>" +
           WorkflowState(utility, server, item) + "</td><td>" + LastModified(item) + "</td></tr>\n";
}
}  // namespace

std::string ContainerReportPage(const com::Ptr<ox::Server>& server, const std::string& containerGuid) {
    const com::Ptr<ox::Node> container = server->GetNodeByGuid(containerGuid, false);
    // Escaped once here and used twice below, in the title and in the heading.
    const std::string name = controls::EscapedHtml(container->Name());  // the site authors' text, never markup
    // This has to come before Count, otherwise the number and the indexes would follow whatever
    // filter the collection had. It stays in scope until the page is complete.
    const AllItems items(container->Children());
    const int32_t count = (*items).Count();
    const com::Ptr<ServerUtilityObject> utility = com::Make<ServerUtilityObject>();
    std::string rows;
    // The count was taken before the loop, so the indexes run from 0 to count - 1 over the
    // unfiltered list. One utility object serves all the rows.
    for (int32_t i = 0; i < count; ++i) rows += Row(*utility, server, server->GetNodeByGuid((*items).ItemGuid(i), false));
    const std::string body =
        rows.empty() ? "<p>The container holds no items.</p>\n"
                     : "<table>\n<tr><th>Name</th><th>Type</th><th>Workflow state</th><th>Last modified (UTC)</th></tr>\n" +
                           rows + "</table>\n";
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Report: " + name +
           "</title>\n<style>body{font-family:sans-serif}table{border-collapse:collapse}"
           "td,th{border:1px solid #999;padding:2px 8px;text-align:left}</style></head>\n<body>\n<h1>" +
           name + "</h1>\n<p>" + TypeName(container->Type()) + ", " + Count(count) + "</p>\n" + body + "</body></html>\n";
}

// The page is complete before the file is written, so a failure while reading the nodes leaves no
// half-written report. The container's GUID is part of the file name, which tells the reports of
// different containers apart.
std::string PublishContainerReport(const com::Ptr<ox::Server>& server, const std::string& containerGuid) {
    const std::string page = ContainerReportPage(server, containerGuid);
    return "file://" + WritePrivateReportFile("container-" + containerGuid + ".html", page).string();
}

}  // namespace outside
