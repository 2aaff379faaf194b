/*
 * Turns one node of the content tree into the texts of a list row. Init stores a given node and
 * InitByGUID looks one up; the properties then reach it through TheNode and read its current
 * values. Dates pass through a converter, and workflow numbers through text tables chosen by node
 * type. The converter and the server utility are created when first needed and then kept, while
 * the texts themselves are worked out on each call.
 */
#include "CQuorvaneDisplayItem.h"

#include "DisplayDate.h"

#include "OxCliCmn/CreateOutside.h"
#include "OxCliCmn/Guard.h"
#include "OxCliCmn/NodeFetch.h"
#include "OxCliCmn/NodeTypes.h"
#include "OxCliCmn/Required.h"
#include "interfaces/ClassIds.h"
#include "interfaces/NodeTypeMask.h"
#include "interfaces/ResourceNode.h"
#include "interfaces/TemplateNode.h"

#include "com/Registry.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.CQuorvaneDisplayItem", CQuorvaneDisplayItem::CLSID,
                                           _CQuorvaneDisplayItem::IID, kTypeLibrary, true,
                                           com::FactoryOf<CQuorvaneDisplayItem>()});

constexpr std::string_view kSource = "CQuorvaneDisplayItem";

using StateOf = int32_t (ox::ServerUtility::*)(const com::Ptr<ox::Session>&, const com::Ptr<ox::Server>&,
                                               const com::Ptr<ox::Node>&);

// State texts by state number, from 1.
constexpr std::array<std::string_view, 8> kPostingStates{
    "New", "Waiting for Approval", "Approved", "Declined", "Published", "Expired", "Page Expired", "Page Deleted"};
// The same number reads differently by type: 3 is "Waiting for Approval" for a page but "Approved"
// for a posting.
constexpr std::array<std::string_view, 6> kPageStates{
    "New", "Saved", "Waiting for Approval", "Approved", "Declined", "Expired"};
constexpr std::array<std::string_view, 2> kTemplateStates{"Saved", "Approved"};

// One row per node type with a workflow: the utility call that yields the state number, and the
// texts that number selects from.
struct WorkflowColumn {
    int32_t type;
    StateOf state;
    // A view that owns nothing; it points at the namespace-scope arrays above and carries their
    // differing lengths for the range check in WorkflowState.
    std::span<const std::string_view> texts;
};

constexpr std::array kWorkflowColumns{
    WorkflowColumn{ox::ntPosting, &ox::ServerUtility::PostingState, kPostingStates},
    WorkflowColumn{ox::ntPage, &ox::ServerUtility::PageState, kPageStates},
    WorkflowColumn{ox::ntTemplate, &ox::ServerUtility::TemplateState, kTemplateStates},
};

constexpr std::string_view kNoMimeType = "NA";

// The node's face T; a node without it fails with type mismatch.
template <class T>
com::Ptr<T> FaceOf(const com::Ptr<ox::Node>& node) {
    com::Ptr<T> face = com::Query<T>(node);
    if (!face) throw com::Error::Runtime(com::err::TypeMismatch, std::string(kSource));
    return face;
}
}  // namespace

void CQuorvaneDisplayItem::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                                com::Ptr<ox::Node> pNode) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CQuorvaneDisplayItem::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_node = std::move(pNode);
    });
}

// The fetch leaves the session's compact representation alone.
void CQuorvaneDisplayItem::InitByGUID(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                                      const std::string& strNodeGUID) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CQuorvaneDisplayItem::InitByGUID, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        std::string ignored;
        m_node = OxCliCmn::TryGetNodeByGuid(m_server, strNodeGUID, false, ignored);
    });
}

// The properties call this before they hand m_node itself to FaceOf or the utility, so a missing
// node has already failed by then.
ox::Node& CQuorvaneDisplayItem::TheNode() const { return OxCliCmn::Required(m_node); }

// Callers sort out NoDate first, so that marker is never converted or formatted as if it were a
// real date.
std::string CQuorvaneDisplayItem::DisplayDate(com::Date date) {
    if (!m_converter) m_converter = OxCliCmn::CreateOutside<ox::DateConverter>(ox::CLSID_DateConverter);
    return FormatDisplayDate(m_converter->ToDisplay(date));
}

std::string CQuorvaneDisplayItem::Name() { return TheNode().Name(); }

