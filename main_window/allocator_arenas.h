#pragma once

//! Lets every thread allocate from the main thread's arena. The model's worker threads allocate
//! only when a run-time fault ends one of their passes, and an arena of a thread's own would keep
//! 64 MiB of address space for that one exception, in every worker.
void ShareOneAllocatorArena();
