/*
 * Checks the waveform window at its borders: ruler marks in the outermost columns, the read-out on
 * the zero lines, the legend strokes beside the plot, the tooltip's position, and a graph request
 * while the window is open. Set-up clicks for a graph first, so each test starts from a drawn
 * plot. The tests then read pixels, or send mouse moves to the plot area and parse the tooltip
 * that results.
 */
#include "form2_fixture.h"

#include "forms/line_control.h"
#include "model/rectifier_state.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRgb>
#include <QToolTip>

#include <cmath>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kFore = qRgb(0, 0, 0);

class PlotEdgesTest : public Form2Test {
  protected:
    void SetUp() override {
        Form2Test::SetUp();
        ClickGrafico(); // the initial texts: Np 4, f 50, N 10000
        // Drops the RC warning that the initial texts bring up.
        messages.clear();
    }

    static forms::PictureBox &Plot() { return *OpenForm2().Picture1; }

    //! The pointer on a pixel of the plot area, as a mouse delivers it.
    static void PointAt(QPoint pixel) {
        QMouseEvent move(QEvent::MouseMove, pixel, Plot().mapToGlobal(pixel), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the tooltip is up to date on return.
        QApplication::sendEvent(&Plot(), &move);
    }

    static QString ToolTip() { return Plot().toolTip(); }

    //! The number in a read-out between `quantity` and its unit.
    static double ReadValue(const QString &quantity, const QString &unit) {
        const QString tip = ToolTip();
        EXPECT_TRUE(tip.contains(quantity) && tip.endsWith(unit)) << tip.toStdString();
        // From "t= 0.00usec ; id(t) = 0.00mA" the split leaves "0.00mA", and cutting the unit
        // leaves 0.00.
        return tip.section(quantity, 1).chopped(unit.size()).toDouble();
    }

    // Qt keeps its tooltip window private, so it is found by object name; null when none is
    // visible.
    static QWidget *ShownTip() {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("qtooltip_label") && window->isVisible())
                return window;
        return nullptr;
    }
};

TEST_F(PlotEdgesTest, AllFiveBottomRulerMarksAreDrawnInsideThePlot) {
    const QImage &image = Plot().PersistentImage();
    ASSERT_EQ(image.size(), QSize(993, 585));
    // X 0, 25, 50, 75 and 100 across 992 pixels. A mark 0.5 units high spans 2.92 of 584 rows,
    // from row 584 up to 581.
    for (int column : {0, 248, 496, 744, 992}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(image.pixel(column, 584), kFore);
        EXPECT_EQ(image.pixel(column, 581), kFore);
    }
}

TEST_F(PlotEdgesTest, ThePointerOnADrawnZeroLineReadsZeroWithinHalfAPixel) {
    const QImage &image = Plot().PersistentImage();
    const auto &s = Module1::RectifierState;
    // 5.84 rows per unit, so half a pixel is about 0.086 units; at 48 units to a 26 mA peak that
    // is about 0.046 mA.
    const double rowsPerUnit = (image.height() - 1) / 100.0;
    struct Case {
        const char *name;
        QRgb colour;
        QString quantity, unit;
        double halfPixel; // the value that half a pixel's height stands for
    } const cases[] = {
        {"current zero line", kRed, "id(t) = ", "mA", 0.5 / rowsPerUnit * 1000 * s.IdPicco / 48},
        {"voltage zero line", kBlue, "Vc(t) = ", "V", 0.5 / rowsPerUnit * s.Vomax / 48},
    };
    const int column = 600; // where the diodes are off and the load voltage is high
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int row = image.height() - 1;
        // Going up from the bottom meets the zero line before any higher part of the curve in the
        // same colour.
        while (row >= 0 && image.pixel(column, row) != c.colour)
            --row;
        ASSERT_GE(row, 0);
        PointAt({column, row});
        EXPECT_LE(std::abs(ReadValue(c.quantity, c.unit)), c.halfPixel);
    }
    // Row 292 of 584 is exactly Y 50, the current's zero.
    PointAt({column, 292});
    EXPECT_TRUE(ToolTip().endsWith(" ; id(t) = 0.00mA")) << ToolTip().toStdString();
    PointAt({992, 292});
    EXPECT_TRUE(ToolTip().startsWith("t= 40000.00usec ; ")) << ToolTip().toStdString();
}

TEST_F(PlotEdgesTest, TheLegendStrokesStayBesideThePlot) {
    Form2 &form2 = OpenForm2();
    const QImage window = form2.grab().toImage();
    const QImage plot = Plot().grab().toImage();
    const QRect area = Plot().geometry();
    ASSERT_EQ(plot.size(), area.size());
    // Equal only if nothing else in the window covers part of the plot.
    EXPECT_TRUE(window.copy(area) == plot);
    EXPECT_EQ(window.pixel(form2.Line1->geometry().center()), kRed);
    EXPECT_EQ(window.pixel(form2.Line2->geometry().center()), kBlue);
}

TEST_F(PlotEdgesTest, AnUnchangedTipFollowsThePointer) {
    auto &s = Module1::RectifierState;
    s.Np = 0;                 // every time reads 0
    s.Id.Reallocate(s.N + 1); // and every current 0
    PointAt({100, 100});
    const QString text = ToolTip();
    QWidget *tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    const QPoint first = tip->pos();
    // Both rows lie above the middle row 292, so both read current and only the position differs.
    PointAt({100, 140});
    ASSERT_EQ(ToolTip(), text);
    tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->pos(), first + QPoint(0, 40));
    EXPECT_EQ(QToolTip::text(), text);
}

TEST_F(PlotEdgesTest, AGraphRequestBringsTheOpenWaveformWindowToTheFront) {
    Form2 &form2 = OpenForm2();
    // Brings the main window forward, so the last check cannot pass on a waveform window that was
    // simply still active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ClickGrafico();
    EXPECT_EQ(&OpenForm2(), &form2);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form2));
}

} // namespace
