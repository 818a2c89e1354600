#include "engine/HeapMemory.h"

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define POMVALE_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POMVALE_SANITIZER_HEAP 1
#endif
#endif
#ifdef POMVALE_SANITIZER_HEAP
// From the sanitizer's runtime (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace eng {

std::size_t heapBytesInUse() {
#ifdef POMVALE_SANITIZER_HEAP
    // The sanitizer's allocator replaces the C library's, whose figures then stay at zero.
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
#else
    return 0;
#endif
}

}  // namespace eng
