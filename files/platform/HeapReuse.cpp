// glibc's allocator maps blocks above its mmap threshold one by one and
// trims every heap above its trim threshold; both are raised here.  Other
// C libraries are left as they are.
#include "HeapReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    constexpr int MappedAbove = 64 * 1024 * 1024;
    constexpr int TrimmedAbove = 256 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, MappedAbove);
    mallopt(M_TRIM_THRESHOLD, TrimmedAbove);
#endif
}
