// Memory for many files written on several threads at once.  The C
// library's allocator gives large blocks back to the system as soon as they
// are freed and maps them afresh for the next file, on every thread's
// heap: most of a year set's time went into mapping and clearing pages.
#pragma once

// Keeps freed memory in the process for reuse from now on, up to a limit
// far above what a year set holds at once.  Where the allocator has no
// such setting, nothing changes.
void KeepFreedMemoryForReuse();
