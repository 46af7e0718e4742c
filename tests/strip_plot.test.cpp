// The plot against drawing every segment in turn (plot_reference.h): as a graph request leaves it
// over its wiped plot area, and over a picture that it must keep wherever no segment reaches.
#include "form2_fixture.h"
#include "plot_reference.h"

#include "model/rectifier_state.h"
#include "waveform_window/plot_waveforms.h"

#include <QImage>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

using Module1::FaultKind;
using Module1::RectifierState;

// Runs the plot and the segment by segment reference on the same state and starting picture, then
// compares pixels, loop counters and fault. A test fills `RectifierState` first, by
// SetRandomSamples or a graph request, then calls ExpectAsEverySegmentDrawnInTurn. The starting
// picture is noise, so a pixel wrongly overwritten or left out shows up where a plain background
// could hide it.
class StripPlotTest : public Form2Test {
  protected:
    void SetUp() override {
        Form2Test::SetUp();
        plot = OpenForm2().Picture1;
        // Needed before the first plot, because StripsOfWidth asks PixelX about user coordinates.
        plot->Scale(0, 100, 100, 0);
        // The fixed seed gives the same noise in each run, so a failure can be repeated.
        std::mt19937 noise(7);
        start = QImage(plot->size(), QImage::Format_RGB32);
        for (int y = 0; y < start.height(); ++y)
            for (int x = 0; x < start.width(); ++x)
                start.setPixel(x, y, noise() | 0xff000000u);
    }

    //! The number of strips that makes each one `pixels` wide.
    std::int16_t StripsOfWidth(double pixels) const {
        // X 0 and 100 fall on the first and last of 993 columns, 992 pixels apart: width 0.5 gives
        // 1984 strips, and 0.7 gives 1417.1, rounded to 1417.
        return static_cast<std::int16_t>(
            std::lround((plot->PixelX(100) - plot->PixelX(0)) / pixels));
    }

    //! Samples spread evenly up to 1.3 times each peak, either way.
    void SetRandomSamples(std::int32_t N, std::int16_t Np, unsigned seed, double Vp = 10) {
        // A peak stands 48 units from its zero line, so 1.3 peaks reach 62.4 units. Around the
        // current's line at 50 that runs from -12.4 to 112.4, so segments that leave the 0 to 100
        // scale are covered too.
        auto &s = RectifierState;
        s.N = N;
        s.Np = Np;
        s.IdPicco = 0.025;
        s.Vp = Vp;
        s.Vomax = 9.5;
        std::mt19937 generator(seed);
        std::uniform_real_distribution<double> spread(-1.3, 1.3);
        for (auto [samples, peak] :
             {std::pair{&s.Id, s.IdPicco}, {&s.Vs, s.Vp}, {&s.Vo, s.Vomax}}) {
            // Reallocate takes the upper index, so the loop fills 0 to N and element N + 1 keeps
            // its zero.
            samples->Reallocate(N + 1);
            for (std::int32_t i = 0; i <= N; ++i)
                (*samples)[i] = peak * spread(generator);
        }
    }

    //! What the plot area and the loop counters hold now, after a plot that raised `fault`.
    PlotOutcome Current(std::optional<FaultKind> fault = std::nullopt) const {
        return {plot->PersistentImage(), RectifierState.LoopIndex, RectifierState.PeriodIndex,
                fault};
    }

    //! Plots over `start`.
    PlotOutcome Plot() {
        // Putting `start` back keeps an earlier plot's pixels out of the comparison.
        plot->SetPicture(start);
        try {
            Module1::PlotWaveforms();
        } catch (const Module1::RunTimeFault &fault) {
            // The picture counts after a fault too: what was drawn before it must match.
            return Current(fault.kind());
        }
        return Current();
    }

