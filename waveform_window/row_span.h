#pragma once

// A span of pixel rows of the plot, the one form in which the column plot passes, stores and
// paints rows: both ends included.

#include <algorithm>
#include <cstdint>

namespace Module1 {

//! A pixel row as the column plot keeps it. The rows it works with lie from -2 to the picture's
//! height + 1 (rows beyond the picture pulled in to -1 and its height, and one more either way):
//! 16 bits hold them for any picture up to 32766 rows high, and keep the summaries of many
//! samples small.
using Row = std::int16_t;

//! Rows `low` to `high`, both included; empty when low > high.
struct RowSpan {
    RowSpan() = default;
    RowSpan(std::int64_t low, std::int64_t high)
        : low(static_cast<Row>(low)), high(static_cast<Row>(high)) {}
    //! The span of one row.
    static RowSpan Of(Row row) { return {row, row}; }

    bool Contains(Row row) const { return row >= low && row <= high; }
    //! Whether both ends of `rows` lie within.
    bool Contains(RowSpan rows) const { return Contains(rows.low) && Contains(rows.high); }
    //! The smallest span that holds these rows and `row`.
    RowSpan Including(Row row) const { return {std::min(low, row), std::max(high, row)}; }
    //! The smallest span that holds these rows and `rows`.
    RowSpan Including(RowSpan rows) const {
        return {std::min(low, rows.low), std::max(high, rows.high)};
    }

    Row low = 0, high = -1;
};

} // namespace Module1
