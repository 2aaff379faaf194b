#pragma once
// IPersistPropertyBag: how the host saves a control into its form's property bag and loads it
// back. InitNew is for a control placed without saved properties.

#include "itemselect/IPropertyBag.h"

namespace Panelkit {

class IPersistPropertyBag : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{37D84F60-42CB-11CE-8135-00AA004BB851}");

    virtual void InitNew() = 0;
    virtual void Load(const com::Ptr<IPropertyBag>& bag) = 0;
    virtual void Save(const com::Ptr<IPropertyBag>& bag) = 0;

protected:
    ~IPersistPropertyBag() override = default;
};

}  // namespace Panelkit
