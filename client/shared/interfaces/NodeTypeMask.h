#pragma once
// Node types: the values Node::Type gives. A set of types is the sum (bitwise Or) of its values.

#include "com/Guid.h"

#include <cstdint>

namespace ox {

inline constexpr com::Guid IID_NodeTypeMask = com::Guid::Literal("{B6BAB850-4A50-11D1-9945-00A024E64816}");

enum NodeTypeMask : int32_t {
    ntServerRoot = 0x1,
    ntChannel = 0x4,
    ntPage = 0x10,
    ntResourceGallery = 0x40,
    ntResource = 0x100,
    ntControlGallery = 0x400,
    ntControl = 0x1000,
    ntTemplateGallery = 0x4000,
    ntTemplate = 0x10000,
    ntUnnamedContainer = 0x40000,  // a container type with no display name
    ntGroupRightsGallery = 0x80000,
    ntGroupRights = 0x100000,
    ntFolder = 0x200000,
    ntPosting = -0x7FFFFFE0,  // 0x80000020 as a signed 32-bit value
};

}  // namespace ox
