/*
 * Tests the sample array's bounds, reallocation, moves and version number, and the peak search
 * that relies on that version. An array is allocated by its upper index, and an access outside 0
 * to that index raises a fault. Changes to the contents must also change the version, or a later
 * search would return its kept result. The last test runs in a child process, because it lowers a
 * limit of the whole process.
 */
#include "model/sample_array.h"

#include "model/peaks_and_averages.h"

#include "tests/model_fixture.h"
#include "tests/shadow_memory_sanitizer.h"

#include <sys/resource.h>

#include <cstdlib>
#include <utility>

using Module1::FaultKind;
using Module1::SampleArray;

namespace {

TEST(SampleArray, UnallocatedArrayFaultsOnEveryAccess) {
    SampleArray array;
    EXPECT_FALSE(array.allocated());
    // The result is discarded, so the fault has to come from the indexing itself.
    ExpectFault(FaultKind::IndexOutOfRange, [&] { array[0]; });
}

TEST(SampleArray, ReallocationGivesZerosAndChecksBothBounds) {
    SampleArray array;
    // The argument is the upper index and not a count: this gives 10002 elements, 0 to 10001.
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
    // Upper index 0 still leaves one element; -1 is the first empty range.
    array.Reallocate(0);
    ASSERT_EQ(array.upper(), 0);
    EXPECT_EQ(array[0], 0.0);
}

TEST(SampleArray, EmptyIndexRangeFaultsAndKeepsTheOldArray) {
    SampleArray array;
    array.Reallocate(2);
    array[1] = 4;
    // The request must be refused before the old storage is given up.
    ExpectFault(FaultKind::IndexOutOfRange, [&] { array.Reallocate(-1); });
    ASSERT_EQ(array.upper(), 2);
    EXPECT_EQ(array[1], 4);
}

TEST(SampleArray, AMovedFromArrayIsUnallocatedAndBothSidesChange) {
    SampleArray source;
    source.Reallocate(4);
    source[3] = 2;
    const auto sourceVersion = source.version();
    SampleArray target;
    const auto targetVersion = target.version();
    target = std::move(source);
    ASSERT_EQ(target.upper(), 4);
    EXPECT_EQ(target[3], 2);
    EXPECT_FALSE(source.allocated());
    EXPECT_EQ(source.upper(), -1);
    ExpectFault(FaultKind::IndexOutOfRange, [&] { source[0]; });
    // The source has lost its samples, so a result kept for its old version must no longer count
    // as current.
    EXPECT_NE(source.version(), sourceVersion);
    EXPECT_NE(target.version(), targetVersion);

    SampleArray constructed(std::move(target));
    EXPECT_EQ(constructed[3], 2);
    EXPECT_FALSE(target.allocated());
    EXPECT_EQ(target.upper(), -1);
}

// These tests go through the shared state, because the peak search takes no arguments and works on
// its `Id`, `N` and `IdPicco`.
class SampleArrayWrites : public ModelTest {};

// The peak searches keep their last result while the array's version stays.
TEST_F(SampleArrayWrites, AnElementKeptAcrossASearchAndWrittenLaterGivesTheNewPeak) {
    auto &s = Module1::RectifierState;
    s.Id.Reallocate(3);
    s.Id[1] = 2;
    s.N = 2;
    // `kept` stands for the element and is no copy of its value: assigning to it later writes into
    // the array and must change the version then. The samples 0, 2, 0 give peak 2; after the
    // write, 0, 2, -5 give 5, as the search compares magnitudes.
    auto kept = s.Id[2];
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(s.IdPicco, 2);
    kept = -5;
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(s.IdPicco, 5);
    s.Id[0] = s.Id[2];
    EXPECT_EQ(s.Id[0], -5);
}

TEST_F(SampleArrayWrites, AFaultInTheMiddleOfABulkWriteStillCountsAsAChange) {
    auto &s = Module1::RectifierState;
    s.Id.Reallocate(3);
    s.N = 2;
    // This search leaves 0 as the kept peak, which the last one would return again if the
    // interrupted write went unnoticed.
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(s.IdPicco, 0);
    const auto before = s.Id.version();
    ExpectFault(FaultKind::Overflow, [&] {
        s.Id.Write([](double *samples) {
            samples[1] = 7;
            Module1::RaiseFault(FaultKind::Overflow);
        });
    });
    EXPECT_NE(s.Id.version(), before);
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(s.IdPicco, 7);
}

// Run in a child whose address space is capped below what the arrays need.
[[noreturn]] void ReallocateBeyondTheAddressSpaceLimit() {
    // Set before the allocation: 512 MiB is 536,870,912 bytes, while 100,000,001 doubles need
    // 800,000,008.
    const rlimit limit{512u << 20, 512u << 20};
    setrlimit(RLIMIT_AS, &limit);
    SampleArray array;
    try {
        array.Reallocate(100'000'000); // 800 MB
    } catch (const Module1::RunTimeFault &fault) {
        // Exit code 0 means the right fault with the array left unallocated, 1 a wrong fault or
        // state, and 2 below no fault at all.
        std::exit(fault.kind() == FaultKind::OutOfMemory && !array.allocated() ? 0 : 1);
    }
    std::exit(2);
}

TEST(SampleArrayDeathTest, AllocationBeyondWhatTheProcessMayTakeIsOutOfMemory) {
#if defined(TALVENOR_UNDER_SHADOW_MEMORY_SANITIZER)
    GTEST_SKIP() << "the sanitizer reserves terabytes of shadow at start, far past the 512 MiB cap";
#endif
    // A forked child would inherit none of the scans' worker threads, and could not join them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReallocateBeyondTheAddressSpaceLimit(), ::testing::ExitedWithCode(0), "");
}

} // namespace
