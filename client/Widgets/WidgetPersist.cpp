/*
 * Keeps one geometry store per widget and makes it on demand in Get or Create.
 */
#include "WidgetPersist.h"

namespace Panelkit {

void WidgetPersist::Set(const com::Ptr<IQVUIPersist>& store) {
    if (!store) {
        m_store.Reset();
        return;
    }
    // The cast is checked before the assignment, so a refused store leaves the held one in place.
    auto* persist = dynamic_cast<CPersist*>(store.Get());
    if (!persist) throw com::Error::Runtime(com::err::TypeMismatch, "Panelkit", "the geometry store must be a CPersist");
    m_store = com::Ptr<CPersist>(persist);
}

com::Ptr<IQVUIPersist> WidgetPersist::Get() {
    if (!m_store) m_store = com::Make<CPersist>();
    return m_store;
}

void WidgetPersist::Create(const std::string& strParentName, const std::string& strName, int32_t nTop,
                           int32_t nHeight, int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession,
                           com::Ptr<ox::MainWindow> pMainWindow) {
    if (!m_store) m_store = com::Make<CPersist>();
    // The names are joined without a separator: parent "A" and name "B" pass "A" and "AB".
    m_store->Init(strParentName, strParentName + strName, nTop, nHeight, nLeft, nWidth, std::move(pSession),
                  std::move(pMainWindow));
}

}  // namespace Panelkit