    static void ExpectSameOutcome(const PlotOutcome &plotted, const PlotOutcome &reference) {
        EXPECT_EQ(plotted.fault, reference.fault);
        EXPECT_EQ(plotted.loopIndex, reference.loopIndex);
        EXPECT_EQ(plotted.periodIndex, reference.periodIndex);
        EXPECT_EQ(plotted.image.size(), reference.image.size());
        // QImage::pixel needs coordinates inside the image, so images of unequal size are not
        // compared further.
        if (plotted.image.size() != reference.image.size())
            return;
        // Counting first gives one failure for a bad plot instead of up to 580,905, one for each
        // pixel of 993 x 585.
        std::int64_t differing = 0;
        for (int y = 0; y < plotted.image.height(); ++y)
            for (int x = 0; x < plotted.image.width(); ++x)
                differing += plotted.image.pixel(x, y) != reference.image.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }

    //! Plots over `start` and expects what drawing every segment in turn leaves there.
    PlotOutcome ExpectAsEverySegmentDrawnInTurn() {
        // The reference counts in its own outcome and draws on its own box, so the state's
        // counters are left to the plot.
        const PlotOutcome reference = PlotEverySegmentInTurn(start);
        ExpectSameOutcome(Plot(), reference);
        // Returned so that a caller can check the fault itself: two plots that both end without
        // one would agree as well.
        return reference;
    }

    forms::PictureBox *plot = nullptr;
    QImage start;
};

