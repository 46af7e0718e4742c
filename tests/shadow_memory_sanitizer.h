#pragma once

// Defines TALVENOR_UNDER_SHADOW_MEMORY_SANITIZER in a build, by GCC or Clang, with a sanitizer
// that keeps shadow memory (Address-, Thread-, HWAddress- or MemorySanitizer). Each reserves
// terabytes of address space at start, replaces the allocator, and shadows what the program
// touches, so the tests that limit or fill the address space skip there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(__SANITIZE_HWADDRESS__)
#define TALVENOR_UNDER_SHADOW_MEMORY_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(hwaddress_sanitizer) || __has_feature(memory_sanitizer)
#define TALVENOR_UNDER_SHADOW_MEMORY_SANITIZER 1
#endif
#endif
