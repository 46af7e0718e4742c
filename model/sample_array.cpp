/*
 * Moves and reallocates the sample buffer, taking a new version at each change so results kept
 * under the old one stop matching.
 */
#include "model/sample_array.h"

#include <atomic>
#include <utility>

namespace Module1 {

void SampleArray::MarkChanged() noexcept {
    static std::atomic<std::uint64_t> lastVersion{0};
    // One counter serves all arrays; adding 1 leaves version 0 to arrays never changed.
    version_ = lastVersion.fetch_add(1, std::memory_order_relaxed) + 1;
}

SampleArray::SampleArray(SampleArray &&other) noexcept
    : data_(std::move(other.data_)), upper_(std::exchange(other.upper_, -1)) {
    MarkChanged();
    other.MarkChanged();
}

SampleArray &SampleArray::operator=(SampleArray &&other) noexcept {
    if (this != &other) {
        data_ = std::move(other.data_);
        upper_ = std::exchange(other.upper_, -1);
        other.MarkChanged();
    }
    MarkChanged();
    return *this;
}

void SampleArray::Reallocate(std::int32_t upper) {
    if (upper < 0)
        RaiseFault(FaultKind::IndexOutOfRange);
    MarkChanged();
    // Freeing first avoids holding both buffers at once; with upper_ at -1, a failed allocation
    // leaves every index refused.
    data_.reset();
    upper_ = -1;
    // Widened before adding, so an upper of 2147483647 gives 2147483648 instead of overflowing.
    const std::size_t count = static_cast<std::size_t>(upper) + 1;
    // calloc hands out zeroed pages lazily, so a large array costs nothing until it is written.
    auto *fresh = static_cast<double *>(std::calloc(count, sizeof(double)));
    if (fresh == nullptr)
        RaiseFault(FaultKind::OutOfMemory);
    data_.reset(fresh);
    upper_ = upper;
}

} // namespace Module1