// The cases run from segments many pixels long to many segments in one column: 20000 steps over
// 992 pixels put about 20 in a column, and 32767 strips, the largest std::int16_t, put about 33
// strips in one.
TEST_F(StripPlotTest, RandomCurvesMatchEverySegmentDrawnInTurnAtEveryStripWidth) {
    struct Case {
        const char *name;
        std::int32_t N;
        double stripPixels; // 0: Np as given
        std::int16_t Np;
        unsigned seed;
        double Vp = 10;
    } const cases[] = {
        {"one strip of one step", 1, 0, 1, 1},
        {"one strip of two steps", 2, 0, 1, 2},
        {"one strip, steps of many pixels", 40, 0, 1, 3},
        {"one strip, many steps in a column", 20000, 0, 1, 4},
        {"one step per strip", 1, 0, 7, 5},
        {"three wide strips", 300, 0, 3, 6},
        {"strips a few pixels wide", 50, 0, 250, 7},
        {"strips exactly one pixel wide", 5, 1.0, 0, 8},
        {"strips exactly half a pixel wide", 4, 0.5, 0, 9},
        {"strips exactly one pixel wide, many steps", 300, 1.0, 0, 10},
        {"strips exactly half a pixel wide, many steps", 200, 0.5, 0, 11},
        {"strips 0.7 pixels wide", 6, 0.7, 0, 12},
        {"strips a fortieth of a pixel wide", 3, 0.025, 0, 13},
        {"the most strips, two steps", 2, 0, 32767, 14},
        {"the most strips, three steps", 3, 0, 32767, 15},
        {"many samples, one strip", 100000, 0, 1, 1},
        {"many samples, three strips", 100000, 0, 3, 3},
        // The generator's curve turned over.
        {"negative generator peak", 500, 0, 2, 11, -10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetRandomSamples(c.N, c.stripPixels > 0 ? StripsOfWidth(c.stripPixels) : c.Np, c.seed,
                         c.Vp);
        ExpectAsEverySegmentDrawnInTurn();
    }
}

// The graph request's own plot over the wiped plot area, and the same state plotted again over a
// picture that the plot must keep wherever no segment reaches.
TEST_F(StripPlotTest, CircuitsOfTheModelMatchEverySegmentDrawnInTurn) {
    struct Case {
        const char *name;
        std::vector<Typed> typed;
    } const cases[] = {
        {"initial inputs", {}},
        {"one strip of one step", {{&Form1::Text5, "1"}, {&Form1::Text7, "1"}}},
        {"N 1000, 3 strips", {{&Form1::Text5, "1000"}, {&Form1::Text7, "3"}}},
        {"f -50", {{&Form1::Text2, "-50"}, {&Form1::Text5, "2000"}}},
        {"small C, 1 strip", {{&Form1::Text3, "1E-7"}, {&Form1::Text7, "1"}}},
        {"N 7, 1986 strips", {{&Form1::Text5, "7"}, {&Form1::Text7, "1986"}}},
        {"N 3000, 993 strips", {{&Form1::Text5, "3000"}, {&Form1::Text7, "993"}}},
        // Strips narrower than a pixel repeat the pixels of the strip before them.
        {"N 300, 2500 strips", {{&Form1::Text5, "300"}, {&Form1::Text7, "2500"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        Type(c.typed);
        ClickGrafico();
        // The click has already plotted, so its outcome is only read here. This must come before
        // the next call, which replaces the picture and the counters.
        ExpectSameOutcome(Current(), PlotEverySegmentInTurnAfterTheWipe(plot->size()));
        ExpectAsEverySegmentDrawnInTurn();
    }
}

// With Np 0 or -4 the strip loop is never entered and the period counter stays 1. With N 0 and Np
// 3 each strip's step loop ends at once, which leaves the loop counter at 0 and the period counter
// at 4.
TEST_F(StripPlotTest, NoStripOrNoStepLeavesTheCountersAsEverySegmentDrawnInTurn) {
    const std::pair<std::int32_t, std::int16_t> cases[] = {{10, 0}, {10, -4}, {0, 3}, {-1, 2}};
    for (const auto &[N, Np] : cases) {
        SCOPED_TRACE(testing::Message() << "N " << N << " Np " << Np);
        SetRandomSamples(std::max(N, 0), Np, 5);
        // SetRandomSamples stored N raised to at least 0, so a case's own -1 has to go in
        // afterwards.
        RectifierState.N = N;
        ExpectAsEverySegmentDrawnInTurn();
    }
}

// Each strip reads the same samples, so a bad one is met in strip 1. Sample 437 is first needed as
// the end of step 436: the counters stop at 436 and 1, the earlier steps stay drawn, and the zero
// lines are never reached.
TEST_F(StripPlotTest, HeightFaultInTheFirstStripLeavesWhatEverySegmentDrawnInTurnDrewBeforeIt) {
    // Finite as a double, but at 48 units to a peak of 10 it gives a height near 4.8e307, far
    // beyond the 3.4e38 that a float can hold.
    constexpr double Huge = 1e307;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        // An index into `arrays` below: 0 is Id, 1 is Vs, 2 is Vo.
        int curve;
        std::int32_t sample;
        double value;
        std::int16_t Np;
    } const cases[] = {
        {0, 0, Huge, 2},       {1, 0, Huge, 2},    {2, 1, Huge, 2},   {0, 1, nan, 5},
        {2, 0, nan, 5},        {1, 1, Huge, 1},    {0, 2, Huge, 3},   {1, 2, nan, 3},
        {0, 437, Huge, 1},     {1, 437, nan, 4},   {2, 437, Huge, 4}, {2, 63, Huge, 2},
        {0, 64, Huge, 2},      {1, 128, nan, 993}, {2, 999, Huge, 1}, {0, 1000, nan, 7},
        {1, 777, Huge, 32767},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "curve " << c.curve << " sample " << c.sample << " Np " << c.Np);
        SetRandomSamples(1000, c.Np, c.sample);
        auto &s = RectifierState;
        Module1::SampleArray *arrays[] = {&s.Id, &s.Vs, &s.Vo};
        (*arrays[c.curve])[c.sample] = c.value;
        // Without this check a case in which neither drawing faults would pass unnoticed.
        EXPECT_TRUE(ExpectAsEverySegmentDrawnInTurn().fault.has_value());
    }
}

TEST_F(StripPlotTest, ZeroPeakAndShortArrayFaultAsEverySegmentDrawnInTurn) {
    auto &s = RectifierState;
    SetRandomSamples(300, 3, 21);
    s.Vomax = 0;
    EXPECT_EQ(ExpectAsEverySegmentDrawnInTurn().fault, FaultKind::DivisionByZero);
    SetRandomSamples(300, 3, 22);
    // The steps need samples up to 300, so index 297 is the first to fault, as the end of step
    // 296. Reallocation has zeroed the array, hence the ramp from 0 to 0.5 that gives the earlier
    // steps a curve to draw.
    s.Vs.Reallocate(296);
    for (std::int32_t i = 0; i <= 296; ++i)
        s.Vs[i] = 0.5 * i / 296;
    EXPECT_EQ(ExpectAsEverySegmentDrawnInTurn().fault, FaultKind::IndexOutOfRange);
}

} // namespace
