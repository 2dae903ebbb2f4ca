// How the process's allocator keeps and gives back memory.  Drawing a job
// builds and drops megabytes of pictures and PDF text, job after job; an
// allocator that hands each freed megabyte back to the system and takes it
// again for the next job pays for every page of it twice (a fault on the
// way in, a trim or an unmapping on the way out).
#pragma once

// Keeps freed memory in the process up to a few tens of megabytes, where the
// next job takes it again, and grows the heap in steps of a megabyte.  Call
// it at the start of main, before the threads start.  Where the C library
// offers no such setting, nothing changes.
void KeepFreedMemoryForReuse();
