#include "waveform_window/curve_rows.h"

#include "model/parallel_scan.h"

#include <algorithm>

namespace Module1 {

namespace {

// Samples in a block, and blocks in a block of the next level: 2 to the power FanoutBits.
constexpr int FanoutBits = 4;
constexpr std::int64_t Fanout = std::int64_t{1} << FanoutBits;

bool Inside(int row, int low, int high) { return row >= low && row <= high; }

} // namespace

CurveRows::CurveRows(const forms::PictureBox &plot, std::int64_t height, const PlotCurves &curves,
                     std::int32_t last)
    : plot_(plot), height_(height), curves_(curves), last_(last) {}

void CurveRows::SumUpBlock(std::int64_t block) {
    const std::int64_t first = block * Fanout;
    const std::int64_t last = std::min<std::int64_t>(first + Fanout - 1, last_);
    for (int c = 0; c < CurveCount; ++c) {
        int low = ClampedRow(c, static_cast<std::int32_t>(first)), high = low;
        for (std::int64_t i = first + 1; i <= last; ++i) {
            const int row = ClampedRow(c, static_cast<std::int32_t>(i));
            low = std::min(low, row);
            high = std::max(high, row);
        }
        levels_[c][0][block] = {static_cast<std::int16_t>(low), static_cast<std::int16_t>(high)};
    }
}

void CurveRows::SumUpLevels(std::int64_t blocks) {
    for (auto &levels : levels_) {
        levels[0].resize(blocks);
        while (levels.back().size() >= Fanout) {
            const Level &below = levels.back();
            Level above(below.size() / Fanout);
            for (std::size_t n = 0; n < above.size(); ++n) {
                RowRange range = below[n * Fanout];
                for (std::size_t k = n * Fanout + 1; k < (n + 1) * Fanout; ++k) {
                    range.low = std::min(range.low, below[k].low);
                    range.high = std::max(range.high, below[k].high);
                }
                above[n] = range;
            }
            levels.push_back(std::move(above));
        }
    }
}

std::optional<HeightFault> CurveRows::Scan() {
    const std::int64_t blocks = (std::int64_t{last_} + Fanout) / Fanout;
    for (auto &levels : levels_)
        levels.assign(1, Level(blocks));
    const std::int64_t faulty = FindFirstPass(0, blocks - 1, [this](std::int64_t block) {
        SumUpBlock(block);
        return false;
    });
    SumUpLevels(faulty);
    if (faulty == blocks)
        return std::nullopt;

    // The faulty block's heights in the drawing's order: it starts at sample 0 or beyond sample 1
    // and ends beyond sample 0.
    const std::int64_t first = faulty * Fanout;
    const std::int64_t last = std::min<std::int64_t>(first + Fanout - 1, last_);
    const std::int64_t n =
        FindFirstPass(CurveCount * first, CurveCount * (last + 1) - 1, [this](std::int64_t n) {
            FormHeight(HeightFormed(n));
            return false;
        });
    return HeightFormed(n);
}

void CurveRows::FormHeight(const HeightFault &fault) const {
    curves_[fault.curve].HeightAt(fault.sample);
}

template <class Sample, class Block>
std::int64_t CurveRows::WalkBack(int curve, std::int64_t first, std::int64_t end, Sample sample,
                                 Block block) const {
    const std::vector<Level> &levels = levels_[curve];
    // Whether samples i - span + 1 to i, span the level's block, make one of its blocks.
    auto summedUp = [&](int level, std::int64_t i) {
        const int bits = FanoutBits * (level + 1);
        const std::int64_t span = std::int64_t{1} << bits;
        return level < static_cast<int>(levels.size()) && ((i + 1) & (span - 1)) == 0 &&
               i + 1 - span >= first &&
               ((i + 1) >> bits) <= static_cast<std::int64_t>(levels[level].size());
    };
    std::int64_t i = end - 1;
    while (i >= first) {
        if (!summedUp(0, i)) {
            if (sample(i))
                return i;
            --i;
            continue;
        }
        // The widest summed-up block that ends at sample i and begins within the walk.
        int level = 0;
        while (summedUp(level + 1, i))
            ++level;
        const int bits = FanoutBits * (level + 1);
        if (block(level, ((i + 1) >> bits) - 1, levels[level][((i + 1) >> bits) - 1]))
            return i;
        i -= std::int64_t{1} << bits;
    }
    return first - 1;
}

std::int64_t CurveRows::LastOutside(int curve, std::int64_t first, std::int64_t end, int low,
                                    int high) const {
    const std::vector<Level> &levels = levels_[curve];
    auto outside = [&](std::int64_t i) {
        return !Inside(ClampedRow(curve, static_cast<std::int32_t>(i)), low, high);
    };
    auto inside = [&](RowRange range) {
        return Inside(range.low, low, high) && Inside(range.high, low, high);
    };
    std::int64_t found = first - 1;
    WalkBack(
        curve, first, end,
        [&](std::int64_t i) {
            if (!outside(i))
                return false;
            found = i;
            return true;
        },
        [&](int level, std::int64_t node, RowRange range) {
            if (inside(range))
                return false;
            // The last sample outside lies in this block's last block that reaches outside.
            while (level > 0) {
                --level;
                node = node * Fanout + Fanout - 1;
                while (inside(levels[level][node]))
                    --node;
            }
            for (found = node * Fanout + Fanout - 1; !outside(found); --found)
                ;
            return true;
        });
    return found;
}

std::pair<int, int> CurveRows::RowsReached(int curve, std::int64_t first, std::int64_t last) const {
    int low = ClampedRow(curve, static_cast<std::int32_t>(last)), high = low;
    WalkBack(
        curve, first, last,
        [&](std::int64_t i) {
            const int row = ClampedRow(curve, static_cast<std::int32_t>(i));
            low = std::min(low, row);
            high = std::max(high, row);
            return false;
        },
        [&](int, std::int64_t, RowRange range) {
            low = std::min<int>(low, range.low);
            high = std::max<int>(high, range.high);
            return false;
        });
    return {low, high};
}

std::size_t CurveRows::SummaryBytes() const {
    std::size_t bytes = 0;
    for (const auto &levels : levels_)
        for (const Level &level : levels)
            bytes += level.capacity() * sizeof(RowRange);
    return bytes;
}

} // namespace Module1
