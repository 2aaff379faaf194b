#pragma once
// WidgetPersist: the geometry store a widget holds: set by the host (a CPersist only), made on the
// first read, or made and initialised by CreatePersistObject.

#include "CPersist.h"

namespace Panelkit {

class WidgetPersist {
public:
    void Set(const com::Ptr<IQVUIPersist>& store);  // another class fails with type mismatch
    com::Ptr<IQVUIPersist> Get();                   // a new, uninitialised CPersist when none is held
    // Initialises the store (made first if none is held) under strParentName followed by strName.
    void Create(const std::string& strParentName, const std::string& strName, int32_t nTop, int32_t nHeight,
                int32_t nLeft, int32_t nWidth, com::Ptr<ox::Session> pSession, com::Ptr<ox::MainWindow> pMainWindow);
    void Release() { m_store.Reset(); }  // the last release saves

private:
    com::Ptr<CPersist> m_store;
};

}  // namespace Panelkit
