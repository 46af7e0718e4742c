#pragma once

// Defines TALVENOR_UNDER_ADDRESS_SANITIZER in a build with AddressSanitizer, by GCC or Clang:
// it reserves far more address space than the tests that limit or fill it expect, and caps
// a single allocation.
#if defined(__SANITIZE_ADDRESS__)
#define TALVENOR_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALVENOR_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
