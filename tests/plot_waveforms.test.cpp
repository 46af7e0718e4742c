// The plot's lines and a few of its pixels as the graph command leaves them. Its whole picture is
// held to drawing every segment in turn in strip_plot.test.cpp.
#include "form2_fixture.h"

#include "model/rectifier_state.h"

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kFore = qRgb(0, 0, 0);
const QRgb kBack = qRgb(255, 224, 192);

class PlotTest : public Form2Test {
  protected:
    // Types N and Np and clicks "Grafico".
    void Plot(const QString &N, const QString &Np) {
        Retype(form->Text5, N);
        Retype(form->Text7, Np);
        ClickGrafico();
    }
};

void ExpectLine(const forms::DrawnLine &line, float x1, float y1, float x2, float y2, QRgb colour) {
    EXPECT_EQ(line.x1, x1);
    EXPECT_EQ(line.y1, y1);
    EXPECT_EQ(line.x2, x2);
    EXPECT_EQ(line.y2, y2);
    EXPECT_EQ(line.colour, colour);
}

void ExpectRulersAndZeroLines(const std::vector<forms::DrawnLine> &lines) {
    ASSERT_GE(lines.size(), 27u);
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        const auto y = static_cast<float>(100 - 5 * k);
        ExpectLine(lines[k], 0, y, 0.2f, y, kFore);
    }
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const auto x = static_cast<float>(25 * k);
        ExpectLine(lines[20 + k], x, 0, x, 0.5f, kFore);
    }
    ExpectLine(lines[lines.size() - 2], 0, 50, 100, 50, kRed);
    ExpectLine(lines.back(), 0, 0.1f, 100, 0.1f, kBlue);
}

TEST_F(PlotTest, NoStripOrNoSampleStepDrawsOnlyTheRulersAndTheZeroLines) {
    struct Case {
        const char *name;
        QString N, Np;
    } const cases[] = {
        {"Np 0", "10000", "0"},
        {"Np negative", "10000", "-3"},
        {"Np -0.5 rounds to 0", "10000", "-0.5"},
        {"N -1: one zero sample, both peaks 0", "-1", "4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        messages.clear();
        Plot(c.N, c.Np);
        ASSERT_EQ(lines.size(), 27u);
        ExpectRulersAndZeroLines(lines);
        ASSERT_EQ(messages.size(), 1u); // the RC warning of the initial texts, and no fault
        EXPECT_TRUE(OpenForm2().isVisible());
    }
}

// The curves are written straight onto the pixels, so the lines drawn are the rulers and the zero
// lines alone.
TEST_F(PlotTest, CurvesDrawNoLineBesideTheRulersAndTheZeroLines) {
    struct Case {
        const char *name;
        std::vector<Typed> typed;
    } const cases[] = {
        {"initial inputs: four strips", {}},
        {"one strip of one step", {{&Form1::Text5, "1"}, {&Form1::Text7, "1"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        lines.clear();
        Type(c.typed);
        ClickGrafico();
        ASSERT_EQ(lines.size(), 27u);
        ExpectRulersAndZeroLines(lines);
    }
}

TEST_F(PlotTest, RenderedPlotShowsTheZeroLinesAndAPixelOfEachCurve) {
    ClickGrafico();
    const QImage &image = OpenForm2().Picture1->PersistentImage();
    ASSERT_EQ(image.size(), QSize(993, 585)); // 14895 x 8775 twips at 96 dpi
    // y 50 lies halfway between the centres of the top and bottom rows, on row 292.
    for (int x : {0, 400, 992})
        EXPECT_EQ(image.pixel(x, 292), kRed) << x;
    EXPECT_EQ(image.pixel(600, 291), kBack);
    // The voltage zero line, y 0.1, is the row above the bottom one.
    EXPECT_EQ(image.pixel(700, 583), kBlue);
    // The current starts each strip at Vp/R, 5 of its 26 mA peak; both voltages start at their
    // peak, 48.1, where blue, drawn last, covers green.
    EXPECT_EQ(image.pixel(0, 238), kRed);
    EXPECT_EQ(image.pixel(0, 303), kBlue);
    // Where the diodes are off the capacitor holds the load voltage above the generator's.
    int blueRow = -1, greenRow = -1;
    for (int y = image.height() - 1; y >= 0; --y) {
        if (image.pixel(150, y) == kBlue)
            blueRow = y;
        if (image.pixel(150, y) == kGreen)
            greenRow = y;
    }
    ASSERT_GE(blueRow, 0);
    ASSERT_GE(greenRow, 0);
    EXPECT_LT(blueRow, greenRow);
}

} // namespace
