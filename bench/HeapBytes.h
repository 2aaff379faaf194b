#pragma once
// The bytes the process holds on the heap right now, by the usable size of each block. Linking a
// benchmark that calls it replaces the global operator new and delete with counting ones, which
// every library of the process then allocates through.

#include <cstdint>

namespace bench {

int64_t LiveHeapBytes();

}  // namespace bench
