#pragma once
// ServerReference: held by every object a client of the viewer program can reference (one member
// of CWebHosting and of CPageview). The program ends once none is alive and no window is open.

#include <cstdint>

namespace Pageview {

class ServerReference {
public:
    ServerReference();
    ServerReference(const ServerReference&) : ServerReference() {}
    ServerReference& operator=(const ServerReference&) = default;
    ~ServerReference();

    static int64_t Count();  // objects alive right now
};

}  // namespace Pageview
