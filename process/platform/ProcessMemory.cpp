// The C library's side of KeepFreedMemoryForReuse.  glibc takes three
// settings through mallopt; other C libraries (musl, the Windows and macOS
// ones) keep their own policy.
//
// glibc's defaults give the top of the heap back to the system once 128 kB
// of it are free, grow it by 128 kB beyond each request, and place blocks
// from 128 kB up (raised as large blocks are freed) in mappings of their own,
// unmapped on free.  A year's run (several hundred files, two threads) then
// spent a tenth of its time in page faults.  The values below, measured on
// that run, halve its faults without raising its peak memory; giving back
// only from 64 MB up halved them again but kept a megabyte more.
#include "ProcessMemory.h"

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int Megabyte = 1024 * 1024;
// The top of a heap goes back to the system once this much of it is free.
[[maybe_unused]] constexpr int GiveBackFrom = 32 * Megabyte;
// A heap grows by this much beyond what a request needs.
[[maybe_unused]] constexpr int GrowBy = 1 * Megabyte;
// Blocks from this size up are mappings of their own: glibc's largest.
[[maybe_unused]] constexpr int OwnMappingFrom = 32 * Megabyte;

}   // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // A setting glibc refuses leaves its default: nothing to report.
    mallopt(M_TRIM_THRESHOLD, GiveBackFrom);
    mallopt(M_TOP_PAD, GrowBy);
    mallopt(M_MMAP_THRESHOLD, OwnMappingFrom);
#endif
}
