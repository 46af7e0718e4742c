#pragma once

#include "model/run_time_fault.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Module1 {

//! A sample array indexed from 0: unallocated, or 0 to an upper bound with every element
//! checked on access. Reallocation discards the old contents and yields all zeros.
class SampleArray {
  public:
    bool allocated() const noexcept { return data_ != nullptr; }
    //! The upper index bound; -1 when unallocated.
    std::int32_t upper() const noexcept { return upper_; }

    //! Discards the old array, then allocates 0 to `upper`, every element 0.0. An upper bound
    //! below 0 is an index fault that keeps the old array; an allocation the process cannot
    //! satisfy is an out-of-memory fault that leaves the array unallocated.
    void Reallocate(std::int32_t upper);

    //! A writable element; the array counts as changed.
    double &operator[](std::int32_t index) {
        CheckIndex(index);
        MarkChanged();
        return data_[index];
    }
    double operator[](std::int32_t index) const {
        CheckIndex(index);
        return data_[index];
    }

    //! Raises the index fault unless `index` lies within 0 to upper().
    void CheckIndex(std::int32_t index) const {
        if (index < 0 || index > upper_) [[unlikely]]
            RaiseFault(FaultKind::IndexOutOfRange);
    }

    //! Unchecked access to elements 0 to upper(), for loops that check their range up front;
    //! the writable form counts the array as changed.
    double *data() noexcept {
        MarkChanged();
        return data_.get();
    }
    const double *data() const noexcept { return data_.get(); }

    //! Differs from every earlier value of any array's version once this array may have
    //! changed, so a result computed from it can be kept while the version stays.
    std::uint64_t version() const noexcept { return version_; }

  private:
    struct FreeDeleter {
        void operator()(double *p) const noexcept { std::free(p); }
    };

    void MarkChanged() noexcept;

    std::unique_ptr<double[], FreeDeleter> data_;
    std::int32_t upper_ = -1;
    std::uint64_t version_ = 0;
};

} // namespace Module1