std::string CQuorvaneDisplayItem::MimeType() {
    switch (TheNode().Type()) {
        // A resource has its MIME type on its contents, and the first item is the one read; a
        // template carries it on the node itself.
        case ox::ntResource: return FaceOf<ox::ResourceNode>(m_node)->Contents()->Item(0)->MimeType();
        case ox::ntTemplate: return FaceOf<ox::TemplateNode>(m_node)->MimeType();
        default: return std::string(kNoMimeType);
    }
}

std::string CQuorvaneDisplayItem::TypeName() { return std::string(OxCliCmn::NodeTypeName(TheNode().Type())); }

std::string CQuorvaneDisplayItem::LastModifiedDate() {
    // Read once, so the value compared with NoDate is the same one that gets formatted, even if
    // the server changes in between.
    const com::Date modified = TheNode().LastModified();
    return modified == ox::Node::NoDate ? "Never" : DisplayDate(modified);
}

std::string CQuorvaneDisplayItem::ApprovedOnDate() {
    ox::Node& node = TheNode();
    // The date shown is the last modification of a node that is approved now. Another status is
    // turned into NoDate, so the next line treats "not approved" and "approved but undated" alike.
    const com::Date approved = node.ApprovalStatus() == ox::Node::Approved ? node.LastModified() : ox::Node::NoDate;
    return approved == ox::Node::NoDate ? std::string() : DisplayDate(approved);
}

// A state number outside the type's column fails with an invalid-argument error.
std::string CQuorvaneDisplayItem::WorkflowState() {
    const auto column = std::ranges::find(kWorkflowColumns, TheNode().Type(), &WorkflowColumn::type);
    if (column == kWorkflowColumns.end()) return {};
    // Created only after a column was found, so nodes of types without a workflow never cause the
    // utility to be made.
    if (!m_utility) m_utility = OxCliCmn::CreateOutside<ox::ServerUtility>(ox::CLSID_ServerUtility);
    const int32_t state = ((*m_utility).*(column->state))(m_session, m_server, m_node);
    // States count from 1 and both bounds are allowed: 1 to 8 for a posting, 1 to 2 for a
    // template. A template state of 0 or 3 is refused here, before it can index outside the texts.
    if (state < 1 || state > static_cast<int32_t>(column->texts.size()))
        throw com::Error::Runtime(com::err::InvalidArgument, std::string(kSource),
                                  "workflow state " + std::to_string(state));
    // Posting state 5 reads index 4, "Published".
    return std::string(column->texts[static_cast<std::size_t>(state - 1)]);
}

std::string CQuorvaneDisplayItem::FullPath() {
    // The last argument leaves out the node's own name: for C inside B inside A, all below the
    // root, the text is "A/B/".
    return OxCliCmn::NodeNamePath(m_session, m_server, TheNode().Guid(), false);
}

std::string CQuorvaneDisplayItem::FullyQualifiedName() {
    return "/" + OxCliCmn::NodeNamePath(m_session, m_server, TheNode().Guid(), true);
}

const com::DispatchTable<CQuorvaneDisplayItem>& CQuorvaneDisplayItem::Members() {
    // The numbers are dispatch ids that COM clients may have bound to, so existing ones must keep
    // their meaning and a new member needs an unused number.
    static const com::DispatchTable<CQuorvaneDisplayItem> table{
        com::Method(1, "Init", &CQuorvaneDisplayItem::Init),
        com::Method(2, "InitByGUID", &CQuorvaneDisplayItem::InitByGUID),
        com::Get(3, "Name", &CQuorvaneDisplayItem::Name),
        com::Get(4, "MimeType", &CQuorvaneDisplayItem::MimeType),
        com::Get(5, "TypeName", &CQuorvaneDisplayItem::TypeName),
        com::Get(6, "LastModifiedDate", &CQuorvaneDisplayItem::LastModifiedDate),
        com::Get(7, "WorkflowState", &CQuorvaneDisplayItem::WorkflowState),
        com::Get(8, "FullPath", &CQuorvaneDisplayItem::FullPath),
        com::Get(9, "FullyQualifiedName", &CQuorvaneDisplayItem::FullyQualifiedName),
        com::Get(10, "ApprovedOnDate", &CQuorvaneDisplayItem::ApprovedOnDate),
    };
    return table;
}

}  // namespace Panelkit
