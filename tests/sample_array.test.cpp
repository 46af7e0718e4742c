#include "model/sample_array.h"

#include "tests/model_fixture.h"

#include <sys/resource.h>

#include <cstdlib>

using Module1::FaultKind;
using Module1::SampleArray;

namespace {

TEST(SampleArray, UnallocatedArrayFaultsOnEveryAccess) {
    SampleArray array;
    EXPECT_FALSE(array.allocated());
    ExpectFault(FaultKind::IndexOutOfRange, [&] { array[0]; });
}

TEST(SampleArray, ReallocationGivesZerosAndChecksBothBounds) {
    SampleArray array;
    array.Reallocate(10001);
    ASSERT_EQ(array.upper(), 10001);
    EXPECT_EQ(array[0], 0.0);
    EXPECT_EQ(array[10001], 0.0);
    ExpectFault(FaultKind::IndexOutOfRange, [&] { array[10002]; });
    ExpectFault(FaultKind::IndexOutOfRange, [&] { array[-1]; });
}

TEST(SampleArray, ReallocationDiscardsTheOldContents) {
    SampleArray array;
    array.Reallocate(3);
    array[2] = 7.5;
    array.Reallocate(3);
    EXPECT_EQ(array[2], 0.0);
    array.Reallocate(0);
    ASSERT_EQ(array.upper(), 0);
    EXPECT_EQ(array[0], 0.0);
}

TEST(SampleArray, EmptyIndexRangeFaultsAndKeepsTheOldArray) {
    SampleArray array;
    array.Reallocate(2);
    array[1] = 4;
    ExpectFault(FaultKind::IndexOutOfRange, [&] { array.Reallocate(-1); });
    ASSERT_EQ(array.upper(), 2);
    EXPECT_EQ(array[1], 4);
}

#if !defined(__SANITIZE_ADDRESS__)
// Run in a child whose address space is capped below what the arrays need.
[[noreturn]] void ReallocateBeyondTheAddressSpaceLimit() {
    const rlimit limit{512u << 20, 512u << 20};
    setrlimit(RLIMIT_AS, &limit);
    SampleArray array;
    try {
        array.Reallocate(100'000'000); // 800 MB
    } catch (const Module1::RunTimeFault &fault) {
        std::exit(fault.kind() == FaultKind::OutOfMemory && !array.allocated() ? 0 : 1);
    }
    std::exit(2);
}

TEST(SampleArrayDeathTest, AllocationBeyondWhatTheProcessMayTakeIsOutOfMemory) {
    // A forked child would inherit none of the scans' worker threads, and could not join them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReallocateBeyondTheAddressSpaceLimit(), ::testing::ExitedWithCode(0), "");
}
#endif

} // namespace
