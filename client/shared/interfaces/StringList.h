#pragma once
// A list of texts.

#include "com/Dispatch.h"

#include <cstdint>
#include <string>

namespace ox {

class StringList : public virtual com::Dispatch {
public:
    static constexpr com::Guid IID = com::Guid::Literal("{88062A00-7043-11D3-BA99-00C04F4D5E2E}");

    virtual void Add(const std::string& text) = 0;
    virtual int32_t Count() = 0;
    virtual std::string Item(int32_t index) = 0;  // 0-based; out of range fails with 9

protected:
    ~StringList() override = default;
};

}  // namespace ox
