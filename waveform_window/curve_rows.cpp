// The summaries of the curves' rows, the search for the first height that cannot be formed, and
// the walks back over many samples that the column plot makes with the summaries.
#include "waveform_window/curve_rows.h"

#include "model/parallel_scan.h"

#include <algorithm>
#include <utility>

namespace Module1 {

namespace {

// Samples in a block, and blocks in a block of the next level: 2 to the power FanoutBits.
constexpr int FanoutBits = 4;
constexpr std::int64_t Fanout = std::int64_t{1} << FanoutBits;

} // namespace

CurveRows::CurveRows(const forms::PictureBox &plot, std::int64_t height, const PlotCurves &curves,
                     std::int32_t last)
    : plot_(plot), height_(height), curves_(curves), last_(last) {}

void CurveRows::SumUpBlock(std::int64_t block) {
    const std::int64_t first = block * Fanout;
    const std::int64_t last = std::min<std::int64_t>(first + Fanout - 1, last_);
    for (int c = 0; c < CurveCount; ++c) {
        RowSpan rows = RowSpan::Of(ClampedRow(c, static_cast<std::int32_t>(first)));
        for (std::int64_t i = first + 1; i <= last; ++i)
            rows = rows.Including(ClampedRow(c, static_cast<std::int32_t>(i)));
        levels_[c][0][block] = rows;
    }
}

void CurveRows::SumUpLevels(std::int64_t blocks) {
    for (auto &levels : levels_) {
        levels[0].resize(blocks);
        while (levels.back().size() >= Fanout) {
            const Level &below = levels.back();
            Level above(below.size() / Fanout);
            for (std::size_t n = 0; n < above.size(); ++n) {
                RowSpan rows = below[n * Fanout];
                for (std::size_t k = n * Fanout + 1; k < (n + 1) * Fanout; ++k)
                    rows = rows.Including(below[k]);
                above[n] = rows;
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
std::int64_t CurveRows::WalkBack(int curve, std::int64_t first, std::int64_t last, Sample sample,
                                 Block block) const {
    const std::vector<Level> &levels = levels_[curve];
    // Whether samples i - width + 1 to i, width those of one of the level's blocks, make one.
    auto summedUp = [&](int level, std::int64_t i) {
        const int bits = FanoutBits * (level + 1);
        const std::int64_t width = std::int64_t{1} << bits;
        return level < static_cast<int>(levels.size()) && ((i + 1) & (width - 1)) == 0 &&
               i + 1 - width >= first &&
               ((i + 1) >> bits) <= static_cast<std::int64_t>(levels[level].size());
    };
    std::int64_t i = last;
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

// The span comes by reference: the walk compares many samples with both of its ends, which the
// compiler then reads apart instead of unpacking them from one register at every sample.
std::int64_t CurveRows::LastOutside(int curve, std::int64_t first, std::int64_t last,
                                    const RowSpan &rows) const {
    const std::vector<Level> &levels = levels_[curve];
    auto outside = [&](std::int64_t i) {
        return !rows.Contains(ClampedRow(curve, static_cast<std::int32_t>(i)));
    };
    std::int64_t found = first - 1;
    WalkBack(
        curve, first, last,
        [&](std::int64_t i) {
            if (!outside(i))
                return false;
            found = i;
            return true;
        },
        [&](int level, std::int64_t node, RowSpan reached) {
            if (rows.Contains(reached))
                return false;
            // The last sample outside lies in this block's last block that reaches outside.
            while (level > 0) {
                --level;
                node = node * Fanout + Fanout - 1;
                while (rows.Contains(levels[level][node]))
                    --node;
            }
            for (found = node * Fanout + Fanout - 1; !outside(found); --found)
                ;
            return true;
        });
    return found;
}

RowSpan CurveRows::RowsReached(int curve, std::int64_t first, std::int64_t last) const {
    RowSpan reached = RowSpan::Of(ClampedRow(curve, static_cast<std::int32_t>(last)));
    WalkBack(
        curve, first, last - 1,
        [&](std::int64_t i) {
            reached = reached.Including(ClampedRow(curve, static_cast<std::int32_t>(i)));
            return false;
        },
        [&](int, std::int64_t, RowSpan rows) {
            reached = reached.Including(rows);
            return false;
        });
    return reached;
}

std::size_t CurveRows::SummaryBytes() const {
    std::size_t bytes = 0;
    for (const auto &levels : levels_)
        for (const Level &level : levels)
            bytes += level.capacity() * sizeof(RowSpan);
    return bytes;
}

} // namespace Module1
