#pragma once
// A store of named values: the main window's store kept between runs, or a frame window's
// own store. Names compare without regard to case.

#include "com/Dispatch.h"
#include "com/Variant.h"

#include <string>

namespace ox {

class Settings : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{3E64B305-3507-11D1-886E-006097B58A00}");

    virtual bool Exists(const std::string& name) = 0;
    // The value as written, with its type; a name never written reads as Empty.
    virtual com::Variant Item(const std::string& name) = 0;
    virtual void SetItem(const std::string& name, const com::Variant& value) = 0;     // write
    virtual void SetItemRef(const std::string& name, const com::Variant& value) = 0;  // write by reference

protected:
    ~Settings() override = default;
};

}  // namespace ox
