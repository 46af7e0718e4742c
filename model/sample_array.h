#pragma once

#include "model/run_time_fault.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

namespace Module1 {

//! A sample array indexed from 0: unallocated, or 0 to an upper bound with every element
//! checked on access. Reallocation discards the old contents and yields all zeros.
class SampleArray {
  public:
    SampleArray() = default;
    //! The moved-from array is left unallocated; both count as changed.
    SampleArray(SampleArray &&other) noexcept;
    SampleArray &operator=(SampleArray &&other) noexcept;

    bool allocated() const noexcept { return data_ != nullptr; }
    //! The upper index bound; -1 when unallocated.
    std::int32_t upper() const noexcept { return upper_; }

    //! Discards the old array, then allocates 0 to `upper`, every element 0.0. An upper bound
    //! below 0 is an index fault that keeps the old array; an allocation the process cannot
    //! satisfy is an out-of-memory fault that leaves the array unallocated.
    void Reallocate(std::int32_t upper);

    //! A writable element: reading it reads the array; assigning to it checks the index again,
    //! writes the element and counts the array as changed.
    class Element {
      public:
        operator double() const { return std::as_const(array_)[index_]; }
        Element &operator=(double value) {
            array_.Store(index_, value);
            return *this;
        }
        Element &operator=(const Element &other) { return *this = static_cast<double>(other); }

      private:
        friend class SampleArray;
        Element(SampleArray &array, std::int32_t index) : array_(array), index_(index) {}
        SampleArray &array_;
        std::int32_t index_;
    };

    Element operator[](std::int32_t index) {
        CheckIndex(index);
        return {*this, index};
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

    //! Unchecked reading of elements 0 to upper(), for loops that check their range up front.
    const double *data() const noexcept { return data_.get(); }

    //! Hands `fill` the elements 0 to upper() to write without a check each, for a loop that
    //! checks its range up front; the array counts as changed once `fill` returns or throws.
    template <class Fill> void Write(Fill fill) {
        const struct ChangedOnExit {
            SampleArray &array;
            ~ChangedOnExit() { array.MarkChanged(); }
        } changed{*this};
        fill(data_.get());
    }

    //! Differs from every earlier value of any array's version once this array may have
    //! changed, so a result computed from it can be kept while the version stays.
    std::uint64_t version() const noexcept { return version_; }

  private:
    struct FreeDeleter {
        void operator()(double *p) const noexcept { std::free(p); }
    };

    void MarkChanged() noexcept;
    void Store(std::int32_t index, double value) {
        CheckIndex(index);
        data_[index] = value;
        MarkChanged();
    }

    std::unique_ptr<double[], FreeDeleter> data_;
    std::int32_t upper_ = -1;
    std::uint64_t version_ = 0;
};

} // namespace Module1
