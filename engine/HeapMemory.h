#pragma once
// The memory the program's own allocations hold, for the frame-rate overlays.
#include <cstddef>

namespace eng {

// Bytes in use on the heap; 0 where the C library cannot say.
std::size_t heapBytesInUse();

}  // namespace eng
