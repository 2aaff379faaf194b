/*
 * Gives the account path and the kind text of one user or group entry. Init takes the entry
 * itself, while InitByGUID asks the server for it; both replace the session and server as well.
 * Name and TypeName go through TheEntry, so one of the two must have supplied an entry first.
 */
#include "CUsrDisplayItem.h"

#include "OxCliCmn/Guard.h"
#include "OxCliCmn/Required.h"
#include "OxCliCmn/UserKind.h"

#include "com/Registry.h"

namespace Panelkit {

namespace {
const com::ClassRegistration registration({"Panelkit.CUsrDisplayItem", CUsrDisplayItem::CLSID, _CUsrDisplayItem::IID,
                                           kTypeLibrary, true, com::FactoryOf<CUsrDisplayItem>()});
}  // namespace

void CUsrDisplayItem::Init(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                           com::Ptr<ox::UserNode> pNode) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CUsrDisplayItem::Init, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        m_entry = std::move(pNode);
    });
}

void CUsrDisplayItem::InitByGUID(com::Ptr<ox::Session> pSession, com::Ptr<ox::Server> pServer,
                                 const std::string& strNodeGUID) {
    OxCliCmn::Guard(m_session, OxCliCmn::Sites::CUsrDisplayItem::InitByGUID, [&] {
        m_session = std::move(pSession);
        m_server = std::move(pServer);
        // Dropped before the lookup, so that when the lookup throws, the item is left without an
        // entry instead of still showing the one from an earlier call.
        m_entry.Reset();
        m_entry = OxCliCmn::Required(m_server).GetUserNodeByGuid(strNodeGUID);
    });
}

ox::UserNode& CUsrDisplayItem::TheEntry() const { return OxCliCmn::Required(m_entry); }

std::string CUsrDisplayItem::Name() { return TheEntry().AccountPath(); }

// An item without its entry fails here like every other property, rather than reading "<Unknown>".
std::string CUsrDisplayItem::TypeName() {
    TheEntry();
    return OxCliCmn::UserKindText(m_entry);
}

const com::DispatchTable<CUsrDisplayItem>& CUsrDisplayItem::Members() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for callers.
    static const com::DispatchTable<CUsrDisplayItem> table{
        com::Method(1, "Init", &CUsrDisplayItem::Init),
        com::Method(2, "InitByGUID", &CUsrDisplayItem::InitByGUID),
        com::Get(3, "Name", &CUsrDisplayItem::Name),
        com::Get(4, "TypeName", &CUsrDisplayItem::TypeName),
    };
    return table;
}

}  // namespace Panelkit
