/*
 * Caps glibc's malloc at one arena; arenas that already exist are not merged.
 */
#include "main_window/allocator_arenas.h"

#include <malloc.h>

void ShareOneAllocatorArena() { mallopt(M_ARENA_MAX, 1); }
